#include "convert/gis/edge_tree.h"

#include <algorithm>
#include <cmath>

namespace convert::gis {

namespace {

constexpr std::size_t kLeaf = 8;

// Squared distance from p to a box; 0 inside it.
double BoxDistanceSquared(const Pt& p, std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY) {
  const double dx = std::max({minX - p.x, p.x - maxX, 0.0});
  const double dy = std::max({minY - p.y, p.y - maxY, 0.0});
  return dx * dx + dy * dy;
}

// Whether a box at this squared distance may hold an edge nearer than `best`. The margin
// covers the rounding of the edge distances (a few units in the last place of coordinates
// below 2^15), so no edge whose computed distance could win is passed over.
bool MayHoldNearer(double boxDistanceSquared, double best) {
  const double reach = best * (1 + 1e-9) + 1e-7;
  return boxDistanceSquared <= reach * reach;
}

}  // namespace

EdgeTree::EdgeTree(const MapRing& ring) {
  const std::size_t n = ring.size();
  edges_.reserve(n);
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) edges_.push_back({ring[i], ring[j]});
  std::vector<Bounds> level;
  level.reserve((n + kLeaf - 1) / kLeaf);
  for (std::size_t first = 0; first < n; first += kLeaf) {
    Bounds b{edges_[first].a.x, edges_[first].a.y, edges_[first].a.x, edges_[first].a.y};
    for (std::size_t i = first; i < std::min(n, first + kLeaf); ++i) {
      for (const MapPt& q : {edges_[i].a, edges_[i].b}) {
        b.minX = std::min(b.minX, q.x), b.maxX = std::max(b.maxX, q.x);
        b.minY = std::min(b.minY, q.y), b.maxY = std::max(b.maxY, q.y);
      }
    }
    level.push_back(b);
  }
  levels_.push_back(std::move(level));
  while (levels_.back().size() > 1) {
    const std::vector<Bounds>& below = levels_.back();
    std::vector<Bounds> up((below.size() + 1) / 2);
    for (std::size_t k = 0; k < up.size(); ++k) {
      up[k] = below[2 * k];
      if (2 * k + 1 < below.size()) {
        const Bounds& o = below[2 * k + 1];
        up[k] = {std::min(up[k].minX, o.minX), std::min(up[k].minY, o.minY), std::max(up[k].maxX, o.maxX),
                 std::max(up[k].maxY, o.maxY)};
      }
    }
    levels_.push_back(std::move(up));
  }
}

double EdgeTree::Nearest(const Pt& p, double best) const {
  struct Node {
    std::size_t level, index;
    double d2;
  };
  // Depth-first, the nearer child first; a node is opened only while it may hold a nearer edge.
  Node stack[2 * 64];
  std::size_t top = 0;
  const std::size_t root = levels_.size() - 1;
  const Bounds& r = levels_[root][0];
  stack[top++] = {root, 0, BoxDistanceSquared(p, r.minX, r.minY, r.maxX, r.maxY)};
  while (top > 0) {
    const Node node = stack[--top];
    if (!MayHoldNearer(node.d2, best)) continue;
    if (node.level == 0) {
      const std::size_t first = node.index * kLeaf, last = std::min(edges_.size(), first + kLeaf);
      for (std::size_t i = first; i < last; ++i) {
        const Offset e = SegmentOffset(p, edges_[i].a, edges_[i].b);
        if (MayBeNearer(e, best)) best = std::min(best, e.Length());
      }
      continue;
    }
    const std::vector<Bounds>& below = levels_[node.level - 1];
    Node children[2];
    std::size_t count = 0;
    for (std::size_t k = 2 * node.index; k < std::min(below.size(), 2 * node.index + 2); ++k) {
      const Bounds& b = below[k];
      children[count++] = {node.level - 1, k, BoxDistanceSquared(p, b.minX, b.minY, b.maxX, b.maxY)};
    }
    if (count == 2 && children[0].d2 < children[1].d2) std::swap(children[0], children[1]);
    for (std::size_t k = 0; k < count; ++k) stack[top++] = children[k];
  }
  return best;
}

bool EdgeTree::Encloses(const Pt& p) const {
  // An edge can cross the ray only when p.y lies within its rows, and only right of p: the
  // crossing's x, rounded, stays within far less than 1e-6 of the edge's own span.
  auto mayCross = [&](const Bounds& b) { return b.minY <= p.y && p.y <= b.maxY && b.maxX >= p.x - 1e-6; };
  bool inside = false;
  std::size_t stack[64];
  std::size_t levelOf[64];
  std::size_t top = 0;
  const std::size_t root = levels_.size() - 1;
  if (!mayCross(levels_[root][0])) return false;
  stack[top] = 0, levelOf[top++] = root;
  while (top > 0) {
    --top;
    const std::size_t index = stack[top], level = levelOf[top];
    if (level == 0) {
      const std::size_t first = index * kLeaf, last = std::min(edges_.size(), first + kLeaf);
      for (std::size_t i = first; i < last; ++i) {
        const MapPt& a = edges_[i].a;
        const MapPt& b = edges_[i].b;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / static_cast<double>(b.y - a.y) + a.x) {
          inside = !inside;
        }
      }
      continue;
    }
    const std::vector<Bounds>& below = levels_[level - 1];
    for (std::size_t k = 2 * index; k < std::min(below.size(), 2 * index + 2); ++k) {
      if (mayCross(below[k])) stack[top] = k, levelOf[top++] = level - 1;
    }
  }
  return inside;
}

}  // namespace convert::gis
