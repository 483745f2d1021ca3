#pragma once
// The character metrics every window and dialog of the program is placed and laid out with.
namespace frame {

struct WindowMetrics {
  int CaptionHeight = 0;  // the system's caption height
  int FontHeight = 0;     // the tool-bar font's character height (sign removed)
  int CharWidth = 0;      // width of one half-width character
  int RowHeight = 0;      // height of one data-grid row
};

// panelFontHeight is the tool-bar font's height as a logical-font height (negative for a
// character height) or a positive pixel height.
WindowMetrics ComputeWindowMetrics(int captionHeight, int panelFontHeight);

// Width of the data window: the name column of itemLength half-width characters, the value
// column and leaders, the window frame on both sides and the vertical scroll bar.
int DataWindowWidth(int itemLength, int charWidth, int frameWidth, int vScrollWidth);

}  // namespace frame
