#include "convert/gis/geometry.h"

#include <algorithm>
#include <set>
#include <utility>

namespace convert::gis {

void Box::Add(const Pt& p) {
  if (Empty()) {
    minX = maxX = p.x;
    minY = maxY = p.y;
    return;
  }
  minX = std::min(minX, p.x);
  maxX = std::max(maxX, p.x);
  minY = std::min(minY, p.y);
  maxY = std::max(maxY, p.y);
}

void Box::Add(const Box& b) {
  if (b.Empty()) return;
  Add(Pt{b.minX, b.minY});
  Add(Pt{b.maxX, b.maxY});
}

Box BoundsOf(const Ring& ring) {
  Box b;
  for (const Pt& p : ring) b.Add(p);
  return b;
}

Pt CenterOf(const Box& box) { return {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2}; }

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
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum / 2;
}

std::size_t DistinctPoints(const MapRing& ring) {
  std::set<std::pair<int, int>> seen;
  for (const MapPt& p : ring) seen.insert({p.x, p.y});
  return seen.size();
}

}  // namespace convert::gis
