#pragma once
// Which parts of an area are filled when it has more than the map can fill: an area's
// islands far from its main part (and the parts moved into an inset frame) are to show the
// area's colour too, not only its largest pieces near each other.
#include <cstddef>
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

struct PartExtent {
  int frame;      // 0 the main map, 1.. the insets
  Box bounds;     // projected
  double size;    // projected area
};

// Parts lying closer than this share of their frame's larger side apart make one island group.
constexpr double kGroupGap = 0.01;

// The order in which parts (given largest first) take the polygons: each frame's largest
// part, then each island group's largest, then the rest, each of the three by size.
// frameExtents[f] is frame f's projected extent.
std::vector<std::size_t> FillingOrder(const std::vector<PartExtent>& parts, const std::vector<Box>& frameExtents);

}  // namespace convert::gis
