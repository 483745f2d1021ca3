/*
 * Replaces characters of Shift-JIS text by their counterparts of the other width through lookup
 * tables. The tables are built from Unicode values on first use and then only read. FoldWidth
 * advances by whole characters, so the second byte of a double-byte character is never mistaken
 * for a half-width kana or a letter.
 */
#include "data/width_fold.h"

#include <array>
#include <cstdint>

#include "core/text_utils.h"
#include "platform/text_codec.h"

namespace data {
namespace {

// Full-width katakana for the half-width ones U+FF61..U+FF9F (the marks ﾞ ﾟ as U+309B/C).
constexpr char16_t kKana[63] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

// Writes two or three bytes, for U+0080 to U+FFFF. The callers here start at U+2212, so the
// one-byte form is not needed.
std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  s += static_cast<char>(0x80 | (c & 0x3F));
  return s;
}

// The folding tables in Shift-JIS, made once from the Unicode forms through the codec.
struct FoldTables {
  std::array<char, 0x10000> ascii{};  // double-byte code -> half-width character, or 0
  // An empty string in voiced or semiVoiced means that the kana does not combine with that mark.
  std::array<std::string, 64> kana, voiced, semiVoiced;  // half-width byte A1h + k -> full-width

  FoldTables() {
    // The full-width forms keep the order of ASCII: 'A' (41h) comes from FF00h + 21h = U+FF21.
    for (char32_t c = 0x21; c <= 0x7E; ++c) Map(Utf8Of(0xFF00 + c - 0x20), static_cast<char>(c));
    Map(Utf8Of(0x3000), ' ');
    Map(Utf8Of(0x2212), '-');
    for (int k = 0; k < 63; ++k) {
      const char16_t base = kKana[k];
      kana[k] = platform::Utf8ToSjis(Utf8Of(base));
      // Unicode puts a voiced kana right after its plain one: カ 30ABh, ガ 30ACh. The ハ row runs in
      // threes, ハ 30CFh, バ 30D0h, パ 30D1h, hence the test by 3. The small ッ (30C3h) lies in the
      // first range but has no voiced form, and ヴ stands apart from ウ.
      const bool ka_to = base >= 0x30AB && base <= 0x30C8;
      const bool ha_ho = base >= 0x30CF && base <= 0x30DB && (base - 0x30CF) % 3 == 0;
      if (base == 0x30A6) voiced[k] = platform::Utf8ToSjis(Utf8Of(0x30F4));
      else if ((ka_to && base != 0x30C3) || ha_ho) voiced[k] = platform::Utf8ToSjis(Utf8Of(base + 1));
      if (ha_ho) semiVoiced[k] = platform::Utf8ToSjis(Utf8Of(base + 2));
    }
  }
  void Map(const std::string& utf8, char to) {
    const std::string s = platform::Utf8ToSjis(utf8);
    if (s.size() == 2) ascii[(static_cast<unsigned char>(s[0]) << 8) | static_cast<unsigned char>(s[1])] = to;
  }
};

const FoldTables& Tables() {
  static const FoldTables tables;
  return tables;
}

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t i) {
  // i must be inside the text. A lead byte as the last byte counts as 1, so a caller that steps by
  // this length does not pass the end.
  return core::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

std::string FoldWidth(std::string_view text) {
  const FoldTables& t = Tables();
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (CharLength(text, i) == 2) {
      const char half = t.ascii[(c << 8) | static_cast<unsigned char>(text[i + 1])];
      if (half) out += half;
      else out.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    if (c >= 0xA1 && c <= 0xDF) {
      const int k = c - 0xA1;
      // ｶﾞ is B6h DEh: k = 21 finds カ, and the voiced table gives the single character ガ for both
      // bytes. A mark that cannot join is left for the next round, where it is folded by itself.
      const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
      if (next == 0xDE && !t.voiced[k].empty()) {
        out += t.voiced[k];
        i += 2;
      } else if (next == 0xDF && !t.semiVoiced[k].empty()) {
        out += t.semiVoiced[k];
        i += 2;
      } else {
        out += t.kana[k];
        ++i;
      }
      continue;
    }
    out += static_cast<char>(c);
    ++i;
  }
  return out;
}

}  // namespace data
