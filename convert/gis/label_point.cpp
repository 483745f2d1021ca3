#include "convert/gis/label_point.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <queue>

#include "convert/gis/edge_tree.h"

namespace convert::gis {

namespace {

// Even-odd crossing test and the distance to the ring's edges in one walk.
void Walk(const Pt& p, const MapRing& ring, bool* inside, double* distance) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const MapPt& a = ring[i];
    const MapPt& b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / static_cast<double>(b.y - a.y) + a.x) {
      *inside = !*inside;
    }
    const Offset e = SegmentOffset(p, a, b);
    if (MayBeNearer(e, *distance)) *distance = std::min(*distance, e.Length());
  }
}

struct Cell {
  Pt c;
  double half;
  double d;
  int edge;  // the outer ring's edge nearest to c, or -1
  double best() const { return d + half * std::sqrt(2.0); }
  bool operator<(const Cell& o) const { return best() < o.best(); }
};

}  // namespace

double SignedDistance(const Pt& p, const MapRing& outer, const std::vector<MapRing>& holes) {
  bool inOuter = false;
  double distance = std::numeric_limits<double>::infinity();
  Walk(p, outer, &inOuter, &distance);
  bool inHole = false;
  for (const MapRing& h : holes) {
    bool in = false;
    Walk(p, h, &in, &distance);
    inHole = inHole || in;
  }
  return (inOuter && !inHole) ? distance : -distance;
}

MapPt LabelPoint(const MapRing& outer, const std::vector<MapRing>& holes, double* distance) {
  Box box;
  for (const MapPt& p : outer) box.Add(Pt{static_cast<double>(p.x), static_cast<double>(p.y)});
  // The search asks for many distances: each from the edges near the point only.
  const EdgeTree outerEdges(outer);
  std::vector<EdgeTree> holeEdges;
  holeEdges.reserve(holes.size());
  for (const MapRing& h : holes) holeEdges.emplace_back(h);
  auto dist = [&](const Pt& p, int* edge) {
    double d = outerEdges.Nearest(p, std::numeric_limits<double>::infinity(), edge);
    bool inHole = false;
    for (const EdgeTree& h : holeEdges) {
      d = h.Nearest(p, d);
      inHole = inHole || h.Encloses(p);
    }
    return (outerEdges.Encloses(p) && !inHole) ? d : -d;
  };
  // The same near a cell `from` whose signed distance is known. The distance changes by no
  // more than the step, so the nearest edge lies within |from.d| + step (the margin is far
  // above the rounding of either), and while |from.d| exceeds the step no outline lies
  // between the two points: p is on from's side, which the crossing test would find as well,
  // since far from every edge it is exact. The edge nearest to `from` is tried first.
  auto distNear = [&](const Pt& p, const Cell& from, int* edge) {
    const double step = std::hypot(p.x - from.c.x, p.y - from.c.y);
    const double reach = (std::fabs(from.d) + step) * (1 + 1e-9) + 1e-6;
    *edge = from.edge;
    double d = outerEdges.Nearest(p, reach, edge);
    for (const EdgeTree& h : holeEdges) d = h.Nearest(p, d);
    assert(d < reach);
    if (std::fabs(from.d) - step > 1e-3) return from.d > 0 ? d : -d;
    bool inHole = false;
    for (const EdgeTree& h : holeEdges) inHole = inHole || h.Encloses(p);
    return (outerEdges.Encloses(p) && !inHole) ? d : -d;
  };
  // The same for the four quarters of a cell, in one walk down the outer ring's tree.
  auto distNear4 = [&](const Pt (&p)[4], const Cell& from, double (&d)[4], int (&edge)[4]) {
    double step[4];
    [[maybe_unused]] double reach[4];
    for (int k = 0; k < 4; ++k) {
      step[k] = std::hypot(p[k].x - from.c.x, p[k].y - from.c.y);
      reach[k] = d[k] = (std::fabs(from.d) + step[k]) * (1 + 1e-9) + 1e-6;
      edge[k] = from.edge;
    }
    outerEdges.Nearest4(p, d, edge);
    for (int k = 0; k < 4; ++k) {
      for (const EdgeTree& h : holeEdges) d[k] = h.Nearest(p[k], d[k]);
      assert(d[k] < reach[k]);
      if (std::fabs(from.d) - step[k] > 1e-3) {
        if (!(from.d > 0)) d[k] = -d[k];
        continue;
      }
      bool inHole = false;
      for (const EdgeTree& h : holeEdges) inHole = inHole || h.Encloses(p[k]);
      if (!(outerEdges.Encloses(p[k]) && !inHole)) d[k] = -d[k];
    }
  };
  auto cellAt = [&](const Pt& c, double half) {
    Cell cell{c, half, 0, -1};
    cell.d = dist(c, &cell.edge);
    return cell;
  };

  const double size = std::max(std::min(box.Width(), box.Height()), 1.0);
  double half = size / 2;
  std::priority_queue<Cell> queue;
  for (double x = box.minX; x < box.maxX + 1e-9; x += size) {
    for (double y = box.minY; y < box.maxY + 1e-9; y += size) {
      const Pt c{x + half, y + half};
      queue.push(cellAt(c, half));
    }
  }
  // Start from the centroid as well: for a compact shape it is already near the answer.
  double cx = 0, cy = 0, a2 = 0;
  for (std::size_t i = 0, n = outer.size(); i < n; ++i) {
    const MapPt& p = outer[i];
    const MapPt& q = outer[(i + 1) % n];
    const double f = static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    cx += (p.x + q.x) * f, cy += (p.y + q.y) * f, a2 += f;
  }
  Cell best = cellAt(CenterOf(box), 0);
  if (a2 != 0) {
    const Pt centroid{cx / (3 * a2), cy / (3 * a2)};
    const Cell c = cellAt(centroid, 0);
    if (c.d > best.d) best = c;
  }
  const double precision = 0.25;
  while (!queue.empty()) {
    Cell cell = queue.top();
    queue.pop();
    if (cell.d > best.d) best = cell;
    if (cell.best() - best.d <= precision) continue;
    const double h = cell.half / 2;
    const Pt c[4] = {{cell.c.x - h, cell.c.y - h}, {cell.c.x - h, cell.c.y + h}, {cell.c.x + h, cell.c.y - h},
                     {cell.c.x + h, cell.c.y + h}};
    double d[4];
    int edge[4];
    distNear4(c, cell, d, edge);
    for (int k = 0; k < 4; ++k) queue.push({c[k], h, d[k], edge[k]});
  }

  // Whole units: the best of the grid points around the real answer.
  MapPt result{static_cast<int>(std::lround(best.c.x)), static_cast<int>(std::lround(best.c.y))};
  int edge = -1;
  double resultDistance = distNear(Pt{static_cast<double>(result.x), static_cast<double>(result.y)}, best, &edge);
  const int bx = static_cast<int>(std::floor(best.c.x)), by = static_cast<int>(std::floor(best.c.y));
  for (int x = bx - 1; x <= bx + 2; ++x) {
    for (int y = by - 1; y <= by + 2; ++y) {
      const double d = distNear(Pt{static_cast<double>(x), static_cast<double>(y)}, best, &edge);
      if (d > resultDistance) resultDistance = d, result = {x, y};
    }
  }
  if (distance) *distance = resultDistance;
  return result;
}

}  // namespace convert::gis
