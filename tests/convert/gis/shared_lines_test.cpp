#include "convert/gis/shared_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace convert::gis;

namespace {

bool Has(const MapRing& ring, MapPt p) { return std::find(ring.begin(), ring.end(), p) != ring.end(); }

// The points of a ring on the line x = 10, in order along y.
std::vector<MapPt> Border(MapRing ring) {
  ring.erase(std::remove_if(ring.begin(), ring.end(), [](const MapPt& p) { return p.x < 9 || p.x > 11; }), ring.end());
  std::sort(ring.begin(), ring.end(), [](const MapPt& a, const MapPt& b) { return a.y < b.y; });
  return ring;
}

// Two squares side by side that share a wavy border from (10, 0) down to (10, 20); the left
// one's outer side has a deep notch at (-5, 10).
struct TwoSquares {
  SharedLines lines;
  int left = -1, right = -1;
  TwoSquares(double wave) {
    std::vector<int> border;
    for (int i = 0; i <= 20; ++i) border.push_back(lines.AddVertex({i % 20 == 0 ? 10 : 10 + (i % 2 ? wave : -wave), static_cast<double>(i)}));
    const int a = lines.AddVertex({0, 0}), b = lines.AddVertex({0, 20}), notch = lines.AddVertex({-5, 10});
    const int c = lines.AddVertex({20, 0}), d = lines.AddVertex({20, 20});
    std::vector<int> leftRing{a};
    leftRing.insert(leftRing.end(), border.begin(), border.end());
    leftRing.insert(leftRing.end(), {b, notch});
    std::vector<int> rightRing(border.rbegin(), border.rend());
    rightRing.insert(rightRing.end(), {c, d});
    left = lines.AddRing(leftRing);
    right = lines.AddRing(rightRing);
  }
};

}  // namespace

TEST(SharedLines, NeighboursGetTheSameSimplifiedBorder) {
  for (double tolerance : {0.0, 1.0}) {
    TwoSquares squares(0.6);
    ASSERT_EQ(squares.left, 0);
    ASSERT_EQ(squares.right, 1);
    const std::vector<MapRing> rings = std::move(squares.lines).Simplify(tolerance);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(Border(rings[0]), Border(rings[1])) << tolerance;
    // Within the tolerance the wave goes; what lies farther off (the notch) stays.
    EXPECT_EQ(Border(rings[0]).size(), tolerance > 0 ? 2u : 21u) << tolerance;
    EXPECT_TRUE(Has(rings[0], {-5, 10})) << tolerance;
    EXPECT_TRUE(Has(rings[0], {10, 0}) && Has(rings[0], {10, 20}) && Has(rings[1], {10, 0})) << tolerance;
  }
}

TEST(SharedLines, RingsWithoutAnAreaAreRefusedOrComeBackEmpty) {
  SharedLines lines;
  const int a = lines.AddVertex({0, 0}), b = lines.AddVertex({5, 0}), c = lines.AddVertex({5, 5});
  EXPECT_EQ(lines.AddVertex({0, 0}), 3);  // ids are the caller's: the same point may be added again
  EXPECT_EQ(lines.AddRing({a, b, a}), -1);
  EXPECT_EQ(lines.AddRing({a, b, c, a}), 0);  // the closing repeat is allowed
  // A sliver that rounds onto one line of whole map units.
  const int d = lines.AddVertex({100, 100}), e = lines.AddVertex({110, 100.2}), f = lines.AddVertex({120, 100.1});
  EXPECT_EQ(lines.AddRing({d, e, f}), 1);
  const std::vector<MapRing> rings = std::move(lines).Simplify(1.0);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0].size(), 3u);
  std::vector<MapPt> sliver = rings[1];
  std::sort(sliver.begin(), sliver.end(), [](MapPt p, MapPt q) { return p.x < q.x; });
  sliver.erase(std::unique(sliver.begin(), sliver.end()), sliver.end());
  EXPECT_LT(sliver.size(), 3u);
}

TEST(SharedLines, DouglasPeuckerKeepsTheEndsAndWhatLiesBeyondTheTolerance) {
  const std::vector<Pt> line{{0, 0}, {1, 0.4}, {2, 3}, {3, 0.2}, {4, 0}};
  std::vector<char> keep(line.size(), 0);
  MarkKept(line, 0, line.size() - 1, 1.0, &keep);
  EXPECT_EQ(keep, (std::vector<char>{1, 0, 1, 0, 1}));
  std::vector<char> all(line.size(), 0);
  MarkKept(line, 0, line.size() - 1, 0.1, &all);
  EXPECT_EQ(all, (std::vector<char>{1, 1, 1, 1, 1}));
}
