/*
 * Trims, cuts, splits, upper-cases and parses texts in which a character takes one or two bytes.
 * IsDoubleByte tells from the bytes before a position which half it is; the cutting and path
 * functions rely on it, while SjisUpper walks from the front instead. The number readers build on
 * one another: ReadInt16 clamps ReadInteger, and ReadReal turns a refusal by ParseReal into 0.
 * LineReader alone keeps state, a position that moves on with each line read.
 */
#include "core/text_utils.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/paths.h"

namespace core {

std::string& TrimField(std::string& text) {
  std::size_t semicolon = text.find(';');
  if (semicolon != std::string::npos) text.erase(semicolon);
  while (text.size() > 1 && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  // The loop above stops at one byte, so a text of blanks only still holds one; the pass from the
  // front removes it.
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  text.erase(0, start);
  return text;
}

std::string TrimmedField(std::string text) { return TrimField(text); }

std::string_view TrimmedView(std::string_view text) {
  std::size_t semicolon = text.find(';');
  if (semicolon != std::string_view::npos) text = text.substr(0, semicolon);
  while (text.size() > 1 && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

std::pair<std::string, std::string> SplitAt(const std::string& text, char c) {
  std::size_t at = text.find(c);
  if (at == std::string::npos) return {text, std::string()};
  return {text.substr(0, at), text.substr(at + 1)};
}

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

int IsDoubleByte(std::string_view text, int a) {
  if (a < 1 || a > static_cast<int>(text.size())) return -1;
  auto lead = [&](int pos) { return IsLeadByte(static_cast<unsigned char>(text[pos - 1])); };
  int r = lead(a) ? 1 : 0;
  // Lead and second bytes overlap in range, so the run of lead-range bytes just before a decides.
  // The byte before that run ends a character, and the run pairs up from there: an odd run leaves
  // its last byte waiting for a second half, which is a. In 83 66, position 2 has a run of one, e
  // becomes 0, and a - e = 2 is even, giving 2.
  int e = a - 1;
  while (e > 0 && lead(e)) --e;
  if ((a - e) % 2 == 0) r = 2;
  return r;
}

std::string CutBytes(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  return std::string(CutBytesView(text, maxBytes));
}

std::string_view CutBytesView(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // For two double-byte characters and maxBytes 3, position 4 is a second byte, so end drops to 2
  // and one whole character remains.
  std::size_t end = maxBytes;
  // The byte at position end+1 would begin the cut part; if it is the second byte of a
  // character, its first byte goes too.
  if (end > 0 && IsDoubleByte(text, static_cast<int>(end) + 1) == 2) --end;
  return text.substr(0, end);
}

std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

namespace {

// Position of the last "/" or "\" separator, or npos. "/" is never a second byte; "\" is
// when it follows a lead byte.
std::size_t LastSeparator(const std::string& path) {
  std::size_t slash = path.rfind('/');
  std::size_t back = path.size();
  // Each round searches strictly before the last hit, and a hit at 0 ends the search, as back - 1
  // would wrap round. A "\" that is a second byte is passed over, so the loop ends on a real
  // separator or npos.
  while ((back = back == 0 ? std::string::npos : path.rfind('\\', back - 1)) != std::string::npos) {
    if (IsDoubleByte(path, static_cast<int>(back) + 1) != 2) break;
  }
  if (slash == std::string::npos) return back;
  if (back == std::string::npos) return slash;
  return std::max(slash, back);
}

}  // namespace

bool HasFolder(const std::string& path) { return LastSeparator(path) != std::string::npos; }

std::string SjisUpper(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (IsLeadByte(static_cast<unsigned char>(c))) {
      // Steps over the second byte; a lead byte that ends the text just ends the loop.
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return text;
}

PathParts SplitPath(const std::string& path) {
  PathParts parts;
  std::size_t sep = LastSeparator(path);
  if (sep == std::string::npos) sep = path.rfind(':');
  std::size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
  parts.folder = path.substr(0, nameStart);
  // The search starts after the folder, so dots in folder names do not count. "a.b/c.d.e" gives
  // name "c" and extension ".d.e".
  std::size_t dot = path.find('.', nameStart);
  if (dot == std::string::npos) {
    parts.name = path.substr(nameStart);
  } else {
    parts.name = path.substr(nameStart, dot - nameStart);
    parts.extension = path.substr(dot);
  }
  return parts;
}

std::string ExpandPath(const std::string& path) { return platform::AbsolutePath(path); }

namespace {

// Blanks (space, tab) in front are allowed; returns the position of the first other byte.
std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

}  // namespace

std::int32_t ReadInteger(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size()) return 0;
  long long value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    // Checked after each digit, so value stays far from the limit of long long however long the
    // text is. The negative side reaches one further: "-2147483648" is read, "2147483648" gives 0.
    if (value > std::numeric_limits<std::int32_t>::max() + (negative ? 1LL : 0LL)) return 0;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// Only values that fit 32 bits get clamped: "40000" gives 32767, but "3000000000" is already 0
// from ReadInteger.
std::int16_t ReadInt16(std::string_view text) {
  std::int32_t v = ReadInteger(text);
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<std::int16_t>(v);
}

bool ParseReal(const std::string& text, long double* out) {
  std::size_t i = SkipBlanks(text);
  if (i >= text.size()) return false;
  // Only the forms a decimal number takes: sign, digits, point, exponent; no hex, inf or nan.
  std::size_t j = i;
  if (text[j] == '+' || text[j] == '-') ++j;
  bool digits = false;
  while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j, digits = true;
  if (j < text.size() && text[j] == '.') {
    ++j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j, digits = true;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (!digits) return false;
  if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
    std::size_t k = j + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    bool expDigits = false;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k, expDigits = true;
    if (!expDigits) return false;
    j = k;
  }
  // Any byte left over refuses the text, a trailing blank included.
  if (j != text.size()) return false;
  std::string number = text.substr(i);
  errno = 0;
  long double v = std::strtold(number.c_str(), nullptr);
  // A number too large for long double comes back infinite and is refused; *out is written only on
  // success.
  if (!std::isfinite(v)) return false;
  *out = v;
  return true;
}

long double ReadReal(const std::string& text) {
  long double v = 0.0L;
  return ParseReal(text, &v) ? v : 0.0L;
}

bool LineReader::Next(std::string* line) {
  std::string_view view;
  if (!Next(&view)) return false;
  line->assign(view.data(), view.size());
  return true;
}

bool LineReader::Next(std::string_view* line) {
  if (pos_ >= bytes_.size()) return false;
  std::size_t end = bytes_.find('\n', pos_);
  std::size_t next = end == std::string_view::npos ? bytes_.size() : end + 1;
  std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
  // The test against pos_ keeps an empty line from looking at a byte of the line before it.
  if (stop > pos_ && bytes_[stop - 1] == '\r') --stop;
  std::size_t length = stop - pos_;
  // Only the returned length is cut; next already lies behind the line end, so the rest of a long
  // line is skipped.
  if (length > max_) length = max_;
  *line = bytes_.substr(pos_, length);
  pos_ = next;
  return true;
}

}  // namespace core
