#pragma once
// The parts of one area made into as few as they can be: parts that touch or overlap become
// one, and the borders between them disappear.
#include <string>
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

struct DissolveResult {
  int merged = 0;     // parts that went into others
  bool failed = false;  // the geometry engine could not join some parts (they are left as they were)
};

// Parts that merge nothing are left exactly as they were, so a map without touching parts
// comes out as before. Needs the GIS library's geometry engine; without it nothing changes.
DissolveResult DissolveParts(std::vector<Polygon>* parts);

}  // namespace convert::gis
