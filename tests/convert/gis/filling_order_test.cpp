// Which parts of an area with more parts than polygons are filled first.
#include "convert/gis/filling_order.h"

#include <gtest/gtest.h>

using namespace convert::gis;

namespace {

PartExtent Square(int frame, double x, double y, double side) { return {frame, {x, y, x + side, y + side}, side * side}; }

}  // namespace

TEST(FillingOrder, TakesEachFramesAndEachIslandGroupsLargestFirst) {
  // Frame 0 is 1000 wide (groups 10 apart), frame 1 100 wide (groups 1 apart). Largest first:
  // the main island, two of its offshore islets, a far group's two islands, an inset's islands.
  const std::vector<Box> frames{{0, 0, 1000, 1000}, {0, 0, 100, 100}};
  const std::vector<PartExtent> parts{
      Square(0, 0, 0, 300),    // 0 the main island
      Square(0, 305, 0, 40),   // 1 beside it (5 apart): its group
      Square(0, 0, 305, 30),   // 2 beside it too
      Square(0, 700, 700, 20), // 3 a far group
      Square(0, 722, 700, 15), // 4 in that group (2 apart)
      Square(1, 10, 10, 5),    // 5 an inset's largest
      Square(1, 50, 50, 4),    // 6 another group in the inset (far from 5)
      Square(1, 15.5, 10, 3),  // 7 in 5's group (0.5 apart)
  };
  const std::vector<std::size_t> want{0, 5, 3, 6, 1, 2, 4, 7};
  EXPECT_EQ(FillingOrder(parts, frames), want);
}

TEST(FillingOrder, KeepsTheOrderBySizeForOneGroup) {
  const std::vector<Box> frames{{0, 0, 100, 100}};
  const std::vector<PartExtent> parts{Square(0, 0, 0, 10), Square(0, 10, 0, 8), Square(0, 0, 10, 6), Square(0, 18, 0, 5)};
  EXPECT_EQ(FillingOrder(parts, frames), (std::vector<std::size_t>{0, 1, 2, 3}));
}
