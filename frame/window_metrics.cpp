/*
 * Derives layout sizes from caption and font heights in integer arithmetic.
 */
#include "frame/window_metrics.h"

#include <cstdlib>

namespace frame {

WindowMetrics ComputeWindowMetrics(int captionHeight, int panelFontHeight) {
  WindowMetrics m;
  m.CaptionHeight = captionHeight;
  m.FontHeight = std::abs(panelFontHeight);
  // Rounds up: a font height of -13 gives width 7 and rows of 19.
  m.CharWidth = (m.FontHeight + 1) / 2;
  m.RowHeight = m.FontHeight * 15 / 10;
  return m;
}

int DataWindowWidth(int itemLength, int charWidth, int frameWidth, int vScrollWidth) {
  // Arguments 10, 7, 4 and 16 give 204.
  return (itemLength + 15) * charWidth + 5 + 2 * frameWidth + vScrollWidth;
}

}  // namespace frame
