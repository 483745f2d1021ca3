// Value cells of statistics tables: separators, widths, negative triangles and the markers of
// missing figures.
#include <gtest/gtest.h>

#include "data/table_value.h"
#include "platform/text_codec.h"

using data::CellValueKind;

// Runs cells through ReadCellValue and compares the kind and the text it hands back. Cells go in
// as Shift_JIS and the text is turned back to UTF-8 for the comparison. In these cases a number
// comes out in plain ASCII without separators, an empty cell or a marker gives empty text, and
// anything else keeps its own text. The loops after the table check the rounded flag, which the
// table itself does not cover.
TEST(TableValue, ReadsTheFormsOfficialTablesWrite) {
  struct Case {
    const char* cell;
    CellValueKind kind;
    const char* text;
  } cases[] = {
      {"1234567", CellValueKind::Number, "1234567"},
      {"1,234,567", CellValueKind::Number, "1234567"},
      {"１，２３４，５６７", CellValueKind::Number, "1234567"},
      {" 12.50 ", CellValueKind::Number, "12.50"},
      {"-1,234.5", CellValueKind::Number, "-1234.5"},
      {"△1,234", CellValueKind::Number, "-1234"},
      {"▲０．５", CellValueKind::Number, "-0.5"},
      // Exponents written out; what does not fit loses trailing zeros, then is rounded.
      {"1.5e3", CellValueKind::Number, "1500"},
      {"1.5E+06", CellValueKind::Number, "1500000"},
      {"2.5E-3", CellValueKind::Number, "0.0025"},
      {"1091.000000000000000", CellValueKind::Number, "1091"},
      {"123456.7890123", CellValueKind::Number, "123456.789"},
      {"-0.123456789012", CellValueKind::Number, "-0.12345679"},
      {"99999999999.6", CellValueKind::Number, "1E+11"},
      {"123456789012", CellValueKind::Number, "1.23457E+11"},
      {"0.00000000001234", CellValueKind::Number, "1.234E-11"},
      {"1E+400", CellValueKind::Number, "1E+400"},
      {"", CellValueKind::Empty, ""},
      {"　", CellValueKind::Empty, ""},
      {"-", CellValueKind::Marker, ""},
      {"－", CellValueKind::Marker, ""},
      {"…", CellValueKind::Marker, ""},
      {"x", CellValueKind::Marker, ""},
      {"X", CellValueKind::Marker, ""},
      {"Ｘ", CellValueKind::Marker, ""},
      {"***", CellValueKind::Marker, ""},
      {"＊＊＊", CellValueKind::Marker, ""},
      {"12,34", CellValueKind::NotANumber, "12,34"},
      {"1,2345", CellValueKind::NotANumber, "1,2345"},
      {",123", CellValueKind::NotANumber, ",123"},
      {"1,234,", CellValueKind::NotANumber, "1,234,"},
      {"abc", CellValueKind::NotANumber, "abc"},
      {"12人", CellValueKind::NotANumber, "12人"},
      {"inf", CellValueKind::NotANumber, "inf"},
  };
  for (const Case& c : cases) {
    data::CellValue v = data::ReadCellValue(platform::Utf8ToSjis(c.cell));
    EXPECT_EQ(v.kind, c.kind) << c.cell;
    EXPECT_EQ(platform::SjisToUtf8(v.text), c.text) << c.cell;
    // Sign, point and exponent count towards the 11 bytes: -0.123456789012 keeps eight decimals,
    // as -0.12345679.
    EXPECT_LE(v.text.size(), 11u) << c.cell;
  }
  // Only a change of value counts as rounding.
  for (const char* same : {"1091.000000000000000", "1.5E+06", "12.50"}) EXPECT_FALSE(data::ReadCellValue(same).rounded) << same;
  // 123456.7890123 loses its last digits, and 1.23457E+11 lies 210988 above 123456789012. Dropped
  // zeros or a written-out exponent, as in the loop before, change nothing.
  for (const char* changed : {"123456.7890123", "123456789012"}) EXPECT_TRUE(data::ReadCellValue(changed).rounded) << changed;
}
