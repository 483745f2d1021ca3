#pragma once
// The code forms that tables give their areas in: prefecture codes ("01".."47", "01000"),
// municipal codes of five digits, of six with their check digit, or of four that a
// spreadsheet stripped of the leading zero; cells that carry a code and a name together
// ("01101_札幌市中央区", "01 北海道", "北海道(01)"); and names that start with their
// prefecture ("北海道伊達市"). Cells are Shift-JIS, already in NameKey form where said.
#include <string>
#include <string_view>

namespace data {

// The check digit of five code digits: 11 - (6 d1 + 5 d2 + 4 d3 + 3 d4 + 2 d5) mod 11, its
// last digit.
char CodeCheckDigit(std::string_view fiveDigits);

enum class CodeForm {
  Strict,  // "01".."47", five digits, six with a valid check digit: what a code column holds
  Loose,   // also "1".."9" and four digits that lost the leading zero: a column named as codes
};

// The code a key holds: two digits for a prefecture ("01".."47"), five for any other code
// ("01000" stays five); "" when the key is not a code in that form.
std::string CodeOfKey(std::string_view key, CodeForm form);

struct CodeAndName {
  std::string code;  // as CodeOfKey (Strict) gives it; "" when the key is not of this shape
  std::string name;  // the rest, never empty when code is not
};
// A key of a code and a name: "01000_北海道", "01北海道" (blanks already gone), "北海道(01)".
CodeAndName SplitCodeAndName(std::string_view key);

// The prefecture (1..47) of a code as CodeOfKey gives it, from its first two digits; 0 when
// they are no prefecture.
int PrefectureOfAreaCode(std::string_view code);

// The 47 prefectures' names in code order (Shift-JIS), 1-based.
const std::string& PrefectureName(int prefecture);
// The prefecture a key names, with or without its suffix (東京都, 東京); 0 for none.
int PrefectureOfName(std::string_view key);
// The prefecture a key starts with when more follows ("北海道伊達市": 1, *rest "伊達市").
int LeadingPrefecture(std::string_view key, std::string_view* rest);

}  // namespace data
