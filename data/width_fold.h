#pragma once
// Width folding of Shift-JIS text, so that names and numbers typed in either width compare
// equal: full-width letters, digits, signs and the full-width blank become their half-width
// forms, half-width katakana (with ﾞ and ﾟ joined to the kana before them) become full-width.
#include <string>
#include <string_view>

namespace data {

std::string FoldWidth(std::string_view sjis);

// Byte length of the Shift-JIS character at text[i] (2 for a lead byte with its second byte).
std::size_t CharLength(std::string_view text, std::size_t i);

}  // namespace data
