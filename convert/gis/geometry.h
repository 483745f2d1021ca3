#pragma once
// Plain geometry of the importer: rings of real coordinates on the way in, integer map units
// on the way out.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace convert::gis {

struct Pt {
  double x = 0;
  double y = 0;
};
using Ring = std::vector<Pt>;  // without the closing repeat of the first point

struct Polygon {
  Ring outer;
  std::vector<Ring> holes;
};

struct MapPt {
  int x = 0;
  int y = 0;
  bool operator==(const MapPt& o) const { return x == o.x && y == o.y; }
  bool operator!=(const MapPt& o) const { return !(*this == o); }
};
using MapRing = std::vector<MapPt>;  // without the closing repeat

struct Box {
  double minX = 0, minY = 0, maxX = -1, maxY = -1;
  bool Empty() const { return maxX < minX || maxY < minY; }
  void Add(const Pt& p) {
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
  void Add(const Box& b);
  double Width() const { return Empty() ? 0 : maxX - minX; }
  double Height() const { return Empty() ? 0 : maxY - minY; }
  bool Contains(const Pt& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

Box BoundsOf(const Ring& ring);
Pt CenterOf(const Box& box);
// Signed area by the shoelace formula (the sign follows the ring's direction).
double SignedArea(const Ring& ring);
double SignedArea(const MapRing& ring);
// From the nearest point of a segment to p. Squared() is cheap and within a few units in the
// last place of Length() squared, so a search compares squares and takes the length (hypot,
// exact to the last bit) only where the answer may change: the result is that of comparing
// lengths throughout.
struct Offset {
  double x, y;
  double Squared() const { return x * x + y * y; }
  double Length() const { return std::hypot(x, y); }
};
// Whether the length of e may be below `best` (a length) or above `worst` (-1: none yet).
// Squares more than 1e-12 apart cannot swap the order of their lengths; below 1e-290 squares
// lose their precision, so there the length decides.
inline bool MayBeNearer(const Offset& e, double best) {
  const double b2 = best * best;
  return b2 < 1e-290 || e.Squared() <= b2 * (1 + 1e-12);
}
inline bool MayBeFarther(const Offset& e, double worst) {
  const double w2 = worst * worst;
  return worst < 0 || w2 < 1e-290 || e.Squared() >= w2 * (1 - 1e-12);
}

// Whether p lies inside the ring (of Pt or MapPt), by the crossings of a ray to the right.
template <typename R>
bool InsideRing(const Pt& p, const R& ring) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const auto& a = ring[i];
    const auto& b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / static_cast<double>(b.y - a.y) + a.x) in = !in;
  }
  return in;
}

template <typename A, typename B>
Offset SegmentOffset(const Pt& p, const A& a, const B& b) {
  const double ax = a.x, ay = a.y, dx = b.x - ax, dy = b.y - ay;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - ax) * dx + (p.y - ay) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return {p.x - (ax + t * dx), p.y - (ay + t * dy)};
}

}  // namespace convert::gis
