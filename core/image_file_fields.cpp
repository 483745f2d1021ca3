/*
 * Turns the lines that reader_ hands out into checked fields. Text fields go through Line and
 * numbers through Token; both add to line_ for each line they take, so a fault carries the number
 * of the line it was found on. A fault ends in Fail, which returns false so that a reader can
 * return its result directly, and from then on Failed() stops further reads before they touch the
 * input. A caller can therefore chain reads in file order and look at Error() once at the end;
 * nothing rewinds.
 */
#include "core/image_file_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace core {

bool ImageLines::Line(std::string_view* line, const char* what) {
  if (Failed()) return false;
  if (!reader_.Next(line)) return Missing(what);
  ++line_;
  // The bytes are taken as unsigned because the Shift-JIS bytes from 0x80 up would be negative in
  // a signed char and count as control bytes.
  for (unsigned char c : *line) {
    if (c < 0x20 && c != '\t') return Fail(std::string(what) + "に制御文字があります (テキストファイルではありません)");
  }
  return true;
}

bool ImageLines::Text(std::string* out, std::size_t maxBytes, const char* what) {
  std::string_view line;
  if (!Line(&line, what)) return false;
  // The limit is inclusive and counts bytes, not characters; on a refusal *out keeps what it held.
  if (line.size() > maxBytes) {
    return Fail(std::string(what) + "が長すぎます (" + std::to_string(line.size()) + " バイト、" +
                std::to_string(maxBytes) + " バイトまで)");
  }
  out->assign(line.data(), line.size());
  return true;
}

bool ImageLines::CutText(std::string* out, std::size_t maxBytes, const char* what) {
  std::string_view line;
  if (!Line(&line, what)) return false;
  // A two-byte character across the limit is dropped whole, so with a limit of 80 it may be 79
  // bytes that remain; the note therefore gives kept.size() and not maxBytes.
  const std::string_view kept = CutBytesView(line, maxBytes);
  if (kept.size() < line.size()) {
    notes_.push_back(std::to_string(line_) + " 行目: " + what + "が " + std::to_string(line.size()) + " バイトあるので " +
                     std::to_string(kept.size()) + " バイトで切りました");
  }
  out->assign(kept.data(), kept.size());
  return true;
}

bool ImageLines::Discard(const char* what) {
  std::string_view line;
  return Line(&line, what);
}

// Reads from reader_ directly instead of through Line, so control bytes in the skipped lines are
// no fault. The lines still count, which keeps later fault numbers right. A line such as "# " does
// not end the search.
bool ImageLines::SkipToMark() {
  if (Failed()) return false;
  std::string_view line;
  while (reader_.Next(&line)) {
    ++line_;
    if (line == "#") return true;
  }
  return Missing("\"#\" ");
}

bool ImageLines::Integer(std::int32_t* out, std::int32_t lo, std::int32_t hi, const char* what) {
  std::string_view token;
  if (!Token(&token, what)) return false;
  // Parsing in 64 bits lets a number such as 9999999999 reach the range check and be reported with
  // its bounds; one too big even for 64 bits is reported as not an integer.
  std::int64_t v = 0;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  // std::from_chars takes a minus sign but no plus sign, so a leading "+" is stepped over here.
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || end != last) return Fail(std::string(what) + "が整数ではありません");
  if (v < lo || v > hi) {
    return Fail(std::string(what) + " " + std::to_string(v) + " は " + std::to_string(lo) + " から " +
                std::to_string(hi) + " までです");
  }
  *out = static_cast<std::int32_t>(v);
  return true;
}

// The full 16-bit range is passed on as the bounds, so the narrowing cast cannot lose anything.
bool ImageLines::Int16(std::int16_t* out, const char* what) {
  std::int32_t v = 0;
  if (!Integer(&v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), what)) {
    return false;
  }
  *out = static_cast<std::int16_t>(v);
  return true;
}

bool ImageLines::Int16(std::int16_t* out, std::int16_t lo, std::int16_t hi, const char* what) {
  std::int32_t v = 0;
  if (!Integer(&v, lo, hi, what)) return false;
  *out = static_cast<std::int16_t>(v);
  return true;
}

namespace {

// Decimal notation: [-]digits[.digits][(e|E)[+|-]digits], a digit before or after the point.
bool IsDecimalReal(std::string_view t) {
  std::size_t i = 0, digits = 0;
  // Steps i over a run of digits and returns their count, which may be 0.
  auto run = [&] {
    std::size_t n = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++n;
    return n;
  };
  if (i < t.size() && t[i] == '-') ++i;
  digits += run();
  if (i < t.size() && t[i] == '.') ++i, digits += run();
  // "5." and ".5" both pass with one digit counted; "-" and "." have none and are refused.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (run() == 0) return false;
  }
  // Anything left over refuses the token: "1.5x" stops with i at 3 of 4 characters.
  return i == t.size();
}

}  // namespace

bool ImageLines::Real(platform::Real48* out, const char* what) {
  std::string_view token;
  if (!Token(&token, what)) return false;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  if (first != last && *first == '+') ++first;
  // Decimal notation only: the standard parse of a long double looks past the token's end for
  // the forms of an infinity or NaN, so the token is checked first and parsed from a copy.
  const std::string text(first, last);
  if (!IsDecimalReal(text)) return Fail(std::string(what) + "が数ではありません");
  long double v = 0.0L;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  // A number beyond the range of long double comes back as an error code and gets the same message
  // as a malformed one.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    return Fail(std::string(what) + "が数ではありません");
  *out = platform::Real48(v);
  return true;
}

// The next number's text: blanks and empty lines skipped, the rest of its line dropped.
bool ImageLines::Token(std::string_view* token, const char* what) {
  // No check for control bytes is needed here, since Integer and Real refuse a token that is not a
  // number from end to end.
  if (Failed()) return false;
  std::string_view line;
  for (;;) {
    if (!reader_.Next(&line)) return Missing(what);
    ++line_;
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos) continue;
    std::size_t j = line.find_first_of(" \t", i);
    *token = line.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
    return true;
  }
}

// The line after the last names where the file ends too early.
bool ImageLines::Missing(const char* what) {
  ++line_;
  return Fail(std::string(what) + "の行がありません (ファイルが途中で切れています)");
}

bool ImageLines::Fail(std::string message) {
  // A non-empty error_ is itself the failure flag, so a message must never be empty.
  if (error_.empty()) error_ = std::move(message);
  return false;
}

}  // namespace core
