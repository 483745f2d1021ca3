// Tables read from CSV and TSV bytes: encodings, quoting, separators and refused input.
#include <gtest/gtest.h>

#include "data/table_reader.h"
#include "data_test_support.h"
#include "platform/text_codec.h"

using data::ReadTable;
using data::TableEncoding;
using platform::Utf8ToSjis;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Builds the expected rows in Shift-JIS, the encoding in which the reader hands out cells whatever
// the input was.
Rows U(const std::vector<std::vector<const char*>>& utf8) {
  Rows rows;
  for (const auto& r : utf8) {
    rows.emplace_back();
    for (const char* c : r) rows.back().push_back(Utf8ToSjis(c));
  }
  return rows;
}

// The text with its byte-order mark; the census names need no surrogates.
std::string Utf16(const std::string& utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t u = c;
    // The lead byte tells the length, and its low bits go above six bits from each following byte.
    // 東 is E6 9D B1: 6 << 12, 1D << 6 and 31 give U+6771. The input must be well-formed UTF-8
    // without four-byte characters, because the following bytes are read unchecked.
    if (c >= 0xE0) u = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F), i += 3;
    else if (c >= 0xC0) u = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F), i += 2;
    else ++i;
    // One 16-bit unit becomes two bytes, so U+6771 is written 71 67 in little-endian order and 67
    // 71 in big-endian order.
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

}  // namespace

TEST(TableReader, ReadsEveryEncodingWithOrWithoutMarkIntoShiftJisCells) {
  // The quoted number holds the separator, so a reader that split before handling quotes would
  // give the second row four cells.
  const std::string utf8 = "都道府県,人口\r\n東京都,\"14,047,594\"\r\n";
  const Rows want = U({{"都道府県", "人口"}, {"東京都", "14,047,594"}});
  struct Case {
    const char* what;
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"UTF-8", utf8, true},
      {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8, true},
      {"Shift-JIS", Utf8ToSjis(utf8), false},
      {"UTF-16LE", Utf16(utf8, false), true},
      {"UTF-16BE", Utf16(utf8, true), true},
  };
  for (const Case& c : cases) {
    data::TableReadResult r = ReadTable(c.bytes);
    ASSERT_TRUE(r.ok) << c.what << ": " << r.message;
    EXPECT_EQ(r.table.rows, want) << c.what;
    // The flag is also set for UTF-16 input; only the Shift-JIS bytes leave it false.
    EXPECT_EQ(r.table.utf8, c.utf8) << c.what;
  }
  // Clipboard text is Shift-JIS already, even where its bytes happen to be valid UTF-8.
  const std::string sjisLikeUtf8 = "\xC3\xA9,1";
  // C3 A9 is é in UTF-8 but two half-width katakana in Shift-JIS. Naming the encoding turns off
  // the guess, so the bytes pass unchanged.
  EXPECT_EQ(ReadTable(sjisLikeUtf8, TableEncoding::Sjis).table.rows, (Rows{{"\xC3\xA9", "1"}}));
}

TEST(TableReader, QuotedCellsHoldSeparatorsQuotesAndLineBreaks) {
  // Inside quotes a doubled quote stands for one, and a CR LF is kept as text without starting a
  // new row. The line end after x closes the second row and adds no third.
  data::TableReadResult r = ReadTable("a,\"1,234\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",x\n");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.table.rows, (Rows{{"a", "1,234", "say \"hi\""}, {"two\r\nlines", "x"}}));
  // A quote inside an unquoted cell is an ordinary character.
  EXPECT_EQ(ReadTable("5\"6,7\n").table.rows, (Rows{{"5\"6", "7"}}));
}

TEST(TableReader, TabSeparatesWhenTheTextHoldsOne) {
  // One TAB outside quotes decides for the whole text, so the commas in the second line remain
  // part of the number.
  data::TableReadResult r = ReadTable("name\tvalue\nA\t1,234,567\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.table.separator, '\t');
  EXPECT_EQ(r.table.rows, (Rows{{"name", "value"}, {"A", "1,234,567"}}));
  // A TAB inside quotes does not make a CSV a TSV.
  EXPECT_EQ(ReadTable("\"a\tb\",c\n").table.separator, ',');
  // The doubled quotes do not end the cell, so this TAB still counts as quoted.
  EXPECT_EQ(ReadTable("\"say \"\"hi\"\"\tthere\",c\n").table.separator, ',');
}

TEST(TableReader, LineEndsAndRowsOfUnequalLength) {
  // CR LF, a lone CR and a lone LF each end a row, even when mixed in one text. The empty line
  // between e and f becomes a row with one empty cell.
  data::TableReadResult r = ReadTable("title\r\na,b,c\rd,e\n\nf\n\n\n");
  ASSERT_TRUE(r.ok);
  // Inner empty lines stay rows (table rows keep their numbers); trailing ones are dropped.
  EXPECT_EQ(r.table.rows, (Rows{{"title"}, {"a", "b", "c"}, {"d", "e"}, {""}, {"f"}}));
  // Columns() is the width of the longest row. Cell() takes the row and then the column, both from
  // 1, and gives an empty text for a place outside the table, so callers need not check short
  // rows.
  EXPECT_EQ(r.table.Columns(), 3u);
  EXPECT_EQ(r.table.Cell(1, 3), "");
  EXPECT_EQ(r.table.Cell(2, 3), "c");
  EXPECT_EQ(r.table.Cell(9, 1), "");
}

TEST(TableReader, RefusesWhatIsNoTableWithItsPosition) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
    std::size_t line, offset;
  } cases[] = {
      {"empty", "", "表が空です", 0, 0},
      {"only blanks", " \r\n,\r\n\r\n", "表が空です", 0, 0},
      {"binary", std::string("a,b\nc,\0d", 8), "表ではありません (2 行目に NUL があります)", 2, 6},
      {"UTF-16 with NUL", std::string("\xFF\xFE" "a\0\n\0\0\0", 8), "表ではありません (2 行目に NUL があります)", 2, 0},
      {"UTF-16 cut", "\xFF\xFE" "a", "UTF-16 の表が途中で切れています", 1, 0},
      {"UTF-16 lone surrogate", std::string("\xFF\xFE" "\x00\xD8" "a\0", 6), "UTF-16 の表に壊れた文字があります", 1, 0},
      {"unclosed quote", "a,b\nc,\"d\ne\n", "引用符 (\") が閉じていません (2 行目から)", 2, 4},
  };
  for (const Case& c : cases) {
    data::TableReadResult r = ReadTable(c.bytes);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
    EXPECT_EQ(r.line, c.line) << c.what;
    EXPECT_EQ(r.offset, c.offset) << c.what;
  }
}

TEST(TableReader, RefusesAHugeTableWithoutReadingItAll) {
  // One byte over the limit is enough. This text is already in memory, so its size can be named in
  // the message, unlike that of the file below.
  const std::string huge(data::MaxTableBytes + 1, 'a');
  data::TableReadResult r = ReadTable(huge);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "表が大きすぎます (16 MB)。読める表は 16 MB までです");
  // A 100 MB file (sparse: no disk needed) is refused after its first 16 MB.
  datatest::ScratchDir dir;
  const std::string path = dir.Path() + "huge.csv";
  {
    std::ofstream out(path, std::ios::binary);
    // Seeking past the end and writing one byte gives the file its length. The block then closes
    // the stream, so the byte is on disk before ReadTableFile opens the path.
    out.seekp(100 * 1024 * 1024);
    out << '\n';
  }
  r = data::ReadTableFile(path);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "表が大きすぎます。読める表は 16 MB までです");
  EXPECT_EQ(data::ReadTableFile(dir.Path()).message, "ファイルを開けません");  // a folder
}
