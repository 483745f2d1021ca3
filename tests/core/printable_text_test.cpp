#include "core/printable_text.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

using core::PrintableSjis;
using core::PrintableText;
using platform::Utf8ToSjis;

TEST(PrintableText, EscapesControlsAndBrokenBytesAndKeepsText) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"東京都 café 🗾 \\ ok", "東京都 café 🗾 \\ ok"},
      {"a\x1b[2Jb", "a\\x1b[2Jb"},
      {"\t\n\r", "\\t\\n\\r"},
      {std::string("x\0y", 3), "x\\x00y"},
      {"\x07\x7f", "\\x07\\x7f"},
      {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},         // C1 control CSI
      {"\xff\xfe", "\\xff\\xfe"},                   // not UTF-8
      {"\xc0\xaf", "\\xc0\\xaf"},                   // overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // surrogate
      {"\xe6\x9d", "\\xe6\\x9d"},                   // cut short
      {"\xe6\x9d" "a", "\\xe6\\x9da"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.in;
}

TEST(PrintableText, ShiftJisStaysShiftJis) {
  EXPECT_EQ(PrintableSjis(Utf8ToSjis("表示\x1b]0;x\x07")), Utf8ToSjis("表示\\x1b]0;x\\x07"));
  // Without a control the bytes are kept as they are, even when they do not decode.
  const std::string odd = Utf8ToSjis("十表") + "\x82";
  EXPECT_EQ(PrintableSjis(odd), odd);
}
