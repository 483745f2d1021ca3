// Value cells of statistics tables: separators, widths, negative triangles and the markers of
// missing figures.
#include <gtest/gtest.h>

#include "data/table_value.h"
#include "platform/text_codec.h"

using data::CellValueKind;

// For a number, text is the cell cleaned up, not a number printed anew, so 12.50 keeps its last
// zero. Commas are dropped only between proper groups of three: 12,34 is refused because it could
// be a decimal comma as well as a slip. A triangle becomes a minus, while a dash alone marks a
// missing figure. A refused cell comes back as text for the message.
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
      {"1.5e3", CellValueKind::Number, "1.5e3"},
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
    // ReadCellValue works on Shift-JIS, so the cell is converted on the way in and its text back
    // for comparing.
    data::CellValue v = data::ReadCellValue(platform::Utf8ToSjis(c.cell));
    EXPECT_EQ(v.kind, c.kind) << c.cell;
    EXPECT_EQ(platform::SjisToUtf8(v.text), c.text) << c.cell;
  }
}
