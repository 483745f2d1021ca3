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

  // min(best, distance from p to the nearest edge); best may be infinity. *nearest, when
  // given, is tried first (an edge index from an earlier call, e.g. for a point close by, or
  // -1) and gets the index of the edge that gave the result (unchanged when none was nearer).
  double Nearest(const Pt& p, double best, int* nearest = nullptr) const;
  // The same for four points at once, each with its own bound and hint: one walk down the
  // tree serves points close together, e.g. the four quarters of a cell.
  void Nearest4(const Pt (&p)[4], double (&best)[4], int (&nearest)[4]) const;
  // Whether p lies inside the ring by the even-odd rule (the crossings of a ray towards +x).
  bool Encloses(const Pt& p) const;

 private:
  // Edge i runs from point i back to point i - 1, as a walk meets them. Held as reals, which
  // every test compares with a real point: map units are exact as reals, and so are their
  // differences, so every result is that of the integer points to the last bit.
  struct Edge {
    Pt a, b;
  };
  struct Bounds {
    double minX, minY, maxX, maxY;
  };
  bool Visit(const Pt& p, std::size_t edge, double* best) const;

  std::vector<Edge> edges_;
  // Every level's boxes, the leaves (one per run of kLeaf edges) first, each further level one
  // per pair below it, the root last; levelStart_[l] is where level l begins.
  std::vector<Bounds> nodes_;
  std::vector<std::uint32_t> levelStart_;
};

}  // namespace convert::gis
