#pragma once
// The label position of a polygon: the point of the drawn polygon farthest from its outline
// (and from its holes), found by refining a grid of cells, then moved to whole map units.
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

// Signed distance of p to the polygon's rings: positive inside the outer ring and outside
// every hole, negative elsewhere.
double SignedDistance(const Pt& p, const MapRing& outer, const std::vector<MapRing>& holes);

// A whole-unit point inside the polygon, as far from its outline as can be found; the outer
// ring must have three distinct points. *distance, when given, gets the point's
// SignedDistance.
MapPt LabelPoint(const MapRing& outer, const std::vector<MapRing>& holes, double* distance = nullptr);

}  // namespace convert::gis
