#pragma once
// The edges of a ring under a tree of bounding boxes over runs of consecutive edges, so that
// the distance from a point and the crossing test look at the edges near it only. Results are
// those of walking every edge, to the last bit.
#include <cstdint>
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

class EdgeTree {
 public:
  // The ring must have at least one point.
  explicit EdgeTree(const MapRing& ring);

  // min(best, distance from p to the nearest edge); best may be infinity.
  double Nearest(const Pt& p, double best) const;
  // Whether p lies inside the ring by the even-odd rule (the crossings of a ray towards +x).
  bool Encloses(const Pt& p) const;

 private:
  struct Edge {
    MapPt a, b;  // edge i runs from point i back to point i - 1, as a walk meets them
  };
  struct Bounds {
    std::int32_t minX, minY, maxX, maxY;
  };
  std::vector<Edge> edges_;
  // levels_[0] holds a box per run of kLeaf edges, each further level one per pair below it;
  // the last level is the root.
  std::vector<std::vector<Bounds>> levels_;
};

}  // namespace convert::gis
