#pragma once
// What the data window paints: the "タイトル：" label, then per area its name (cut to the
// name column), a leader line after a short name, and the value text. The window turns these
// items into drawing calls; tests read them directly.
#include <string>
#include <vector>

#include "core/workspace.h"
#include "data/grid_metrics.h"

namespace data {

struct GridPaintItem {
  enum Kind { Text, Line } kind = Text;
  int x = 0, y = 0;    // text: top-left of the text cell; line: start (screen coordinates)
  int x2 = 0, y2 = 0;  // line end
  std::string text;    // Shift-JIS, drawn opaque
};

// Rows whose cells meet the screen band [top, bottom) are painted, scrolled by position.
std::vector<GridPaintItem> PaintGrid(const core::Workspace& ws, const GridMetrics& m, int position, int top,
                                     int bottom);

// An area name as the name column shows it: at most itemLength bytes, no character split.
std::string ShownAreaName(const std::string& name, int itemLength);

}  // namespace data
