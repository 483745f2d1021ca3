/*
 * Answers nearest-edge and inside tests on a ring by walking down a tree of bounding boxes and
 * passing over those that cannot matter. The constructor builds the edges and boxes once, and the
 * queries only read them. A query starts at the root, the last node, keeps the nodes still to open
 * on its own stack, and tests single edges at level 0. Stacked node numbers count from the start
 * of their level, so child and edge positions are computed, not stored.
 */
#include "convert/gis/edge_tree.h"

#include <algorithm>
#include <cmath>

namespace convert::gis {

namespace {

// Edges per leaf: leaf k covers edges 8k to 8k + 7, the last leaf possibly fewer.
constexpr std::size_t kLeaf = 8;

// Squared distance from p to a box; 0 inside it.
inline double BoxDistanceSquared(const Pt& p, double minX, double minY, double maxX, double maxY) {
  const double dx = p.x < minX ? minX - p.x : p.x > maxX ? p.x - maxX : 0.0;
  const double dy = p.y < minY ? minY - p.y : p.y > maxY ? p.y - maxY : 0.0;
  return dx * dx + dy * dy;
}

// The reach that a box must be within to hold an edge nearer than `best`. The margin covers
// the rounding of the edge distances (a few units in the last place of coordinates below
// 2^15), so no edge whose computed distance could win is passed over.
double ReachSquared(double best) {
  // An infinite best stays infinite here, so no box is passed over until a first edge has been
  // found.
  const double reach = best * (1 + 1e-9) + 1e-7;
  return reach * reach;
}

}  // namespace

EdgeTree::EdgeTree(const MapRing& ring) {
  const std::size_t n = ring.size();
  edges_.reserve(n);
  // j trails i and starts at the last point, so edge 0 closes the ring: three points give the
  // edges 0-2, 1-0 and 2-1.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    edges_.push_back({{static_cast<double>(ring[i].x), static_cast<double>(ring[i].y)},
                      {static_cast<double>(ring[j].x), static_cast<double>(ring[j].y)}});
  }
  nodes_.reserve(2 * ((n + kLeaf - 1) / kLeaf) + 1);
  levelStart_.push_back(0);
  for (std::size_t first = 0; first < n; first += kLeaf) {
    const Pt& f = edges_[first].a;
    Bounds b{f.x, f.y, f.x, f.y};
    for (std::size_t i = first; i < std::min(n, first + kLeaf); ++i) {
      // Both ends must widen the box, since the far end of a leaf's first edge is a point of the
      // neighbouring run.
      for (const Pt& q : {edges_[i].a, edges_[i].b}) {
        b.minX = std::min(b.minX, q.x), b.maxX = std::max(b.maxX, q.x);
        b.minY = std::min(b.minY, q.y), b.maxY = std::max(b.maxY, q.y);
      }
    }
    nodes_.push_back(b);
  }
  // Pairs the boxes of the newest level until one is left; an odd last box moves up alone. For
  // example, 20 edges make leaves 0-2, then nodes 3-4, then root 5, with levelStart_ {0, 3, 5}. Up
  // to 8 edges leave a single leaf that is also the root.
  while (nodes_.size() - levelStart_.back() > 1) {
    const std::size_t from = levelStart_.back(), to = nodes_.size();
    levelStart_.push_back(static_cast<std::uint32_t>(to));
    for (std::size_t k = from; k < to; k += 2) {
      Bounds b = nodes_[k];
      if (k + 1 < to) {
        const Bounds o = nodes_[k + 1];
        b = {std::min(b.minX, o.minX), std::min(b.minY, o.minY), std::max(b.maxX, o.maxX), std::max(b.maxY, o.maxY)};
      }
      nodes_.push_back(b);
    }
  }
}

// Only a strictly smaller distance lowers *best, so of equally near edges the one tried first is
// kept.
inline bool EdgeTree::Visit(const Pt& p, std::size_t edge, double* best) const {
  const Offset e = SegmentOffset(p, edges_[edge].a, edges_[edge].b);
  if (!MayBeNearer(e, *best)) return false;
  const double d = e.Length();
  if (!(d < *best)) return false;
  *best = d;
  return true;
}

double EdgeTree::Nearest(const Pt& p, double best, int* nearest) const {
  int found = nearest ? *nearest : -1;
  // Trying the hint first tightens the bound before the walk, so more boxes drop out. An index
  // outside this tree is not tried, but is handed back unchanged if nothing is nearer.
  if (found >= 0 && static_cast<std::size_t>(found) < edges_.size()) Visit(p, static_cast<std::size_t>(found), &best);
  // Depth-first, the nearer child first; a node is opened only while it may hold a nearer edge.
  struct Open {
    std::uint32_t node;
    std::uint32_t level;
    double d2;
  };
  // A node is popped before its two children at most go on, so the stack grows by no more than one
  // entry per level; 1,000 leaves make only 11 levels.
  Open stack[2 * 64];
  std::size_t top = 0;
  const std::uint32_t rootLevel = static_cast<std::uint32_t>(levelStart_.size() - 1);
  const Bounds& r = nodes_.back();
  stack[top++] = {static_cast<std::uint32_t>(nodes_.size() - 1) - levelStart_[rootLevel], rootLevel,
                  BoxDistanceSquared(p, r.minX, r.minY, r.maxX, r.maxY)};
  double reach2 = ReachSquared(best);
  while (top > 0) {
    const Open open = stack[--top];
    // Checked again because best may have shrunk since this node was pushed.
    if (open.d2 > reach2) continue;
    if (open.level == 0) {
      const std::size_t first = open.node * kLeaf, last = std::min(edges_.size(), first + kLeaf);
      bool better = false;
      for (std::size_t i = first; i < last; ++i) {
        if (static_cast<int>(i) != found && Visit(p, i, &best)) found = static_cast<int>(i), better = true;
      }
      if (better) reach2 = ReachSquared(best);
      continue;
    }
    const std::uint32_t below = levelStart_[open.level - 1];
    // Children of node k are 2k and 2k + 1 of the level below, cut off where the next level
    // begins. With 3 leaves, node 1 of level 1 gets first = 2 and end = 3, a single child.
    const std::uint32_t first = below + 2 * open.node;
    const std::uint32_t end = std::min<std::uint32_t>(first + 2, levelStart_[open.level]);
    const Bounds& a = nodes_[first];
    const double da = BoxDistanceSquared(p, a.minX, a.minY, a.maxX, a.maxY);
    if (first + 1 < end) {
      const Bounds& b = nodes_[first + 1];
      const double db = BoxDistanceSquared(p, b.minX, b.minY, b.maxX, b.maxY);
      const Open oa{first - below, open.level - 1, da}, ob{first + 1 - below, open.level - 1, db};
      // The nearer child is pushed last and so popped first, which shrinks the reach before the
      // farther one is examined.
      if (da < db) {
        if (db <= reach2) stack[top++] = ob;
        if (da <= reach2) stack[top++] = oa;
      } else {
        if (da <= reach2) stack[top++] = oa;
        if (db <= reach2) stack[top++] = ob;
      }
    } else if (da <= reach2) {
      stack[top++] = {first - below, open.level - 1, da};
    }
  }
  if (nearest) *nearest = found;
  return best;
}

// Each point keeps its own bound, and a box is skipped only when it is out of reach for all four.
// Bounds are not tested again on popping, which can cost extra visits but changes no result.
void EdgeTree::Nearest4(const Pt (&p)[4], double (&best)[4], int (&nearest)[4]) const {
  double reach2[4];
  for (int k = 0; k < 4; ++k) {
    if (nearest[k] >= 0 && static_cast<std::size_t>(nearest[k]) < edges_.size()) {
      Visit(p[k], static_cast<std::size_t>(nearest[k]), &best[k]);
    }
    reach2[k] = ReachSquared(best[k]);
  }
  // A node is opened while it may hold an edge nearer to any of the points.
  auto within = [&](const Bounds& b) {
    bool any = false;
    for (int k = 0; k < 4; ++k) any = any || BoxDistanceSquared(p[k], b.minX, b.minY, b.maxX, b.maxY) <= reach2[k];
    return any;
  };
  struct Open {
    std::uint32_t node, level;
  };
  Open stack[2 * 64];
  std::size_t top = 0;
  const std::uint32_t rootLevel = static_cast<std::uint32_t>(levelStart_.size() - 1);
  if (within(nodes_.back())) {
    stack[top++] = {static_cast<std::uint32_t>(nodes_.size() - 1) - levelStart_[rootLevel], rootLevel};
  }
  // Keeps the starting hints, because nearest changes during the walk. The walk meets an edge at
  // most once, so the hint is the only edge that could be tried twice for a point.
  int hint[4];
  for (int k = 0; k < 4; ++k) hint[k] = nearest[k];
  while (top > 0) {
    const Open open = stack[--top];
    if (open.level == 0) {
      const std::size_t first = open.node * kLeaf, last = std::min(edges_.size(), first + kLeaf);
      for (std::size_t i = first; i < last; ++i) {
        for (int k = 0; k < 4; ++k) {
          if (static_cast<int>(i) != hint[k] && Visit(p[k], i, &best[k])) {
            nearest[k] = static_cast<int>(i);
            reach2[k] = ReachSquared(best[k]);
          }
        }
      }
      continue;
    }
    const std::uint32_t below = levelStart_[open.level - 1];
    const std::uint32_t first = below + 2 * open.node;
    const std::uint32_t end = std::min<std::uint32_t>(first + 2, levelStart_[open.level]);
    // Pushed from last to first, so the lower-numbered child is opened first.
    for (std::uint32_t c = end; c-- > first;) {
      if (within(nodes_[c])) stack[top++] = {c - below, open.level - 1};
    }
  }
}

bool EdgeTree::Encloses(const Pt& p) const {
  // An edge can cross the ray only when p.y lies within its rows, and only right of p: the
  // crossing's x, rounded, stays within far less than 1e-6 of the edge's own span.
  auto mayCross = [&](const Bounds& b) { return b.minY <= p.y && p.y <= b.maxY && b.maxX >= p.x - 1e-6; };
  // Flipped at each crossing; only the parity counts, so the order in which leaves are opened does
  // not matter.
  bool inside = false;
  struct Open {
    std::uint32_t node, level;
  };
  Open stack[64];
  std::size_t top = 0;
  const std::uint32_t rootLevel = static_cast<std::uint32_t>(levelStart_.size() - 1);
  if (!mayCross(nodes_.back())) return false;
  stack[top++] = {static_cast<std::uint32_t>(nodes_.size() - 1) - levelStart_[rootLevel], rootLevel};
  while (top > 0) {
    const Open open = stack[--top];
    if (open.level == 0) {
      const std::size_t first = open.node * kLeaf, last = std::min(edges_.size(), first + kLeaf);
      for (std::size_t i = first; i < last; ++i) {
        const Pt& a = edges_[i].a;
        const Pt& b = edges_[i].b;
        // A point exactly at p.y counts as not above, so a ray through a corner where the outline
        // passes upward flips once, not twice. Level edges fail the first test, which also keeps
        // the division from meeting zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
          inside = !inside;
        }
      }
      continue;
    }
    const std::uint32_t below = levelStart_[open.level - 1];
    const std::uint32_t first = below + 2 * open.node;
    const std::uint32_t end = std::min<std::uint32_t>(first + 2, levelStart_[open.level]);
    for (std::uint32_t k = first; k < end; ++k) {
      if (mayCross(nodes_[k])) stack[top++] = {k - below, open.level - 1};
    }
  }
  return inside;
}

}  // namespace convert::gis
