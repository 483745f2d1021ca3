#include "core/printable_text.h"

#include <cstdint>

#include "platform/text_codec.h"

namespace core {
namespace {

void PutEscaped(std::string* out, unsigned char b) {
  static const char kHex[] = "0123456789abcdef";
  switch (b) {
    case '\t':
      *out += "\\t";
      return;
    case '\n':
      *out += "\\n";
      return;
    case '\r':
      *out += "\\r";
      return;
    default:
      *out += "\\x";
      out->push_back(kHex[b >> 4]);
      out->push_back(kHex[b & 0xF]);
  }
}

// Length of the valid UTF-8 sequence at text[i] and its code point; 0 when the bytes there
// are not one (overlong forms and surrogates included).
std::size_t Utf8Sequence(std::string_view text, std::size_t i, std::uint32_t* code) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t n;
  std::uint32_t cp, least;
  if (c < 0x80) {
    *code = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    n = 2, cp = c & 0x1F, least = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, cp = c & 0x0F, least = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, cp = c & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto t = static_cast<unsigned char>(text[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  *code = cp;
  return n;
}

}  // namespace

std::string PrintableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::uint32_t cp = 0;
    const std::size_t n = Utf8Sequence(utf8, i, &cp);
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    if (n == 0 || control) {
      // A C1 control is two bytes in UTF-8; both are shown.
      for (std::size_t k = 0; k < (n == 0 ? 1 : n); ++k) PutEscaped(&out, static_cast<unsigned char>(utf8[i + k]));
      i += n == 0 ? 1 : n;
    } else {
      out.append(utf8.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string ShortPrintableText(std::string_view utf8, std::size_t maxCharacters) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < utf8.size() && count < maxCharacters; ++count) {
    std::uint32_t cp = 0;
    const std::size_t n = Utf8Sequence(utf8, end, &cp);
    end += n == 0 ? 1 : n;
  }
  return end < utf8.size() ? PrintableText(utf8.substr(0, end)) + "…" : PrintableText(utf8);
}

std::string PrintableSjis(const std::string& sjis) {
  // Control bytes are never part of a double-byte character, so text without them is kept
  // byte for byte; only a text that holds one goes through Unicode.
  for (char c : sjis) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return platform::Utf8ToSjis(PrintableText(platform::SjisToUtf8(sjis)));
  }
  return sjis;
}

}  // namespace core
