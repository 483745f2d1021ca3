#include "convert/gis/legend_corner.h"

#include <gtest/gtest.h>

using namespace convert::gis;

namespace {

MapRing Rect(int left, int top, int right, int bottom) { return {{left, top}, {right, top}, {right, bottom}, {left, bottom}}; }

}  // namespace

// A 100 x 100 map with a margin of 2: the legend box is 28 x 30, so its corners are at x 2 or
// 70 and y 2 or 68. The lower right wins a tie, then the lower left, the upper right, the upper left.
TEST(LegendCorner, GoesToTheCornerWithTheLeastLandAndNoInset) {
  const MapRing all = Rect(0, 0, 100, 100), right = Rect(50, 0, 100, 100), left = Rect(0, 0, 50, 100),
                bottom = Rect(0, 50, 100, 100), lowerLeft = Rect(0, 50, 50, 100);
  const Box insetLowerLeft{0, 60, 40, 100};
  const struct {
    const char* what;
    std::vector<const MapRing*> land;
    std::vector<Box> insets;
    MapPt corner;
  } cases[] = {
      {"no land", {}, {}, {70, 68}},
      {"land everywhere", {&all}, {}, {70, 68}},
      {"land on the right", {&right}, {}, {2, 68}},
      {"land on the left", {&left}, {}, {70, 68}},
      {"land below", {&bottom}, {}, {70, 2}},
      {"land below and on the right", {&bottom, &right}, {}, {2, 2}},
      {"right land, an inset lower left", {&right}, {insetLowerLeft}, {2, 2}},
      {"land lower left only", {&lowerLeft}, {}, {70, 68}},
  };
  for (const auto& c : cases) EXPECT_EQ(LegendCorner(100, 100, 2, c.land, c.insets), c.corner) << c.what;
}

TEST(LegendCorner, OutlinesCountWhereNoGridPointFallsOnLand) {
  // A thin island in the lower right corner, between the grid points: its outline points tip
  // the choice to the lower left.
  const MapRing island{{80, 80}, {81, 80}, {81, 90}, {80, 90}};
  EXPECT_EQ(LegendCorner(100, 100, 2, {&island}, {}), (MapPt{2, 68}));
}
