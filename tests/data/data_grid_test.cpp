/*
 * Checks how DataGrid moves one value field over a table of area values, with no real window. A
 * test sets the text and focus of a FakeSurface as a user would, calls a move, and then reads the
 * result from the workspace, the surface and the grid's scroll position. Moves store the old field
 * text first and then load the new row, so the tests look at both ends. PaintGrid and
 * RowIndicatorText are tested apart from the grid, by the items and text they return.
 */
#include "data/data_grid.h"

#include <gtest/gtest.h>

#include "data/grid_paint.h"
#include "data/row_indicator.h"
#include "data_test_support.h"

using namespace data;
using datatest::FakeSurface;
using datatest::S;

namespace {

// 12/6/18 metrics; a window of 100 pixels shows five whole rows.
struct GridFixture {
  // Row i gets the value i * 10, so a value found in the field tells which row was loaded: "300"
  // can only come from row 30.
  explicit GridFixture(int areas = 40, int clientHeight = 100) : grid(ws, GridMetrics::FromFontHeight(12, 20)) {
    ws.AreaCount = static_cast<std::int16_t>(areas);
    for (int i = 1; i <= areas; ++i) {
      ws.AreaName[i] = "a" + std::to_string(i);
      ws.ValueText[i] = std::to_string(i * 10);
    }
    grid.SetSurface(&surface);
    grid.Resize(300, clientHeight);
  }
  // The grid works on ws and surface, so both are declared before it: they are constructed earlier
  // and destroyed later than the grid.
  core::Workspace ws;
  FakeSurface surface;
  DataGrid grid;
};

}  // namespace

TEST(DataGrid, Geometry) {
  GridFixture f;
  EXPECT_EQ(f.grid.Metrics().CharWidth, 6);
  EXPECT_EQ(f.grid.Metrics().RowHeight, 18);
  // The title is row 0. Rows are 18 pixels apart and text starts 6 pixels into its row, so row 3
  // has its top at 3 * 18 + 6 = 60.
  EXPECT_EQ(f.grid.RowTop(0), 6);
  EXPECT_EQ(f.grid.RowTop(3), 60);
  for (int row : {0, 1, 2, 39}) {
    EXPECT_EQ(f.grid.RowAt(f.grid.RowTop(row)), row);
    // The text is 12 pixels high, so 11 below its top is the last text pixel and must still give
    // the same row.
    EXPECT_EQ(f.grid.RowAt(f.grid.RowTop(row) + 11), row);
  }
  EXPECT_EQ(f.grid.RowAt(0), 0);
  // 40 areas plus the title row make 41 rows.
  EXPECT_EQ(f.grid.DocumentHeight(), 41 * 18);
  EXPECT_EQ(f.grid.ValueColumn(), 9 * 6 + 5);
  EXPECT_EQ(f.grid.TitleFieldLeft(), 65);
  EXPECT_EQ(f.grid.TitleFieldScreenTop(), 3);
  EXPECT_EQ(f.grid.TitleFieldWidth(), 300 - 65 - 2);
  EXPECT_EQ(f.grid.ValueFieldScreenTop(), 24);
}

TEST(DataGrid, PaintCutsNamesAndDrawsLeaders) {
  core::Workspace ws;
  // Names are cut to 8 bytes of Shift-JIS, where a Japanese character takes two bytes. A cut may
  // not split a character.
  ws.ItemLength = 8;
  ws.AreaCount = 3;
  ws.AreaName[1] = S("北海道札幌市");  // 12 bytes: byte 8 ends a character
  ws.AreaName[2] = "A" + S("青森県弘前");  // byte 8 is a lead byte
  ws.AreaName[3] = "abcd";
  ws.ValueText[3] = "7";
  GridMetrics m = GridMetrics::FromFontHeight(12, 20);
  std::vector<GridPaintItem> items = PaintGrid(ws, m, 0, 0, 1000);
  ASSERT_EQ(items.size(), 1u + 3 * 2 + 2);  // label, three names and values, two leader lines
  EXPECT_EQ(items[0].text, S("タイトル："));
  EXPECT_EQ(items[0].y, 6);
  // Four characters fill the 8 bytes exactly, so this row gets no leader line and its value
  // follows directly as the next item.
  EXPECT_EQ(items[1].text, S("北海道札"));
  EXPECT_EQ(items[1].y, 24);
  // An empty value still yields an item of ten blanks, and the "7" below is followed by ten as
  // well.
  EXPECT_EQ(items[2].text, std::string(10, ' '));
  EXPECT_EQ(items[2].x, 59);
  // "A" and three characters make 7 bytes. The fourth would need bytes 8 and 9, so it is dropped
  // whole and a leader fills the one free cell.
  EXPECT_EQ(items[3].text, "A" + S("青森県"));
  const GridPaintItem& leader7 = items[4];
  EXPECT_EQ(leader7.kind, GridPaintItem::Line);
  EXPECT_EQ(leader7.x, 7 * 6 + 7);
  const GridPaintItem& leader4 = items[7];
  EXPECT_EQ(leader4.kind, GridPaintItem::Line);
  EXPECT_EQ(leader4.x, 4 * 6 + 7);
  // The leader runs from the end of the name to the end of the 8-cell name column: from 4 * 6 + 7
  // = 31 to 8 * 6 + 7 = 55.
  EXPECT_EQ(leader4.x2, 8 * 6 + 7);
  EXPECT_EQ(leader4.y, 60 + 12 - 3);
  EXPECT_EQ(items[8].text, "7" + std::string(10, ' '));

  // Scrolled, only the rows in the band are painted, at their screen places.
  ws.AreaCount = 3000;
  std::vector<GridPaintItem> band = PaintGrid(ws, m, 18 * 1000, 0, 100);
  ASSERT_FALSE(band.empty());
  EXPECT_LT(band.size(), 30u);
  // Row 1000 starts at 18000, just where the view starts, so its text is 6 pixels down on the
  // screen. Without the scroll offset it would be at 18006.
  EXPECT_EQ(band.front().y, 18 * 1000 + 6 - 18 * 1000);
}

TEST(DataGrid, StoringTrimsValuesAndSetsModifiedOnlyOnChange) {
  GridFixture f;
  f.surface.focus = FieldFocus::Value;
  // The value ends at the semicolon and loses its outer blanks, while the title further down keeps
  // its own.
  f.surface.value = "  12.5 ; estimate";
  f.grid.NextRow();
  EXPECT_EQ(f.ws.ValueText[1], "12.5");
  EXPECT_TRUE(f.ws.DataModified);
  EXPECT_EQ(f.grid.CurrentRow(), 2);
  EXPECT_EQ(f.surface.value, "20");

  // Cleared by hand, since the first store has set it and the next check would otherwise prove
  // nothing.
  f.ws.DataModified = false;
  f.surface.value = "20";  // retyping the stored value
  f.grid.NextRow();
  EXPECT_FALSE(f.ws.DataModified);

  f.surface.title = " untrimmed ";
  f.grid.StoreEditFields();
  EXPECT_EQ(f.ws.DataTitle, " untrimmed ");
  EXPECT_TRUE(f.ws.DataModified);

  f.surface.value = "123456789012345";
  f.grid.StoreEditFields();
  // Values are cut to 11 bytes when stored.
  EXPECT_EQ(f.ws.ValueText[3], "12345678901");

  // A line end pasted into a field never reaches the table.
  f.surface.title = "Title\r\n2020\n";
  f.surface.value = "12\n";
  f.grid.StoreEditFields();
  // A line end inside the text becomes one space, even when it is the pair CR LF, and one at the
  // end is dropped.
  EXPECT_EQ(f.ws.DataTitle, "Title 2020");
  EXPECT_EQ(f.ws.ValueText[3], "12");
}

TEST(DataGrid, KeyMovementAtTheEnds) {
  GridFixture f(3);
  f.grid.NextRow();  // neither field focused: nothing
  EXPECT_EQ(f.grid.CurrentRow(), 1);
  EXPECT_EQ(f.surface.indicator, "");

  f.surface.focus = FieldFocus::Value;
  f.grid.PrevRow();  // row 1 -> title
  EXPECT_EQ(f.surface.focus, FieldFocus::Title);
  EXPECT_EQ(f.surface.indicator, RowIndicatorText(0));
  f.grid.PrevRow();  // the title stays
  EXPECT_EQ(f.surface.focus, FieldFocus::Title);
  f.grid.NextRow();  // title -> row 1
  EXPECT_EQ(f.surface.focus, FieldFocus::Value);
  EXPECT_EQ(f.grid.CurrentRow(), 1);
  // From row 1 two steps reach row 3 and the third has nowhere to go.
  f.grid.NextRow();
  f.grid.NextRow();
  f.grid.NextRow();  // the last row stays
  EXPECT_EQ(f.grid.CurrentRow(), 3);
  EXPECT_EQ(f.surface.value, "30");

  // With no areas there is no row that could take the "x", so neither the moves nor the store may
  // touch the table.
  GridFixture empty(0);
  empty.surface.focus = FieldFocus::Value;
  empty.surface.value = "x";
  empty.grid.NextRow();
  empty.grid.PrevRow();
  EXPECT_EQ(empty.surface.indicator, "");
  empty.grid.StoreEditFields();
  EXPECT_FALSE(empty.ws.DataModified);
}

// Row r covers the pixels from 18 * r to 18 * r + 18 of the document. At position 27 row 1 (18 to
// 36) is cut at the top, and one row back gives 27 - 18 = 9. At position 0 row 5 (90 to 108)
// passes the window's lower edge at 100, so the grid scrolls to 18.
TEST(DataGrid, ScrollingWithHalfHiddenRows) {
  struct Case {
    const char* what;
    int position, row;
    bool up;
    int expectedPosition;
  };
  const Case cases[] = {
      {"Up onto the half-hidden top row shows it whole", 27, 2, true, 9},
      {"Down onto the half-hidden bottom row scrolls one row", 0, 4, false, 18},
      {"Down inside the window does not scroll", 0, 2, false, 0},
      {"Up onto a whole top row does not scroll", 18, 2, true, 18},
      {"Down from a row scrolled far out brings it to the top", 18 * 20, 2, false, 18 * 3},
      {"Up to the title from half-hidden scrolls to the top", 9, 1, true, 0},
  };
  for (const Case& c : cases) {
    GridFixture f;
    f.surface.focus = FieldFocus::Value;
    // Put the value field on the row, then scroll the bar by hand.
    f.grid.MouseDown(100, f.grid.RowTop(c.row) - f.grid.Position());
    f.grid.ScrollTo(c.position);
    // The expected result holds only for this exact start, so a position that was limited or
    // rounded has to stop the test here.
    ASSERT_EQ(f.grid.Position(), c.position) << c.what;
    if (c.up) {
      f.grid.PrevRow();
    } else {
      f.grid.NextRow();
    }
    EXPECT_EQ(f.grid.Position(), c.expectedPosition) << c.what;
    int row = c.up ? c.row - 1 : c.row + 1;
    // Going up from row 1 leads to the title, which is no value row, so only the scroll position
    // is checked there.
    if (row >= 1) {
      EXPECT_EQ(f.grid.CurrentRow(), row) << c.what;
    }
  }
}

TEST(DataGrid, MouseStoresAndMovesTheValueField) {
  GridFixture f;
  f.surface.focus = FieldFocus::Title;
  f.surface.title = "T";
  f.grid.ScrollTo(36);
  f.grid.MouseDown(10, f.grid.RowTop(5) - 36 + 2);  // in the name column of row 5
  EXPECT_EQ(f.ws.DataTitle, "T");
  EXPECT_EQ(f.grid.CurrentRow(), 5);
  EXPECT_EQ(f.surface.value, "50");
  // A click left of the value column puts the caret at 0; one inside it passes on its distance
  // from the column's left edge, 13 below.
  EXPECT_EQ(f.surface.caretX, 0);
  EXPECT_EQ(f.grid.ValueFieldScreenTop(), f.grid.RowTop(5) - 36);
  EXPECT_EQ(f.surface.indicator, RowIndicatorText(5));

  f.grid.MouseDown(f.grid.ValueColumn() + 13, f.grid.RowTop(6) - 36);
  EXPECT_EQ(f.surface.caretX, 13);

  f.surface.value = "9";
  f.grid.ScrollTo(0);
  // y = 2 lies above the title text, which starts at 6, but still counts as row 0. The "9" must be
  // stored in row 6 before the focus leaves it.
  f.grid.MouseDown(10, 2);  // the title row
  EXPECT_EQ(f.ws.ValueText[6], "9");
  EXPECT_EQ(f.surface.focus, FieldFocus::Title);

  GridFixture shortTable(2, 400);
  shortTable.surface.focus = FieldFocus::Value;
  shortTable.surface.value = "kept";
  // Two areas and the title end at 3 * 18 = 54, so y = 300 hits no row. The field stays on row 1
  // and no indicator is shown.
  shortTable.grid.MouseDown(10, 300);  // below the last row: only the store
  EXPECT_EQ(shortTable.ws.ValueText[1], "kept");
  EXPECT_EQ(shortTable.surface.indicator, "");
}

TEST(DataGrid, GoToRowScrollsTheHitIntoView) {
  GridFixture f;
  f.surface.focus = FieldFocus::Value;
  f.surface.value = "stored first";
  f.grid.GoToRow(30);
  EXPECT_EQ(f.ws.ValueText[1], "stored firs");
  EXPECT_EQ(f.grid.CurrentRow(), 30);
  // Coming from above, the hit becomes the last of the five whole rows: (30 - 4) * 18 = 468 puts
  // row 30 at 72 to 90 in the window. Coming from below, as with row 2 next, it becomes the top
  // row.
  EXPECT_EQ(f.grid.Position(), (30 - 4) * 18);
  EXPECT_EQ(f.surface.value, "300");
  f.grid.GoToRow(2);
  EXPECT_EQ(f.grid.Position(), 2 * 18);
}

TEST(DataGrid, ResetKeepsTheRowOfTheValueField) {
  GridFixture f;
  f.surface.focus = FieldFocus::Value;
  f.grid.GoToRow(30);
  f.grid.ResetView();
  EXPECT_EQ(f.grid.Position(), 0);
  EXPECT_EQ(f.grid.CurrentRow(), 30);
  // Row 30 no longer exists now, so the current row is limited to the last one, 10.
  f.ws.AreaCount = 10;  // a shorter map: the field comes back onto the table
  f.grid.ResetView();
  EXPECT_EQ(f.grid.CurrentRow(), 10);
}

// The text is nine bytes wide whatever the number. A wide blank takes two bytes, so a number of
// even length gets a narrow blank in front: for 12 that is 4 + 3 + 2 = 9. Row 0, the title, shows
// a blank in place of the digit.
TEST(RowIndicator, CentresTheNumberInNineCells) {
  const std::string W = S("　");
  EXPECT_EQ(RowIndicatorText(0), W + W + W + " " + W);
  EXPECT_EQ(RowIndicatorText(7), W + W + W + "7" + W);
  EXPECT_EQ(RowIndicatorText(12), W + W + " 12" + W);
  EXPECT_EQ(RowIndicatorText(1234), W + " 1234" + W);
  EXPECT_EQ(RowIndicatorText(3440).size(), 9u);
}

TEST(DataGrid, ValueTypedBeforeClickingIntoTheTitleIsKept) {
  GridFixture f;
  f.surface.focus = FieldFocus::Value;
  f.grid.GoToRow(5);
  f.surface.value = "77";
  f.surface.focus = FieldFocus::Title;  // the user clicked straight into the title field
  // The move starts from the title and goes to row 1, yet the value must go to row 5, the row the
  // value field stood on. The store therefore can't depend on which field has the focus.
  f.grid.NextRow();
  EXPECT_EQ(f.ws.ValueText[5], "77");
  EXPECT_EQ(f.grid.CurrentRow(), 1);
}
