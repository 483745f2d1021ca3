#pragma once
// Simplification that keeps shared borders shared. Rings are cut into arcs at the points where
// more than two edges meet; each arc is simplified once and rounded once, and every ring that
// runs along it gets that same line, so neighbours keep meeting without gaps or slivers.
#include <deque>
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

class SharedLines {
 public:
  // A vertex of the map: the same id wherever rings share that point.
  int AddVertex(const Pt& p);
  int VertexCount() const { return static_cast<int>(vertices_.size()); }

  // A closed ring given by vertex ids (a closing repeat is allowed); returns its index, or -1
  // when it has fewer than three distinct points.
  int AddRing(std::vector<int> ids);

  // Every ring added, simplified with the tolerance (Douglas-Peucker, in map units) and
  // rounded to whole map units; rings that no longer enclose anything come back with fewer
  // than three distinct points. The lines are used up: what they held is given back as soon
  // as it has served, so a large map's vertices and the simplified rings are never all held
  // at once.
  std::vector<MapRing> Simplify(double tolerance) &&;

 private:
  std::deque<Pt> vertices_;  // in small blocks, as in VertexIndex
  std::vector<std::vector<int>> rings_;
};

// Douglas-Peucker over points[first..last], keeping both ends; marks kept points.
void MarkKept(const std::vector<Pt>& points, std::size_t first, std::size_t last, double tolerance,
              std::vector<char>* keep);

}  // namespace convert::gis
