#pragma once
// Pixel metrics of the data grid and of dialog placement, computed once by the frame from
// the height of its tool-bar font.
namespace data {

struct GridMetrics {
  int FontHeight = 12;
  int CharWidth = 6;      // one half-width character
  int RowHeight = 18;     // one row of the grid
  int CaptionHeight = 20; // a window caption

  static GridMetrics FromFontHeight(int fontHeight, int captionHeight) {
    GridMetrics m;
    m.FontHeight = fontHeight < 0 ? -fontHeight : fontHeight;
    m.CharWidth = (m.FontHeight + 1) / 2;
    m.RowHeight = m.FontHeight * 15 / 10;
    m.CaptionHeight = captionHeight;
    return m;
  }
};

}  // namespace data
