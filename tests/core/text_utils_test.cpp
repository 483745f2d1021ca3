/*
 * Checks the string helpers by exact results: trimming and splitting fields, telling and cutting
 * double-byte characters, taking paths apart, parsing numbers and reading lines. Japanese literals
 * go through Utf8ToSjis first, because the helpers count and compare Shift-JIS bytes, where the
 * second byte of a character can equal an ASCII letter or a backslash. Bad input is expected to
 * give a plain value, such as 0 or an empty string, and not an error.
 */
#include "core/text_utils.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

using namespace core;

// "  word ;note" loses the part from ";" on, then the blanks and tabs at both ends; the blank
// inside "a b" stays.
TEST(TrimField, CutsCommentAndBlanks) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"  word ;note", "word"}, {";all comment", ""}, {"\t", ""}, {" ", ""},
      {"\t a b \t", "a b"},     {"x", "x"},           {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimmedField(c.in), c.out) << "[" << c.in << "]";
}

TEST(SplitAt, SplitsAtFirstOccurrenceOnly) {
  EXPECT_EQ(SplitAt("a=b=c", '='), std::make_pair(std::string("a"), std::string("b=c")));
  // Without the separator the whole text is the first half and the second is empty, so the result
  // alone does not tell a missing separator from an empty right side.
  EXPECT_EQ(SplitAt("abc", '='), std::make_pair(std::string("abc"), std::string()));
  EXPECT_EQ(SplitAt("=", '='), std::make_pair(std::string(), std::string()));
}

TEST(IsDoubleByte, TellsLeadAndTrailBytes) {
  std::string kanjiThenLetter = platform::Utf8ToSjis("東") + "a";
  // Positions count from 1. The answer is 1 for a lead byte, 2 for a trail byte, 0 for a single
  // byte and -1 outside the text; 東a has 3 bytes, so 0 and 4 are outside.
  EXPECT_EQ(IsDoubleByte(kanjiThenLetter, 1), 1);
  EXPECT_EQ(IsDoubleByte(kanjiThenLetter, 2), 2);
  EXPECT_EQ(IsDoubleByte(kanjiThenLetter, 3), 0);
  EXPECT_EQ(IsDoubleByte(kanjiThenLetter, 0), -1);
  EXPECT_EQ(IsDoubleByte(kanjiThenLetter, 4), -1);
  // Two lead-range bytes form one character, so the letter after them is single-byte.
  EXPECT_EQ(IsDoubleByte("\x81\x81z", 3), 0);
  // Byte 2 is 81h, a lead-range value, yet it is a trail byte. The byte's value cannot decide
  // this; what stands before it must be taken into account.
  EXPECT_EQ(IsDoubleByte("\x81\x81z", 2), 2);
}

TEST(CutBytes, NeverSplitsADoubleByteCharacter) {
  std::string name = platform::Utf8ToSjis("鹿児島県鹿児島郡十島村");  // 22 bytes
  EXPECT_EQ(CutBytes(name, 18), platform::Utf8ToSjis("鹿児島県鹿児島郡十"));
  std::string odd = "a" + platform::Utf8ToSjis("東京都");  // 7 bytes, a double-byte char at 6-7
  // Byte 6 is the lead byte of 都, so the cut falls back to 5 bytes: "a" and two characters.
  EXPECT_EQ(CutBytes(odd, 6), "a" + platform::Utf8ToSjis("東京"));
  EXPECT_EQ(CutBytes("abc", 18), "abc");
}

TEST(SjisUpper, LeavesDoubleByteCharactersAlone) {
  using platform::Utf8ToSjis;
  EXPECT_EQ(SjisUpper(Utf8ToSjis(".dデータx")), Utf8ToSjis(".Dデータ") + "X");  // デ is 83 66
  // AsciiUpper works byte by byte: 66h, the trail byte of デ, becomes 46h, and 83 46 is ェ. Text
  // that may hold double-byte characters needs SjisUpper.
  EXPECT_EQ(AsciiUpper(Utf8ToSjis("デ")), Utf8ToSjis("ェ"));                   // every byte a-z
  EXPECT_EQ(SjisUpper(std::string("a\x83")), std::string("A\x83"));            // a lone lead byte at the end
}

TEST(SplitPath, SplitsFolderNameAndExtensionWithoutCutting) {
  PathParts p = SplitPath("/maps/kanto/KANTOCHIHOU.IDT");
  EXPECT_EQ(p.folder, "/maps/kanto/");
  EXPECT_EQ(p.name, "KANTOCHIHOU");
  EXPECT_EQ(p.extension, ".IDT");
  p = SplitPath("C:\\MAPS\\KANTO");
  EXPECT_EQ(p.folder, "C:\\MAPS\\");
  EXPECT_EQ(p.name, "KANTO");
  EXPECT_EQ(p.extension, "");
  p = SplitPath("a.b.c");
  // The extension starts at the first dot of the name, not at the last.
  EXPECT_EQ(p.name, "a");
  EXPECT_EQ(p.extension, ".b.c");
  // The second byte of "十" and "表" is the byte of a backslash.
  p = SplitPath(platform::Utf8ToSjis("C:\\地図\\十勝表.IDT"));
  EXPECT_EQ(p.folder, platform::Utf8ToSjis("C:\\地図\\"));
  EXPECT_EQ(p.name, platform::Utf8ToSjis("十勝表"));
}

TEST(SplitPath, SecondByteLikeABackslashIsNoSeparator) {
  // 十 and 表 end in the byte of "\" (8F 5C, 95 5C).
  using platform::Utf8ToSjis;
  PathParts p = SplitPath(Utf8ToSjis("C:\\MAPS\\十勝.IDT"));
  EXPECT_EQ(p.folder, "C:\\MAPS\\");
  EXPECT_EQ(p.name, Utf8ToSjis("十勝"));
  EXPECT_EQ(p.extension, ".IDT");
  p = SplitPath(Utf8ToSjis("表.DAT"));
  EXPECT_EQ(p.folder, "");
  EXPECT_EQ(p.name, Utf8ToSjis("表"));
  p = SplitPath(Utf8ToSjis("/地図/表\\x.dat"));
  EXPECT_EQ(p.folder, Utf8ToSjis("/地図/表\\"));
  EXPECT_EQ(p.name, "x");
  EXPECT_FALSE(HasFolder(Utf8ToSjis("十勝.IDT")));
  EXPECT_TRUE(HasFolder(Utf8ToSjis("地図\\十勝.IDT")));
  EXPECT_TRUE(HasFolder("maps/a.IDT"));
}

TEST(ReadInteger, AcceptsOnlyLeadingBlanks) {
  struct Case {
    const char* in;
    int out;
  } cases[] = {{"12", 12}, {"  -7", -7}, {"+3", 3}, {"3 ", 0}, {"1a", 0}, {"", 0}, {"-", 0}, {"99999999999", 0},
                {"2147483647", 2147483647}, {"2147483648", 0}, {"-2147483648", -2147483647 - 1}};
  // Trailing blanks, other characters and overflow all give 0, the same as a real "0". The lowest
  // int is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  for (const auto& c : cases) EXPECT_EQ(ReadInteger(c.in), c.out) << "[" << c.in << "]";
  // Out of range here means the nearest limit, unlike ReadInteger, which gives 0.
  EXPECT_EQ(ReadInt16("40000"), 32767);
  EXPECT_EQ(ReadInt16("-40000"), -32768);
}

TEST(ReadReal, AcceptsDecimalFormsOnly) {
  EXPECT_EQ(ReadReal(" 1.5"), 1.5L);
  EXPECT_EQ(ReadReal("-2e3"), -2000.0L);
  EXPECT_EQ(ReadReal(".5"), 0.5L);
  // Hex, "inf" and "nan" are forms the C library's strtold accepts, so a plain call to it would
  // not pass here.
  for (const char* bad : {"1.5 ", "0x10", "inf", "nan", "1e", "abc", "."}) EXPECT_EQ(ReadReal(bad), 0.0L) << bad;
}

TEST(LineReader, SplitsCrLfAndLfAndCutsLongLines) {
  std::string text = "one\r\ntwo\nthree" + std::string("\r\n") + std::string(300, 'x') + "\nlast";
  LineReader r(text);
  std::string line;
  std::vector<std::string> got;
  while (r.Next(&line)) got.push_back(line);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0], "one");
  EXPECT_EQ(got[1], "two");
  EXPECT_EQ(got[2], "three");
  // The 45 bytes past the limit are dropped, not returned as a line of their own; "last" follows
  // directly.
  EXPECT_EQ(got[3], std::string(255, 'x'));
  EXPECT_EQ(got[4], "last");
}
