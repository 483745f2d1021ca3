/*
 * Reads JSON from a file descriptor through one buffer, while the caller pulls each member,
 * element and value in turn. Refill replaces the whole buffer, so strings and numbers are copied
 * out as they are read and may straddle two chunks. Open pushes an entry on first_, and NextMember
 * or NextElement pops it at the closing bracket; in between, the caller must read or skip each
 * value. Because those two return false both at the end and on an error, failed() has to be
 * checked after the loop.
 */
#include "convert/gis/json_scanner.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include <unistd.h>

#include "platform/text_codec.h"

namespace convert::gis {

namespace {

// Deeper text is no boundary file; the limit keeps SkipValue's recursion small.
constexpr std::size_t kMaxDepth = 64;

// JSON's grammar of a number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(const char* s, const char* end, bool* integer) {
  // Moves s itself, captured by reference, and demands at least one digit; that refuses "-", "1."
  // and "1e".
  auto digits = [&]() {
    const char* start = s;
    while (s < end && *s >= '0' && *s <= '9') ++s;
    return s > start;
  };
  if (s < end && *s == '-') ++s;
  // A leading zero stands alone: for "01" s stops at the 1, and the final comparison with end
  // fails.
  if (s < end && *s == '0') {
    ++s;
  } else if (!digits()) {
    return false;
  }
  *integer = true;
  if (s < end && *s == '.') {
    ++s;
    *integer = false;
    if (!digits()) return false;
  }
  if (s < end && (*s == 'e' || *s == 'E')) {
    ++s;
    *integer = false;
    if (s < end && (*s == '+' || *s == '-')) ++s;
    if (!digits()) return false;
  }
  return s == end;
}

}  // namespace

// A chunk of 0 is raised to 1, because a read of zero bytes returns 0 and would pass for the end
// of input.
JsonScanner::JsonScanner(int fd, std::size_t chunk) : fd_(fd), buffer_(chunk < 1 ? 1 : chunk) {}

// Call it only when pos_ has reached end_, since whatever is left in the buffer is lost. Adding
// end_ before the reset keeps offset() continuous. Once the input has ended or failed, read is not
// called again.
bool JsonScanner::Refill() {
  if (eof_ || failed_) return false;
  consumedBefore_ += end_;
  pos_ = end_ = 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed_ = true;
    if (n <= 0) {
      eof_ = true;
      return false;
    }
    end_ = static_cast<std::size_t>(n);
    return true;
  }
}

void JsonScanner::SkipSpace() {
  for (;;) {
    while (pos_ < end_) {
      const char c = buffer_[pos_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++pos_;
    }
    if (!Refill()) return;
  }
}

// Leaves the character unconsumed, so callers may step over it with ++pos_. A NUL byte in the text
// also gives 0, which no caller takes for a token.
char JsonScanner::Peek() {
  if (failed_) return 0;
  SkipSpace();
  if (pos_ == end_) return 0;
  return buffer_[pos_];
}

bool JsonScanner::Expect(char c) {
  if (Peek() != c || c == 0) {
    failed_ = true;
    return false;
  }
  ++pos_;
  return true;
}

bool JsonScanner::Open(char c) {
  // With 64 containers open, the next one fails.
  if (first_.size() >= kMaxDepth || !Expect(c)) {
    failed_ = true;
    return false;
  }
  first_.push_back(true);
  return true;
}

bool JsonScanner::NextMember(std::string* key) {
  if (failed_ || first_.empty()) return failed_ = true, false;
  char c = Peek();
  if (c == '}') {
    ++pos_;
    first_.pop_back();
    return false;
  }
  // A trailing comma as in {"a":1,} passes here, but ReadString then meets the brace instead of a
  // quote and fails.
  if (!first_.back() && !Expect(',')) return false;
  first_.back() = false;
  if (!ReadString(key)) return false;
  return Expect(':');
}

bool JsonScanner::NextElement() {
  if (failed_ || first_.empty()) return failed_ = true, false;
  if (Peek() == ']') {
    ++pos_;
    first_.pop_back();
    return false;
  }
  if (!first_.back() && !Expect(',')) return false;
  first_.back() = false;
  // A closing bracket right after a comma is malformed.
  if (Peek() == ']') return failed_ = true, false;
  // True at the end of input as well; the read of the element then fails.
  return !failed_;
}

// Returns false without setting failed_, which is left to ReadString.
bool JsonScanner::ReadHex4(unsigned* out) {
  *out = 0;
  for (int i = 0; i < 4; ++i) {
    const int c = Get();
    unsigned d;
    if (c >= '0' && c <= '9') {
      d = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      d = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      d = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return false;
    }
    *out = *out << 4 | d;
  }
  return true;
}

bool JsonScanner::ReadString(std::string* out) {
  out->clear();
  if (!Expect('"')) return false;
  for (;;) {
    // The plain run up to a quote, a backslash or a control character is copied at once.
    const char* begin = buffer_.data() + pos_;
    const char* p = begin;
    const char* stop = buffer_.data() + end_;
    while (p < stop && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
    // The run is saved before Refill can overwrite it, so a string may be longer than the buffer.
    out->append(begin, p);
    pos_ += static_cast<std::size_t>(p - begin);
    if (pos_ == end_) {
      if (!Refill()) return failed_ = true, false;
      continue;
    }
    const int c = Get();
    if (c == '"') return true;
    if (c != '\\') return failed_ = true, false;  // a control character or the end of input
    const int e = Get();
    switch (e) {
      case '"': case '\\': case '/': out->push_back(static_cast<char>(e)); break;
      case 'b': out->push_back('\b'); break;
      case 'f': out->push_back('\f'); break;
      case 'n': out->push_back('\n'); break;
      case 'r': out->push_back('\r'); break;
      case 't': out->push_back('\t'); break;
      case 'u': {
        unsigned cp;
        if (!ReadHex4(&cp) || (cp >= 0xDC00 && cp < 0xE000)) return failed_ = true, false;
        if (cp >= 0xD800 && cp < 0xDC00) {
          unsigned low;
          if (Get() != '\\' || Get() != 'u' || !ReadHex4(&low) || low < 0xDC00 || low >= 0xE000)
            return failed_ = true, false;
          // Joins a surrogate pair: for D83D and DE00, 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        platform::AppendUtf8(cp, out);
        break;
      }
      default: return failed_ = true, false;
    }
  }
}

bool JsonScanner::ReadNumber(Number* out) {
  char text[48];
  std::size_t n = 0;
  if (Peek() == 0) return failed_ = true, false;
  for (;;) {
    // The end of input also ends a number; the grammar check below decides whether it is complete.
    if (pos_ == end_ && !Refill()) break;
    const char c = buffer_[pos_];
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) break;
    if (n == sizeof text) return failed_ = true, false;
    text[n++] = c;
    ++pos_;
  }
  // from_chars alone would accept "01" or "1.", so the grammar is checked first.
  if (!IsJsonNumber(text, text + n, &out->integer)) return failed_ = true, false;
  if (out->integer) {
    const auto r = std::from_chars(text, text + n, out->integerValue);
    // An integer must fit long long: 9223372036854775808 fails here, while 9223372036854775808.0
    // is read as a double below.
    if (r.ec != std::errc() || r.ptr != text + n) return failed_ = true, false;
    out->value = static_cast<double>(out->integerValue);
    return true;
  }
  const auto r = std::from_chars(text, text + n, out->value);
  if (r.ec != std::errc() || r.ptr != text + n) return failed_ = true, false;
  return true;
}

bool JsonScanner::ReadWord(const char* word) {
  // Called only to skip white space, which Get does not do.
  Peek();
  for (const char* w = word; *w != '\0'; ++w) {
    if (Get() != *w) return failed_ = true, false;
  }
  // "nullx" is no word.
  const char next = Peek();
  if (next != 0 && next != ',' && next != '}' && next != ']' && next != ':') return failed_ = true, false;
  return !failed_;
}

bool JsonScanner::ReadNull() { return ReadWord("null"); }

bool JsonScanner::SkipValue() {
  std::string text;
  switch (Peek()) {
    case '{':
      // Open's depth limit also bounds this recursion.
      if (!BeginObject()) return false;
      while (NextMember(&text)) {
        if (!SkipValue()) return false;
      }
      return !failed_;
    case '[':
      if (!BeginArray()) return false;
      while (NextElement()) {
        if (!SkipValue()) return false;
      }
      return !failed_;
    case '"': return ReadString(&text);
    case 't': return ReadWord("true");
    case 'f': return ReadWord("false");
    case 'n': return ReadWord("null");
    // A stray character or the end of input lands here too, and ReadNumber refuses it.
    default: {
      Number number;
      return ReadNumber(&number);
    }
  }
}

}  // namespace convert::gis
