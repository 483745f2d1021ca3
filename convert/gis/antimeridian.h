#pragma once
// Longitude/latitude parts cut where the target projection wraps round: at the meridian
// opposite its central one, a part that crosses it would be drawn across the whole map.
#include <optional>
#include <string>
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

// The central meridian of a projection definition, or nothing when it has none (a geographic
// target, a definition without one). Never reaches the network.
std::optional<double> CentralMeridianOf(const std::string& target);

// Ring points in longitude that jump by more than 180 degrees from one to the next are taken
// as crossing the meridian ±180 and continued past it (177, -178 becomes 177, 182), as long as
// the ring comes back to where it began; then every part that crosses the meridian `cut` (or
// one 360 degrees from it) is split there into the pieces on its two sides, each kept a hair's
// breadth off the cut. Returns the parts that were split.
int CutAtMeridian(std::vector<Polygon>* parts, double cut);

}  // namespace convert::gis
