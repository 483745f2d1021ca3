/*
 * Converts whole strings between CP932 and UTF-8 through iconv, and builds and checks UTF-8 bytes
 * by hand. Both directions share one loop that puts a "?" for what it cannot convert and goes on
 * behind it. The exact variant runs the same loop and asks afterwards whether anything was
 * replaced.
 */
#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace platform {
namespace {

// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
std::size_t Utf8Length(unsigned char b) {
  if (b >= 0xF0 && b < 0xF8) return 4;
  if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
  if (b >= 0xC0) return 2;
  return 1;
}

// Lead bytes of CP932 double-byte characters.
bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::string Convert(const std::string& in, const char* to, const char* from, bool fromUtf8, bool* lossy = nullptr) {
  std::string out;
  if (lossy) *lossy = false;
  if (in.empty()) return out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  out.reserve(in.size() * 2);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char buffer[1024];
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (r != static_cast<std::size_t>(-1)) break;
    // The buffer is full; iconv has already moved src and srcLeft, so the next pass goes on from
    // there.
    if (errno == E2BIG) continue;
    // Undecodable or cut-off input: one "?" for the character, then go on after it.
    unsigned char b = static_cast<unsigned char>(*src);
    std::size_t skip = fromUtf8 ? Utf8Length(b) : (IsLeadByte(b) && srcLeft >= 2 ? 2 : 1);
    // A character cut off at the end claims more than is left: E3 81 asks for 3 bytes with 2
    // remaining, and srcLeft would wrap round.
    if (skip > srcLeft) skip = srcLeft;
    out.push_back('?');
    if (lossy) *lossy = true;
    src += skip;
    srcLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string SjisToUtf8(const std::string& sjis) { return Convert(sjis, "UTF-8", "CP932", false); }

std::string Utf8ToSjis(const std::string& utf8) { return Convert(utf8, "CP932", "UTF-8", true); }

// A question mark already in the text does not count, since the flag is set only where the loop
// replaces something.
std::optional<std::string> Utf8ToSjisExactly(const std::string& utf8) {
  bool lossy = false;
  std::string sjis = Convert(utf8, "CP932", "UTF-8", true, &lossy);
  if (lossy) return std::nullopt;
  return sjis;
}

void AppendUtf8(char32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsUtf8Text(std::string_view s) {
  bool wide = false;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    wide = true;
    // n counts the continuation bytes. C0 and C1 could only start overlong forms and F5 upwards
    // would pass U+10FFFF, so they get 0.
    std::size_t n = c >= 0xF0 && c <= 0xF4 ? 3 : (c >= 0xE0 && c <= 0xEF) ? 2 : (c >= 0xC2 && c <= 0xDF) ? 1 : 0;
    if (n == 0 || i + n >= s.size()) return false;  // not a lead byte, or cut at the end
    unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
    // The second byte shows what the lead byte cannot: overlong forms after E0 and F0, surrogates
    // after ED, values above U+10FFFF after F4.
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F))
      return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n + 1;
  }
  // Empty or pure ASCII text gives false, as nothing in it tells the encodings apart.
  return wide;
}

}  // namespace platform
