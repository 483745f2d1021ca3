/*
 * Repairs the text layer of a finished PDF by appending to it and leaving the bytes already there
 * alone. MendPdfText checks that the file ends in a plain trailer, then follows each /ToUnicode
 * reference to its map, decodes it, parses it and corrects it against the installed font of the
 * same name. A second pass gives font dictionaries the subset tag of their descriptors. The
 * changed objects are gathered in one string, with their offsets noted as they are added, and a
 * cross-reference section and trailer pointing back to the old one close the file. Helpers report
 * failure as an empty string or false, which leaves that object as it was.
 */
#include "platform/pdf_text.h"

#include <zlib.h>

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <vector>

#include "platform/text_codec.h"

namespace platform {
namespace {

// The characters of Shift-JIS (CP932), once.
const std::vector<char32_t>& SjisCharacters() {
  // Built on the first call and kept, since it decodes every one- and two-byte code. The order
  // matters: GlyphCharacters lets the earliest character claim a glyph, so ASCII comes before the
  // rest.
  static const std::vector<char32_t> all = [] {
    std::vector<char32_t> out;
    auto add = [&out](const std::string& bytes) {
      const QString u = QString::fromStdString(SjisToUtf8(bytes));
      // A code with no character is dropped here, whether it decodes to "?" or to something other
      // than one UTF-16 unit. The real "?" is not lost, as the ASCII loop below adds it without
      // this test.
      if (u.size() == 1 && u != QLatin1String("?")) out.push_back(u.at(0).unicode());
    };
    for (int c = 0x20; c < 0x7F; ++c) out.push_back(static_cast<char32_t>(c));
    for (int c = 0xA1; c <= 0xDF; ++c) add(std::string(1, static_cast<char>(c)));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      // Lead bytes are 0x81-0x9F and 0xE0-0xFC; the gap holds the single-byte katakana added
      // above.
      if (lead > 0x9F && lead < 0xE0) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (trail == 0x7F) continue;
        add(std::string{static_cast<char>(lead), static_cast<char>(trail)});
      }
    }
    return out;
  }();
  return all;
}

bool IsSjisCharacter(char32_t c) {
  static const QHash<char32_t, bool> set = [] {
    QHash<char32_t, bool> s;
    for (char32_t c : SjisCharacters()) s.insert(c, true);
    return s;
  }();
  return set.contains(c);
}

// For one installed font: the Shift-JIS character of each glyph (the first one).
class GlyphCharacters {
 public:
  explicit GlyphCharacters(const QString& postScriptName) {
    QFont font(postScriptName);
    font.setPixelSize(16);
    raw_ = QRawFont::fromFont(font);
    if (!raw_.isValid()) return;
    QString text;
    // Each character is one UTF-16 unit, so glyph i of the result belongs to chars[i]; the loop
    // below relies on this.
    for (char32_t c : SjisCharacters()) text += QString::fromUcs4(&c, 1);
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    const std::vector<char32_t>& chars = SjisCharacters();
    for (qsizetype i = 0; i < glyphs.size() && i < static_cast<qsizetype>(chars.size()); ++i) {
      // Glyph 0 is the font's "missing character" glyph. Recording it would tie every character
      // the font lacks to a single one.
      if (glyphs[i] != 0 && !byGlyph_.contains(glyphs[i])) byGlyph_.insert(glyphs[i], chars[i]);
    }
  }
  // The Shift-JIS character drawn with the glyph of c, or 0.
  char32_t SjisFor(char32_t c) const {
    // A font that could not be loaded gives 0 for every character, so MendCMap changes nothing for
    // it.
    if (!raw_.isValid()) return 0;
    const QList<quint32> g = raw_.glyphIndexesForString(QString::fromUcs4(&c, 1));
    return g.size() == 1 ? byGlyph_.value(g[0], 0) : 0;
  }

 private:
  QRawFont raw_;
  QHash<quint32, char32_t> byGlyph_;
};

std::string Inflate(const std::string& in) {
  std::string out;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::string();
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  char buffer[16384];
  int status = Z_OK;
  // Each pass empties up to 16384 bytes, so 40000 bytes of output take three passes (16384, 16384,
  // 7232). Input that runs out early makes inflate return an error status, which ends the loop,
  // and the partial output is then discarded.
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  inflateEnd(&z);
  return status == Z_STREAM_END ? out : std::string();
}

// Four digits per UTF-16 unit, as a ToUnicode map wants: U+4EBA gives "4EBA", and a character
// beyond U+FFFF gives the eight digits of its surrogate pair.
std::string Hex(const QString& units) {
  std::string out;
  char part[8];
  for (QChar c : units) {
    std::snprintf(part, sizeof part, "%04X", c.unicode());
    out += part;
  }
  return out;
}

QString FromHex(const std::string& hex) {
  QString out;
  // Takes whole groups of four digits, so a shorter remainder is ignored. The token pattern in
  // ParseCMap lets only hex digits through, so stoul finds a number in each group.
  for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) out += QChar(static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16)));
  return out;
}

// The code → characters pairs of a ToUnicode CMap (bfchar and bfrange entries); false for a
// map it cannot read.
bool ParseCMap(const std::string& cmap, std::map<unsigned, QString>* out) {
  static const std::regex token(R"(<([0-9A-Fa-f]{0,8})>|\[|\])");
  bool any = false;
  // The shared start "beginbf" finds both kinds of block in file order; the comparisons below tell
  // them apart.
  for (std::size_t at = cmap.find("beginbf"); at != std::string::npos; at = cmap.find("beginbf", at + 1)) {
    const bool range = cmap.compare(at, 12, "beginbfrange") == 0;
    if (!range && cmap.compare(at, 11, "beginbfchar") != 0) return false;
    const std::size_t from = at + (range ? 12 : 11);
    const std::size_t to = cmap.find(range ? "endbfrange" : "endbfchar", from);
    if (to == std::string::npos) return false;
    const std::string body = cmap.substr(from, to - from);
    std::vector<std::string> tokens;
    for (auto t = std::sregex_iterator(body.begin(), body.end(), token); t != std::sregex_iterator(); ++t)
      tokens.push_back((*t)[0]);
    // The leading "0" makes an empty "<>" read as 0, where stoul would throw on an empty string.
    // At most eight digits pass the token pattern, so the value fits an unsigned.
    auto number = [](const std::string& t) { return static_cast<unsigned>(std::stoul("0" + t.substr(1, t.size() - 2), nullptr, 16)); };
    auto text = [](const std::string& t) { return FromHex(t.substr(1, t.size() - 2)); };
    auto isHex = [](const std::string& t) { return t.size() >= 2 && t[0] == '<'; };
    std::size_t i = 0;
    while (i < tokens.size()) {
      if (!range) {
        if (i + 1 >= tokens.size() || !isHex(tokens[i]) || !isHex(tokens[i + 1])) return false;
        (*out)[number(tokens[i])] = text(tokens[i + 1]);
        i += 2;
      } else {
        if (i + 2 >= tokens.size() || !isHex(tokens[i]) || !isHex(tokens[i + 1])) return false;
        const unsigned lo = number(tokens[i]), hi = number(tokens[i + 1]);
        // Refuses a reversed range and bounds how many entries one line of the map can create.
        if (hi < lo || hi - lo > 0xFFFF) return false;
        i += 2;
        if (tokens[i] == "[") {
          ++i;
          // The bracketed form lists a text of its own for each code, counting up from lo.
          for (unsigned c = lo; i < tokens.size() && tokens[i] != "]"; ++i, ++c) {
            if (!isHex(tokens[i])) return false;
            (*out)[c] = text(tokens[i]);
          }
          ++i;
        } else {
          if (!isHex(tokens[i])) return false;
          QString first = text(tokens[i]);
          ++i;
          // One text serves the whole range, its last unit rising by one per code: <0003> <0005>
          // <0041> gives 3 to "A", 4 to "B" and 5 to "C".
          for (unsigned c = lo; c <= hi && !first.isEmpty(); ++c) {
            (*out)[c] = first;
            first[first.size() - 1] = QChar(static_cast<char16_t>(first.back().unicode() + 1));
          }
        }
      }
      any = true;
    }
    at = to;
  }
  // A map without entries counts as unreadable, so the caller leaves it alone.
  return any;
}

std::string WriteCMap(const std::map<unsigned, QString>& pairs) {
  std::string out =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto it = pairs.begin();
  char code[16];
  while (it != pairs.end()) {
    std::size_t n = 0;
    std::string block;
    // A bfchar block may hold at most 100 entries, so 250 pairs become blocks of 100, 100 and 50.
    // Ranges are not rebuilt: each code gets its own line.
    for (; it != pairs.end() && n < 100; ++it, ++n) {
      std::snprintf(code, sizeof code, "<%04X>", it->first);
      block += std::string(code) + " <" + Hex(it->second) + ">\n";
    }
    out += std::to_string(n) + " beginbfchar\n" + block + "endbfchar\n";
  }
  out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return out;
}

// The mended CMap, or "" when nothing in it needs mending.
std::string MendCMap(const std::string& cmap, const GlyphCharacters& font) {
  std::map<unsigned, QString> pairs;
  if (!ParseCMap(cmap, &pairs)) return std::string();
  bool changed = false;
  for (auto& [code, text] : pairs) {
    const QList<uint> chars = text.toUcs4();
    // A glyph standing for several characters, such as a ligature, keeps its text, as does one
    // that already maps to a Shift-JIS character.
    if (chars.size() != 1 || IsSjisCharacter(chars[0])) continue;
    // Where the font draws U+2F08 and U+4EBA with one glyph, U+2F08 is looked up by that glyph and
    // replaced by U+4EBA. A result of 0 means no Shift-JIS character shares the glyph, and the
    // entry stays.
    if (char32_t better = font.SjisFor(chars[0])) {
      text = QString::fromUcs4(&better, 1);
      changed = true;
    }
  }
  return changed ? WriteCMap(pairs) : std::string();
}

// The body of the object's last definition (an update appended to the file replaces the ones
// before it).
std::string ObjectBody(const std::string& pdf, const std::string& number) {
  const std::string head = number + " 0 obj";
  for (std::size_t at = pdf.rfind(head); at != std::string::npos; at = at == 0 ? std::string::npos : pdf.rfind(head, at - 1)) {
    // The number must start its line; otherwise a search for object 2 would stop at "12 0 obj".
    if (at > 0 && pdf[at - 1] != '\n' && pdf[at - 1] != '\r') continue;
    const std::size_t from = at + head.size();
    const std::size_t end = pdf.find("endobj", from);
    return end == std::string::npos ? std::string() : pdf.substr(from, end - from);
  }
  return std::string();
}

// The stream's decoded bytes from an object body.
std::string StreamOf(const std::string& body) {
  const std::size_t s = body.find("stream");
  const std::size_t e = body.rfind("endstream");
  if (s == std::string::npos || e == std::string::npos || e < s) return std::string();
  // Skips the word "stream" and the line end after it, either CR LF or LF. The line end before
  // "endstream" stays in the data: inflate stops at the end of its own stream, and the map parser
  // passes over white space.
  std::size_t from = s + 6;
  if (from < body.size() && body[from] == '\r') ++from;
  if (from < body.size() && body[from] == '\n') ++from;
  std::string raw = body.substr(from, e - from);
  const std::string dict = body.substr(0, s);
  return dict.find("/FlateDecode") != std::string::npos ? Inflate(raw) : raw;
}

// The number of the object whose body holds the byte at `at`, or "".
std::string ObjectNumberAt(const std::string& pdf, std::size_t at) {
  const std::size_t obj = pdf.rfind(" 0 obj", at);
  if (obj == std::string::npos) return std::string();
  std::size_t from = obj;
  while (from > 0 && pdf[from - 1] >= '0' && pdf[from - 1] <= '9') --from;
  // Without digits, or with digits that do not begin a line, this is no object header that
  // ObjectBody could find again.
  if (from == obj || (from > 0 && pdf[from - 1] != '\n' && pdf[from - 1] != '\r')) return std::string();
  return pdf.substr(from, obj - from);
}

// The number of the first object a key of the body refers to ("/Key N 0 R" or "/Key [N 0 R"),
// or "".
std::string ReferenceAfter(const std::string& body, const std::string& key) {
  // Anchored at the start, so only a reference directly after the key counts: "[12 0 R]" gives
  // "12".
  static const std::regex reference(R"(^\s*\[?\s*(\d+)\s+0\s+R)");
  const std::size_t at = body.find(key);
  if (at == std::string::npos) return std::string();
  const std::string after = body.substr(at + key.size(), 32);
  std::smatch ref;
  return std::regex_search(after, ref, reference) ? std::string(ref[1]) : std::string();
}

// The embedded fonts are subsets: their names carry the subset tag of their descriptor
// ("ABCDEF+Face"), in the font dictionaries as in the descriptor, so readers know them as
// subsets. Each font dictionary whose name lacks it is written again with it.
void TagSubsetNames(const std::string& pdf, std::map<std::string, std::string>* rewritten) {
  static const std::regex fontName(R"(/FontName\s*/([A-Z]{6})\+([A-Za-z0-9_.-]+))");
  static const std::regex baseFont(R"(/BaseFont\s*/([A-Za-z0-9_.-]+))");
  // The tag of the descriptor an object refers to, through its descendant font when it has one.
  auto tagOf = [&](const std::string& body, const std::string& face) -> std::string {
    // A simple or descendant font names its descriptor itself; a composite font reaches it only
    // through /DescendantFonts.
    std::string descriptor = ReferenceAfter(body, "/FontDescriptor");
    if (descriptor.empty()) {
      const std::string descendant = ReferenceAfter(body, "/DescendantFonts");
      if (!descendant.empty()) descriptor = ReferenceAfter(ObjectBody(pdf, descendant), "/FontDescriptor");
    }
    if (descriptor.empty()) return std::string();
    const std::string d = ObjectBody(pdf, descriptor);
    std::smatch name;
    // The descriptor must carry the same face. This also protects names already tagged: baseFont
    // stops at "+", so "ABCDEF+Face" is read as "ABCDEF", which differs from "Face", and no second
    // tag is added.
    if (!std::regex_search(d, name, fontName) || name[2] != face) return std::string();
    return name[1];
  };
  const std::string key = "/BaseFont";
  for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + key.size())) {
    const std::string number = ObjectNumberAt(pdf, at);
    if (number.empty() || rewritten->count(number)) continue;
    const std::string body = ObjectBody(pdf, number);
    // Only plain dictionaries are rewritten, which also keeps these objects apart from the map
    // streams MendPdfText replaces.
    if (body.find("stream") != std::string::npos) continue;
    std::smatch name;
    if (!std::regex_search(body, name, baseFont)) continue;
    const std::string tag = tagOf(body, name[1]);
    if (tag.empty()) continue;
    (*rewritten)[number] = std::string(name.prefix()) + "/BaseFont /" + tag + "+" + std::string(name[1]) +
                           std::string(name.suffix());
  }
}

}  // namespace

std::string MendPdfText(const std::string& pdf) {
  static const std::regex trailer(R"(trailer\s*<<([\s\S]*?)>>\s*startxref\s*(\d+)\s*%%EOF\s*$)");
  static const std::regex baseFont(R"(/BaseFont\s*/([A-Za-z0-9+_.-]+))");
  static const std::regex reference(R"(^\s+(\d+)\s+0\s+R)");
  const std::size_t tailAt = pdf.rfind("trailer");
  // The final newline is required because the first appended object starts right at the old end
  // and its number must begin a line.
  if (tailAt == std::string::npos || pdf.empty() || pdf.back() != '\n') return pdf;
  const std::string tailText = pdf.substr(tailAt);
  std::smatch tail;
  if (!std::regex_search(tailText, tail, trailer)) return pdf;
  std::string update;
  std::vector<std::pair<std::string, std::size_t>> offsets;  // object number, offset
  std::map<std::string, std::unique_ptr<GlyphCharacters>> fonts;
  const std::string key = "/ToUnicode";
  for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + key.size())) {
    // The font's dictionary: from its "obj" to the map's reference.
    const std::size_t dictAt = pdf.rfind(" obj", at);
    if (dictAt == std::string::npos) continue;
    const std::string dict = pdf.substr(dictAt, at - dictAt);
    const std::string after = pdf.substr(at + key.size(), 32);
    std::smatch name, ref;
    if (!std::regex_search(dict, name, baseFont) || !std::regex_search(after, ref, reference)) continue;
    std::string face = name[1];
    // The installed font is known by its bare face, so "ABCDEF+Face" is looked up as "Face".
    if (const std::size_t plus = face.find('+'); plus != std::string::npos) face = face.substr(plus + 1);
    const std::string number = ref[1];
    const std::string cmap = StreamOf(ObjectBody(pdf, number));
    if (cmap.empty()) continue;
    // Kept per face, because building the glyph table sends the whole Shift-JIS set through the
    // font.
    std::unique_ptr<GlyphCharacters>& font = fonts[face];
    if (!font) font = std::make_unique<GlyphCharacters>(QString::fromStdString(face));
    const std::string mended = MendCMap(cmap, *font);
    if (mended.empty()) continue;
    // The offset has to be taken before the object is appended: with a 1000-byte file and 250
    // bytes of update so far, it is 1250.
    offsets.emplace_back(number, pdf.size() + update.size());
    update += number + " 0 obj\n<<\n/Length " + std::to_string(mended.size()) + "\n>>\nstream\n" + mended +
              "endstream\nendobj\n";
  }
  std::map<std::string, std::string> tagged;  // object number -> its body with the tagged names
  TagSubsetNames(pdf, &tagged);
  for (const auto& [number, body] : tagged) {
    offsets.emplace_back(number, pdf.size() + update.size());
    update += number + " 0 obj" + body + "endobj\n";
  }
  if (offsets.empty()) return pdf;
  std::string dict = tail[1];
  // The old /Prev goes because the new trailer gets its own below, pointing at the previous
  // cross-reference section; readers follow that link to the untouched objects.
  dict = std::regex_replace(dict, std::regex(R"(/Prev\s+\d+)"), "");
  const std::size_t xref = pdf.size() + update.size();
  update += "xref\n";
  char entry[32];
  for (const auto& [number, offset] : offsets) {
    // Cross-reference entries have a fixed length of 20 bytes, so the space before the newline is
    // part of the format. Each object forms a subsection of its own, which spares sorting the
    // numbers.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    update += number + " 1\n" + entry;
  }
  update += "trailer\n<<" + dict + "/Prev " + std::string(tail[2]) + "\n>>\nstartxref\n" + std::to_string(xref) +
            "\n%%EOF\n";
  return pdf + update;
}

}  // namespace platform
