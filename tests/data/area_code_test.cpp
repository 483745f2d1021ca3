// The code forms of tables: prefecture and municipal codes, the check digit, a code and a name
// in one cell, a name that starts with its prefecture.
#include <gtest/gtest.h>

#include "data/area_code.h"
#include "data/area_matcher.h"
#include "platform/text_codec.h"

using data::CodeForm;
using platform::Utf8ToSjis;

// Strict takes two or five digits, or six whose last is the right check digit. Loose also restores
// a lost leading zero: "1" gives "01" and "1101" gives "01101". "0110" would become "00110", and
// there is no prefecture 00.
TEST(AreaCode, CodeFormsStrictAndLoose) {
  struct Case {
    const char* key;
    const char* strict;
    const char* loose;
  } cases[] = {
      {"01", "01", "01"},         {"47", "47", "47"},          {"48", "", ""},
      {"1", "", "01"},            {"9", "", "09"},             {"0", "", ""},
      {"01000", "01000", "01000"}, {"01101", "01101", "01101"}, {"011011", "01101", "01101"},
      {"011012", "", ""},          {"1101", "", "01101"},       {"0110", "", ""},
      {"123", "", ""},             {"1234567", "", ""},         {"", "", ""},
      {"01a", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data::CodeOfKey(c.key, CodeForm::Strict), c.strict) << c.key;
    EXPECT_EQ(data::CodeOfKey(c.key, CodeForm::Loose), c.loose) << c.key;
  }
  // 11 - (6 d1 + 5 d2 + 4 d3 + 3 d4 + 2 d5) mod 11, its last digit (11 gives 1, 10 gives 0).
  EXPECT_EQ(data::CodeCheckDigit("01101"), '1');  // sum 11, mod 11 is 0: 11
  EXPECT_EQ(data::CodeCheckDigit("20000"), '0');  // sum 12, mod 11 is 1: 10
  // 6 + 15 + 4 + 0 + 2 = 27, mod 11 is 5, and 11 - 5 = 6.
  EXPECT_EQ(data::CodeCheckDigit("13101"), '6');
  EXPECT_EQ(data::CodeCheckDigit("07213"), '3');
}

TEST(AreaCode, CodeAndNameInOneCell) {
  struct Case {
    const char* cell;
    const char* code;
    const char* name;
  } cases[] = {
      {"01000_北海道", "01000", "北海道"}, {"01 北海道", "01", "北海道"},   {"01　北海道", "01", "北海道"},
      {"北海道(01)", "01", "北海道"},      {"北海道（01）", "01", "北海道"}, {"01101_札幌市中央区", "01101", "札幌市中央区"},
      {"011011札幌市中央区", "01101", "札幌市中央区"},
      {"北海道", "", ""},                  {"01000", "", ""},               {"2020年", "", ""},
      {"1位", "", ""},                     {"区域(2)", "", ""},             {"13,784.14", "", ""},
      {"12.5", "", ""},                    {"01-Hokkaido", "01", "Hokkaido"},
  };
  // The digits must form a strict code and the rest must be a name. "2020年" and "1位" fail on the
  // digits. "12.5" starts with a valid 12, but ".5" is no name.
  for (const Case& c : cases) {
    const data::CodeAndName split = data::SplitCodeAndName(data::NameKey(Utf8ToSjis(c.cell)));
    EXPECT_EQ(split.code, c.code) << c.cell;
    EXPECT_EQ(platform::SjisToUtf8(split.name), c.name) << c.cell;
  }
}

TEST(AreaCode, PrefectureOfANameOrACode) {
  std::string_view rest;
  // Kept in a variable because rest points into these bytes and is read after the call.
  const std::string date = Utf8ToSjis("北海道伊達市");
  EXPECT_EQ(data::LeadingPrefecture(date, &rest), 1);
  EXPECT_EQ(platform::SjisToUtf8(std::string(rest)), "伊達市");
  EXPECT_EQ(data::LeadingPrefecture(Utf8ToSjis("北海道"), &rest), 0);  // nothing follows
  // The prefecture must stand there with its suffix: 京都市 begins with 京都, not with 京都府.
  EXPECT_EQ(data::LeadingPrefecture(Utf8ToSjis("京都市"), &rest), 0);
  EXPECT_EQ(data::PrefectureOfName(Utf8ToSjis("東京都")), 13);
  EXPECT_EQ(data::PrefectureOfName(Utf8ToSjis("東京")), 13);
  // 東京 passes as 東京都 without its suffix, but 北海 is no short form of 北海道.
  EXPECT_EQ(data::PrefectureOfName(Utf8ToSjis("北海")), 0);
  EXPECT_EQ(data::PrefectureOfAreaCode("07213"), 7);
  EXPECT_EQ(data::PrefectureOfAreaCode("48001"), 0);
}
