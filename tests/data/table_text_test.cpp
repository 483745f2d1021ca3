#include "data/table_text.h"

#include <gtest/gtest.h>

#include "data_test_support.h"

using namespace data;
using datatest::S;

TEST(TableText, ControlCharactersNeverReachTheTable) {
  const std::string a = S("あ");  // 82 A0
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {"Title\r\n", "Title"},
      {"\r\nTitle", "Title"},
      {"a\r\nb", "a b"},
      {"1\n2", "1 2"},  // never joined into another number
      {"a\tb\x01\x1f" "c", "a b c"},
      {std::string("x\0y", 3), "x y"},
      {"\x7f\xff", "\x7f\xff"},  // not control characters, kept as bytes
      {a + "\x82\r\n", a},       // a lead byte cut off from its second byte goes too
      {"\x82\n" + a, a},
      {std::string("\0\xfc ", 3), " "},  // nor does one before a blank, which trimming would cut off
      {"1\x82" "2", "12"},
      {a + a, a + a},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutControls(c.text), c.expected) << c.text;
}

TEST(TableText, LimitsAndTrimmingPerKindOfText) {
  std::string longTitle;
  for (int i = 0; i < 150; ++i) longTitle += S("あ");  // byte 255 is a lead byte
  EXPECT_EQ(TableTitle(longTitle), longTitle.substr(0, 254));
  EXPECT_EQ(TableTitle(" t\n"), " t");  // a title keeps its blanks
  EXPECT_EQ(TableValue(" 12 "), " 12 ");  // a file's value is kept as stored
  EXPECT_EQ(TableValue("1234567890" + S("あ")), "1234567890");
  EXPECT_EQ(TypedValue(" 12 \r\n"), "12");
  EXPECT_EQ(TypedValue("12 ;note\n"), "12");
}
