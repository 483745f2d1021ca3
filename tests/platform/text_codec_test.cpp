/*
 * Checks the conversion between UTF-8 and code page 932 in both directions, with exact bytes for
 * common characters and a round trip for the extended ones. Whatever cannot be converted becomes
 * "?" and the text around it survives.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

using platform::SjisToUtf8;
using platform::Utf8ToSjis;

TEST(TextCodec, KnownCharactersMapToCodePage932) {
  struct Case {
    const char* utf8;
    const char* sjis;
  } cases[] = {
      {"東京都", "\x93\x8C\x8B\x9E\x93\x73"},
      {"ＭＳ 明朝", "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9"},
      {"～", "\x81\x60"},
      {"a\\b~", "a\\b~"},  // 5C and 7E stay backslash and tilde
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToSjis(c.utf8), c.sjis) << c.utf8;
    EXPECT_EQ(SjisToUtf8(c.sjis), c.utf8) << c.utf8;
  }
}

TEST(TextCodec, ExtendedCharactersRoundTrip) {
  for (const char* s : {"①", "㈱", "髙", "ｼｱﾝ"}) EXPECT_EQ(SjisToUtf8(Utf8ToSjis(s)), s) << s;
}

TEST(TextCodec, UnmappableBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToSjis("a😀b"), "a?b");
  EXPECT_EQ(SjisToUtf8(std::string("a\x81", 2)), "a?");        // cut-off double-byte character
  // The explicit length sets the bytes handed over, and the valid "x" after the bad byte must be
  // kept.
  EXPECT_EQ(SjisToUtf8(std::string("\xA0x", 2)), "?x");        // byte with no meaning
  EXPECT_EQ(Utf8ToSjis(std::string("\xE6\x9D", 2)), "?");     // cut-off UTF-8 sequence
}
