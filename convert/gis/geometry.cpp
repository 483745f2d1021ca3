/*
 * Computes bounds, centres and signed areas, joining the last point of a ring to the first when
 * taking an area.
 */
#include "convert/gis/geometry.h"

#include <algorithm>

namespace convert::gis {

void Box::Add(const Box& b) {
  if (b.Empty()) return;
  Add(Pt{b.minX, b.minY});
  Add(Pt{b.maxX, b.maxY});
}

Box BoundsOf(const Ring& ring) {
  Box b;
  // An empty ring gives the default Box, as there is no first point to start from.
  if (ring.empty()) return b;
  b.minX = b.maxX = ring[0].x;
  b.minY = b.maxY = ring[0].y;
  for (const Pt& p : ring) {
    b.minX = std::min(b.minX, p.x);
    b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

Pt CenterOf(const Box& box) { return {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2}; }

// Shoelace sum: (0,0), (2,0), (2,1), (0,1) gives 4 / 2 = 2, and the reverse order gives -2.
double SignedArea(const Ring& ring) {
  double sum = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

double SignedArea(const MapRing& ring) {
  double sum = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const MapPt& a = ring[i];
    const MapPt& b = ring[(i + 1) % n];
    // Converted before multiplying, so the products are formed as reals.
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum / 2;
}

}  // namespace convert::gis
