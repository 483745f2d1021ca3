/*
 * Runs DissolveParts on small hand-made polygons and checks how many parts are left, their total
 * area and the merge count. The function edits the vector it is given, so each test passes a list
 * of its own and inspects that afterwards. The area is what tells a true union from a mere
 * regrouping.
 */
#include "convert/gis/dissolve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace convert::gis;

namespace {

Polygon Rect(double x0, double y0, double x1, double y1) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}}; }

// Absolute values make the sum independent of which way a ring winds.
double Area(const std::vector<Polygon>& parts) {
  double a = 0;
  for (const Polygon& p : parts) {
    a += std::fabs(SignedArea(p.outer));
    for (const Ring& h : p.holes) a -= std::fabs(SignedArea(h));
  }
  return a;
}

}  // namespace

TEST(DissolveParts, JoinsPartsThatTouchOrOverlapAndLeavesTheOthersAsTheyWere) {
  // Overlapping ground counts once: the corner case covers 4 + 4 - 1 = 7.
  const struct {
    const char* what;
    std::vector<Polygon> parts;
    std::size_t left;
    double area;
  } cases[] = {
      {"side by side", {Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)}, 1, 2},
      {"a corner over another, no point in common", {Rect(0, 0, 2, 2), Rect(1, 1, 3, 3)}, 1, 7},
      {"one inside the other", {Rect(0, 0, 4, 4), Rect(1, 1, 2, 2)}, 1, 16},
      {"along part of the other's side, no point in common", {Rect(0, 0, 2, 2), {{{2, 0.5}, {3, 0}, {3, 2}, {2, 1.5}}, {}}}, 1, 5.5},
      {"a single point in common", {Rect(0, 0, 2, 2), {{{2, 1}, {3, 0}, {3, 2}}, {}}}, 2, 5},
      {"an islet inside the box of an L, apart", {{{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, {}}, Rect(2, 2, 3, 3)}, 2, 8},
      {"three in a row and one apart", {Rect(0, 0, 1, 1), Rect(5, 5, 6, 6), Rect(1, 0, 2, 1), Rect(2, 0, 3, 1)}, 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Polygon> parts = c.parts;
    const DissolveResult r = DissolveParts(&parts);
    EXPECT_FALSE(r.failed);
    ASSERT_EQ(parts.size(), c.left);
    // Each join takes one part away: three in a row and one apart go from 4 to 2, so merged is 2.
    EXPECT_EQ(r.merged, static_cast<int>(c.parts.size() - c.left));
    EXPECT_NEAR(Area(parts), c.area, 1e-9);
    for (const Polygon& p : parts) EXPECT_TRUE(p.holes.empty());
  }
  // Parts that join nothing keep their points, in their order.
  std::vector<Polygon> apart = {Rect(5, 5, 6, 6), Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)};
  // The last two share the side x = 1 and become one; the first square stays first.
  DissolveParts(&apart);
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_EQ(apart[0].outer.size(), 4u);
  EXPECT_EQ(apart[0].outer[0].x, 5);
  EXPECT_EQ(apart[0].outer[2].y, 6);
}
