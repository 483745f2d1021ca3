#pragma once
// The outlines of each area as SVG path data, in the device coordinates of a picture drawn at
// `scale` (origin 0, 0): the rings the base map walk draws, one path per area, so that
// a web page can tell which area lies under the pointer without drawing the map again.
#include <string>
#include <vector>

#include "core/workspace.h"
#include "map/drawing_resources.h"

namespace map {

// Element a - 1 holds area a's rings ("M x y l dx dy ... z" per ring), or "" for an area
// with no ring. As many elements as the loaded map has areas.
std::vector<std::string> AreaOutlinePaths(const core::Workspace& ws, const DrawingResources& res, double scale);

// On a circle graph, element t - 1 holds the circle of data row t as path data, or "" for a
// row without a circle; empty for the other map kinds.
std::vector<std::string> AreaCirclePaths(const core::Workspace& ws, double scale);

}  // namespace map
