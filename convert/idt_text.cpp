#include "convert/idt_text.h"

#include "convert/stream_lines.h"
#include "core/idt_format.h"
#include "core/text_utils.h"

namespace convert {

namespace {

constexpr std::size_t kMaxLine = 255;  // bytes of a line that readers of IDT files keep

void WriteRecord(std::ostream& out, std::int16_t x, std::int16_t y) {
  const auto ux = static_cast<std::uint16_t>(x);
  const auto uy = static_cast<std::uint16_t>(y);
  const char bytes[4] = {static_cast<char>(ux & 0xFF), static_cast<char>(ux >> 8),
                         static_cast<char>(uy & 0xFF), static_cast<char>(uy >> 8)};
  out.write(bytes, 4);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string StripBlanks(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

enum class Number { Ok, NotNumber, OutOfRange };

// A signed decimal integer filling the whole text.
Number ReadNumber(const std::string& text, std::int16_t* out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size()) return Number::NotNumber;
  long long value = 0;
  bool tooBig = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return Number::NotNumber;
    if (!tooBig) value = value * 10 + (c - '0');
    if (value > 32768) tooBig = true;
  }
  if (negative) value = -value;
  if (tooBig || value < -32768 || value > 32767) return Number::OutOfRange;
  *out = static_cast<std::int16_t>(value);
  return Number::Ok;
}

// A 16-bit value in decimal at p (at most 6 bytes); returns the end.
char* PutInteger(char* p, int value) {
  if (value < 0) *p++ = '-', value = -value;
  char digits[5];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && n < 5);
  while (n > 0) *p++ = digits[--n];
  return p;
}

std::string LineMessage(long long lineNo, const char* what) {
  return std::to_string(lineNo) + " 行目: " + what;
}

}  // namespace

std::string CleanCommentLine(const std::string& line) {
  // An "@REM " line keeps its ";": it is all comment.
  if (core::AsciiUpper(line.substr(0, 5)) == "@REM ") return StripBlanks(line);
  return core::TrimmedField(line);
}

std::optional<std::string> CleanHeaderLine(const std::string& line, bool cut) {
  const std::size_t semicolon = line.find(';'), equals = line.find('=');
  const bool remark = core::AsciiUpper(line.substr(0, 5)) == "@REM ";
  if (!remark && !cut && semicolon != std::string::npos) {
    const core::HeaderFields h = core::SplitHeaderFields(line);
    const std::string_view code = core::AreaCodeOf(h.comment);
    if (h.kind == core::HeaderKind::Area && !code.empty() && !(h.key.empty() && h.value.empty())) {
      // The code stays byte for byte where the line is in its usual form.
      if (equals == std::string::npos || equals < semicolon) return StripBlanks(line);
      // An empty key is written as the form below writes it, so a second cleaning keeps the line.
      std::string rebuilt = (h.key.empty() ? std::string("= ") : std::string(h.key) + " = ") + std::string(h.value) +
                            " ; " + std::string(code);
      if (rebuilt.size() <= kMaxLine) return rebuilt;
    }
  }
  if (remark || semicolon == std::string::npos || equals == std::string::npos || equals < semicolon) {
    std::string cleaned = CleanCommentLine(line);
    if (cleaned.empty()) return std::nullopt;
    return cleaned;
  }
  // A ";" before the first "=" cuts only the key for the map reader, which still takes the
  // value after the "=": "A ; x = 5,5" is area A at 5,5, and must stay so.
  const core::HeaderLine h = core::SplitHeaderLine(line);
  if (h.value.empty()) {
    if (h.key.empty()) return std::nullopt;
    return h.key;
  }
  std::string rebuilt = h.key.empty() ? "= " + h.value : h.key + " = " + h.value;
  if (rebuilt.size() > kMaxLine) rebuilt = h.key + "=" + h.value;
  return rebuilt;
}

PointLine ReadPointLine(const std::string& line, std::int16_t* x, std::int16_t* y) {
  std::string text = line;
  core::TrimField(text);
  text = StripBlanks(text);
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return PointLine::Skipped;
  std::string yText = text.substr(comma + 1);
  std::size_t b = 0;
  while (b < yText.size() && IsBlank(yText[b])) ++b;
  std::int16_t vx = 0, vy = 0;
  const Number nx = ReadNumber(text.substr(0, comma), &vx);
  const Number ny = ReadNumber(yText.substr(b), &vy);
  if (nx == Number::NotNumber || ny == Number::NotNumber) return PointLine::Skipped;
  if (nx == Number::OutOfRange || ny == Number::OutOfRange) return PointLine::OutOfRange;
  *x = vx;
  *y = vy;
  return PointLine::Record;
}

Outcome IdtToText(std::istream& idt, std::ostream& txt) {
  StreamLines lines(idt, kMaxLine);
  std::string line;
  bool ended = false;
  for (long long lineNo = 1; lines.Next(&line); ++lineNo) {
    txt << line << "\r\n";
    if (lineNo > 1 && core::IsStartOfPoints(line)) {
      ended = true;
      break;
    }
  }
  if (!ended) return Outcome::Fail("\"@STARTOFPOINTS\" の行がないまま入力が終わりました");

  // The point data begins at the first 0 byte after the header's last line, as the map reader
  // finds it.
  std::streambuf* in = idt.rdbuf();
  int c;
  while ((c = in->sgetc()) != std::char_traits<char>::eof() && c != 0) in->sbumpc();
  if (c == std::char_traits<char>::eof()) return txt ? Outcome{} : Outcome::Fail("書き込みに失敗しました");

  char record[4];
  while (in->sgetn(record, 4) == 4) {
    const auto x = static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<unsigned char>(record[0]) | (static_cast<unsigned char>(record[1]) << 8)));
    const auto y = static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<unsigned char>(record[2]) | (static_cast<unsigned char>(record[3]) << 8)));
    char line[16];  // "-32768,-32768\r\n" is 15 bytes
    char* end = PutInteger(line, x);
    *end++ = ',';
    end = PutInteger(end, y);
    *end++ = '\r';
    *end++ = '\n';
    txt.write(line, end - line);
  }
  if (!txt) return Outcome::Fail("書き込みに失敗しました");
  return {};
}

Outcome TextToIdt(std::istream& txt, std::ostream& idt) {
  StreamLines lines(txt, kMaxLine);
  std::string line;
  long long lineNo = 0;
  bool ended = false;
  bool cut = false;
  while (lines.Next(&line, &cut)) {
    ++lineNo;
    if (line.find('\0') != std::string::npos) {
      // Readers find the point data by its first 0 byte; one in the header would cut it short.
      return Outcome::Fail(LineMessage(lineNo, "ヘッダ行に 0 のバイトがあります"));
    }
    if (lineNo == 1) {
      // The comment line is never dropped: the first area would take its place.
      idt << CleanCommentLine(line) << "\r\n";
    } else if (core::IsStartOfPoints(line)) {
      idt << CleanCommentLine(line) << "\r\n";
      ended = true;
      break;
    } else if (auto cleaned = CleanHeaderLine(line, cut)) {
      idt << *cleaned << "\r\n";
    }
  }
  if (!ended) return Outcome::Fail("\"@STARTOFPOINTS\" の行がないまま入力が終わりました");

  bool first = true;
  while (lines.NextPointLine(&line)) {
    ++lineNo;
    std::int16_t x = 0, y = 0;
    switch (ReadPointLine(line, &x, &y)) {
      case PointLine::Skipped:
        continue;
      case PointLine::OutOfRange:
        return Outcome::Fail(LineMessage(lineNo, "座標が -32768..32767 の範囲外です"));
      case PointLine::Record:
        break;
    }
    // The point data must begin with a 0 byte to be found again; a text whose first record
    // does not begin with one gets a separator in front.
    if (first && (static_cast<std::uint16_t>(x) & 0xFF) != 0) WriteRecord(idt, 0, 0);
    first = false;
    WriteRecord(idt, x, y);
  }
  if (!idt) return Outcome::Fail("書き込みに失敗しました");
  return {};
}

}  // namespace convert
