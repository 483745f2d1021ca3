#pragma once
// Where the legend goes when no position is given: the corner of the map with the least land
// in it and no inset frame.
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

// The top-left point of a box of about 28 % x 30 % of the map in its emptiest corner.
MapPt LegendCorner(int width, int height, int margin, const std::vector<const MapRing*>& polygons,
                   const std::vector<Box>& insetFrames);

}  // namespace convert::gis
