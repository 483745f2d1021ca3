// The edge tree of the label search: its distances and crossing tests are those of walking
// every edge, to the last bit, wherever the point lies and whatever bound or hint it gets.
#include "convert/gis/edge_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "convert/gis/label_point.h"

using convert::gis::EdgeTree;
using convert::gis::MapPt;
using convert::gis::MapRing;
using convert::gis::Pt;
using convert::gis::SignedDistance;

namespace {

// A star of n points whose radius wanders, so that edges of every length and direction meet,
// with runs of repeated points and of points on one line.
MapRing WanderingRing(int n, std::mt19937* random) {
  std::uniform_int_distribution<int> radius(20, 400);
  MapRing ring;
  for (int i = 0; i < n; ++i) {
    const double a = 6.283185307179586 * i / n;
    const int r = radius(*random);
    ring.push_back({1000 + static_cast<int>(r * std::cos(a)), 1000 + static_cast<int>(r * std::sin(a))});
    if (i % 17 == 0) ring.push_back(ring.back());
  }
  return ring;
}

}  // namespace

TEST(EdgeTree, AgreesWithTheWalkOverEveryEdge) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> at(500, 1500);
  const double inf = std::numeric_limits<double>::infinity();
  for (int n : {1, 2, 3, 9, 64, 500}) {
    const MapRing ring = n == 1 ? MapRing{{5, 5}} : n == 2 ? MapRing{{5, 5}, {9, 5}} : WanderingRing(n, &random);
    const EdgeTree tree(ring);
    int hint = -1;
    for (int k = 0; k < 3000; ++k) {
      // Points anywhere, on grid points and on the ring's own vertices.
      Pt p{at(random), at(random)};
      if (k % 3 == 1) p = {std::round(p.x), std::round(p.y)};
      if (k % 7 == 2) p = {static_cast<double>(ring[k % ring.size()].x), static_cast<double>(ring[k % ring.size()].y)};
      const double walked = SignedDistance(p, ring, {});
      const double d = tree.Nearest(p, inf);
      ASSERT_EQ(d, std::fabs(walked)) << n << " " << p.x << "," << p.y;
      ASSERT_EQ(tree.Encloses(p), walked > 0 || (walked == 0 && !std::signbit(walked))) << n << " " << p.x << "," << p.y;
      // A bound above the distance and a hint from another point change nothing.
      ASSERT_EQ(tree.Nearest(p, d * 1.5 + 1, &hint), d);
      // A bound below it is what comes back.
      if (d > 1) {
        ASSERT_EQ(tree.Nearest(p, d / 2), d / 2);
      }
      // Four points at once, near p as the quarters of a cell, with bounds above and below.
      const double h = (k % 5 + 1) * 0.37;
      const Pt q[4] = {{p.x - h, p.y - h}, {p.x - h, p.y + h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}};
      double near[4];
      int hints[4];
      for (int j = 0; j < 4; ++j) {
        near[j] = j == 3 ? inf : tree.Nearest(q[j], inf) * (j == 2 ? 0.5 : 1.01) + (j == 2 ? 0 : 1e-6);
        hints[j] = j == 1 ? hint : -1;
      }
      const double bound2 = near[2];
      tree.Nearest4(q, near, hints);
      for (int j = 0; j < 4; ++j) {
        const double alone = tree.Nearest(q[j], inf);
        ASSERT_EQ(near[j], j == 2 ? std::min(alone, bound2) : alone) << n << " " << j;
      }
    }
  }
}
