#pragma once
// The fill of each choropleth class: the fill pattern of PatternOrder, or the class's colour
// of the colour fill setting (FillColours) as a solid brush, so every device draws the same.
#include <array>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "platform/device.h"

namespace map {

// Brushes of classes 0..n-1 (n of 1..8; further entries unused).
std::array<platform::BrushSpec, 8> ClassBrushes(const core::Workspace& ws, const DrawingResources& res, int n);

}  // namespace map
