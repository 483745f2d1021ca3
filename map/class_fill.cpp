/*
 * Gives each class a brush: its colour as a solid brush, or its pattern from the brush table when
 * ClassColours returns no colours.
 */
#include "map/class_fill.h"

#include <algorithm>

#include "core/colour_ramps.h"
#include "map/legend.h"

namespace map {

std::array<platform::BrushSpec, 8> ClassBrushes(const core::Workspace& ws, const DrawingResources& res, int n) {
  std::array<platform::BrushSpec, 8> brushes{};
  // The array has eight places; an n of 0 still yields one brush.
  n = std::clamp(n, 1, 8);
  const std::vector<core::Colour> colours = core::ClassColours(ws.FillColours, n);
  for (int k = 0; k < n; ++k) {
    if (colours.empty()) {
      brushes[k] = res.BrushTable[ClassPattern(ws, n, k)];
    } else {
      brushes[k].kind = platform::BrushKind::Solid;
      brushes[k].colour = colours[k];
    }
  }
  return brushes;
}

}  // namespace map
