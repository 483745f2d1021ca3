/*
 * Checks the values of command-line options, keeps the accepted ones in a MapChoices and later
 * writes them into a workspace. A Choose function works on local copies and stores only when every
 * check has passed, so a refused value leaves the earlier choices untouched and comes back as a
 * message for the user. The calls that follow have an order: ApplySettingChoices, then
 * ApplyDataChoices once the data is read, then AnswerDataInfo, which needs the proposed limits
 * already in the workspace. Settings lines and the title are converted to Shift-JIS on the way in,
 * while the messages are built from the text as typed.
 */
#include "map/map_choices.h"

#include <algorithm>

#include "core/class_proposal.h"
#include "core/colour_ramps.h"
#include "core/limits.h"
#include "core/settings_file.h"
#include "core/statistics.h"
#include "core/text_utils.h"
#include "platform/text_codec.h"

namespace map {

std::string ChooseMethod(MapChoices& c, const std::string& value) {
  core::ProposalMethod method;
  if (!core::ProposalFromName(value, &method))
    return core::ProposalNames() + " のどれかです (" + value + " は使えません)";
  c.method = method;
  return std::string();
}

std::string ChooseLimits(MapChoices& c, const std::string& value) {
  std::vector<std::string> texts;
  long double previous = 0.0L;
  std::size_t start = 0;
  for (;;) {
    // Without a further comma, end is npos and end - start is a huge count, which substr cuts off
    // at the end of the text.
    const std::size_t end = value.find(',', start);
    const std::string piece = core::TrimmedField(value.substr(start, end - start));
    long double v = 0.0L;
    if (!core::ParseReal(piece, &v) || piece.size() > static_cast<std::size_t>(core::StatTextBytes))
      return "区分値が数ではありません: " + piece;
    // Written as a negation so that a NaN is refused too, along with equal neighbours: "10,20,20"
    // fails at its third piece. The first piece has nothing to be compared with, so it may be
    // negative.
    if (!texts.empty() && !(v > previous)) return "区分値は小さい順に並べます: " + value;
    texts.push_back(piece);
    previous = v;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Seven limits separate eight classes, and AnswerDataInfo fills just seven drafts; an eighth
  // limit would be lost there without a word.
  if (texts.size() > 7) return "区分値は７つまでです: " + value;
  // The trimmed texts are stored, not the parsed numbers, so the drafts later show the digits as
  // the user wrote them.
  c.limits = texts;
  return std::string();
}

std::string ChooseColours(MapChoices& c, const std::string& value) {
  if (!core::IsFillColours(value)) {
    return "配色の名前 (" + core::RampNames() + ") か #rrggbb をコンマで区切って８つまでです (" + value + " は使えません)";
  }
  c.colours = value;
  return std::string();
}

namespace {

// A whole number in [min, max] with nothing around it but blanks.
bool WholeIn(const std::string& text, long min, long max) {
  const std::string t = core::TrimmedField(text);
  std::size_t i = t.size() > 0 && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  // A lone sign or an empty text has no digits and is refused. The cap of seven characters, sign
  // included, keeps std::stol below from overflowing and throwing; it also refuses "00000005",
  // although its value is small.
  if (i == t.size() || t.size() > 7) return false;
  for (std::size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  const long v = std::stol(t);
  return v >= min && v <= max;
}

// The font items: "face,height" and the numbers the item carries after them; a value of
// another form would leave a font without a face or a size.
std::string FontItemProblem(const std::string& key, const std::string& shownKey, const std::string& text) {
  const char* form = key == "TITLEFONT"   ? "書体名,高さ,X,Y"
                     : key == "INDEXFONT" ? "書体名,高さ,X,Y,表示"
                     : key == "AREAFONT"  ? "書体名,高さ,記入"
                                          : "書体名,高さ";
  // How many numbers may follow the height. They are optional from the right: TITLEFONT takes two
  // to four parts, so "face,12" and "face,12,5" both pass.
  const std::size_t numbers = key == "TITLEFONT" ? 2 : key == "INDEXFONT" ? 3 : key == "AREAFONT" ? 1 : 0;
  std::vector<std::string> parts;
  std::string rest = text;
  for (;;) {
    auto [part, after] = core::SplitAt(rest, ',');
    parts.push_back(part);
    // The remainder is tested before it is cut, so an empty part after a closing comma still
    // counts: "face,12," has three parts, and the empty third one makes the value fail.
    if (rest.find(',') == std::string::npos) break;
    rest = after;
  }
  bool ok = parts.size() >= 2 && parts.size() <= 2 + numbers && !core::TrimmedField(parts[0]).empty();
  for (std::size_t k = 1; ok && k < parts.size(); ++k) ok = WholeIn(parts[k], -32768, 32767);
  if (ok) return std::string();
  return shownKey + " は " + form + " の形です (" + text + " は使えません)";
}

}  // namespace

std::string ChooseSetting(MapChoices& c, const std::string& value) {
  // Only the first "=" separates key from value; later ones belong to the value.
  const std::size_t eq = value.find('=');
  if (eq == std::string::npos) return "KEY=VALUE の形です (" + value + ")";
  if (!core::IsSettingsKey(value.substr(0, eq))) return "設定ファイルにないキーです: " + value.substr(0, eq);
  // The keys of our own have names for values; the file's own keys read numbers as the file does.
  const std::string key = core::AsciiUpper(core::TrimmedField(value.substr(0, eq)));
  const std::string text = core::TrimmedField(value.substr(eq + 1));
  core::ProposalMethod method;
  bool nice;
  // The method and the flag read here are thrown away: the call serves as a check, and the line
  // itself is stored for ParseSettings to read. An empty value passes, as it does for the other
  // keys with named values below.
  if (key == "PROPOSAL" && !text.empty() && !core::ReadProposalSetting(text, &method, &nice))
    return "Proposal は " + core::ProposalNames() + " (,nice) です (" + text + " は使えません)";
  const std::string shownKey = core::TrimmedField(value.substr(0, eq));
  // Unlike the named values, an empty text is refused here and for the fonts, since WholeIn and
  // FontItemProblem find nothing to accept.
  if (key == "DIVISION" && !WholeIn(text, 2, 8))
    return shownKey + " は 2 から 8 までの数です (" + text + " は使えません)";
  if (key == "TITLEFONT" || key == "INDEXFONT" || key == "FANCYFONT" || key == "AREAFONT") {
    if (std::string problem = FontItemProblem(key, shownKey, text); !problem.empty()) return problem;
  }
  if (key == "CIRCLELEGEND" && core::AsciiUpper(text) != "NESTED" && core::AsciiUpper(text) != "SINGLE" && !text.empty())
    return "CircleLegend は nested か single です (" + text + " は使えません)";
  if (key == "NAMEOVERLAP" && core::AsciiUpper(text) != "AVOID" && core::AsciiUpper(text) != "ALLOW" && !text.empty())
    return "NameOverlap は avoid か allow です (" + text + " は使えません)";
  if (key == "FILLCOLOURS" && !text.empty() && !core::IsFillColours(text))
    return "FillColours は配色の名前か #rrggbb,... です (" + text + " は使えません)";
  // The conversion covers the whole line and comes last, so the messages above can quote the text
  // before it is converted. A character without a Shift-JIS form refuses the line instead of being
  // replaced.
  const std::optional<std::string> sjis = platform::Utf8ToSjisExactly(value);
  if (!sjis) return "シフトJIS にできない文字があります: " + value;
  // Appended, not replaced: a repeated option adds a line, and ApplySettingChoices parses them in
  // this order.
  c.settings.push_back(*sjis);
  return std::string();
}

std::string ChooseTitle(MapChoices& c, const std::string& utf8) {
  const std::optional<std::string> sjis = platform::Utf8ToSjisExactly(utf8);
  if (!sjis) return "シフトJIS にできない文字があります: " + utf8;
  // The limit applies to the converted bytes, so the check has to follow the conversion: 東京都
  // counts as 6 bytes in Shift-JIS, not the 9 of its UTF-8 form.
  if (sjis->size() > static_cast<std::size_t>(core::DataTitleBytes))
    return "タイトルは " + std::to_string(core::DataTitleBytes) + " バイトまでです";
  c.title = *sjis;
  return std::string();
}

void ApplySettingChoices(core::Workspace& ws, const MapChoices& c) {
  // The lines go first so that the options with a field of their own win: a chosen method replaces
  // whatever a Proposal line has set.
  for (const std::string& line : c.settings) core::ParseSettings(ws, line);
  if (c.method) ws.Proposal = *c.method;
  // The flag can only switch rounding on; when it is absent, the value from the settings stays.
  if (c.nice) ws.NiceLimits = true;
  if (c.colours) ws.FillColours = *c.colours;
}

void ApplyDataChoices(core::Workspace& ws, const MapChoices& c) {
  // The optional tells "no title given" from an empty title, which does replace the one in the
  // data.
  if (c.title) ws.DataTitle = *c.title;
}

void AnswerDataInfo(core::Workspace& ws, const MapChoices& c, std::ostream& notes) {
  if (!c.limits.empty()) {
    // All seven drafts are written, so nothing of a longer proposal survives: with "10,20", drafts
    // 0 and 1 are filled and 2 to 6 become empty.
    for (std::size_t k = 0; k < 7; ++k) ws.LimitDraft[k] = k < c.limits.size() ? c.limits[k] : std::string();
  } else {
    const int classes = std::clamp<int>(ws.ClassCount, 2, 8);
    // The count is compared after being held to 2 to 8, the range of a division. With ClassCount 5
    // and ProposedClasses 3 the note appears; a ProposedClasses of 0 gives none.
    if (ws.ProposedClasses > 0 && ws.ProposedClasses < classes)
      notes << "tiruma2: 異なる値が " << ws.ProposedClasses << " 個しかないため、" << ws.ProposedClasses
            << " 区分にしました\n";
  }
  // Counted from the drafts as they now stand, explicit or proposed, so this has to come after the
  // branch above.
  const std::string empty = core::EmptyClassesNote(core::CountClasses(ws, ws.LimitDraft, ws.ClassMethod));
  if (!empty.empty()) notes << "tiruma2: " << empty << "\n";
}

}  // namespace map
