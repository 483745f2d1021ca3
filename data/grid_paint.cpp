/*
 * Translates the table at a given scroll position into text and line items for one screen band.
 * Row 0 is the title label and areas follow from row 1, with the same row and column arithmetic as
 * DataGrid, so the edit fields sit on the painted text.
 */
#include "data/grid_paint.h"

#include "core/text_utils.h"
#include "platform/text_codec.h"

namespace data {

std::string ShownAreaName(const std::string& name, int itemLength) {
  // A negative length would become a huge size after the cast and cut nothing, so it counts as 0.
  return core::CutBytes(name, static_cast<std::size_t>(itemLength < 0 ? 0 : itemLength));
}

std::vector<GridPaintItem> PaintGrid(const core::Workspace& ws, const GridMetrics& m, int position, int top,
                                     int bottom) {
  std::vector<GridPaintItem> items;
  int d = m.RowHeight - m.FontHeight;
  auto visible = [&](int y) { return y + m.FontHeight > top && y < bottom; };
  if (visible(d - position)) {
    items.push_back({GridPaintItem::Text, 5, d - position, 0, 0, platform::Utf8ToSjis("タイトル：")});
  }
  int valueColumn = (ws.ItemLength + 1) * m.CharWidth + 5;
  // Only the rows in the band: a table of 3440 areas is painted in a few dozen calls.
  int first = (top + position - d - m.FontHeight) / m.RowHeight;
  // The estimate may start a row early, which the visible test below skips; row 0 is the title.
  if (first < 1) first = 1;
  for (int i = first; i <= ws.AreaCount; ++i) {
    int y = m.RowHeight * i + d - position;
    if (y >= bottom) break;
    if (!visible(y)) continue;
    std::string name = ShownAreaName(ws.AreaName[i], ws.ItemLength);
    items.push_back({GridPaintItem::Text, 5, y, 0, 0, name});
    int length = static_cast<int>(name.size());
    // Each byte takes one CharWidth. A 4-byte name in a 10-byte column with width 6 gets a line
    // from x 31 to 67.
    if (length < ws.ItemLength) {
      int lineY = y + m.FontHeight - 3;
      items.push_back({GridPaintItem::Line, length * m.CharWidth + 7, lineY, ws.ItemLength * m.CharWidth + 7, lineY, {}});
    }
    // The blanks overwrite what a longer earlier value left.
    items.push_back({GridPaintItem::Text, valueColumn, y, 0, 0, ws.ValueText[i] + std::string(10, ' ')});
  }
  return items;
}

}  // namespace data
