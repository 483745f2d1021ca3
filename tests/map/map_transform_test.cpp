#include "map/map_transform.h"

#include <gtest/gtest.h>

#include "map_fixture.h"

using map::MapToDevice;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}, {0.5, 0}};
  for (auto [v, expected] : cases) EXPECT_EQ(map::RoundHalfEven(v), expected) << v;
}

TEST(MapToDevice, AddsOffsetsThenScalesThenTakesOffTheOrigin) {
  core::Workspace ws;
  struct Case {
    long double sx, sy;
    int ox, oy;
    double scale;
    int orgX, orgY;
    int px, py, x, y;
  };
  const Case cases[] = {
      {1.0L, 1.0L, 0, 0, 1.0, 0, 0, 100, 50, 100, 50},
      {2.0L, 1.0L, 0, 0, 1.0, 0, 0, 100, 50, 200, 50},      // stretched horizontally only
      {1.0L, 1.0L, 10, -5, 1.0, 0, 0, 100, 50, 110, 45},    // offsets added before scaling
      {1.0L, 1.0L, 10, 0, 2.0, 0, 0, 100, 50, 220, 100},    // pass scale on top
      {1.0L, 1.0L, 0, 0, 1.0, 30, 20, 100, 50, 70, 30},     // origin subtracted after rounding
      {0.5L, 0.5L, 0, 0, 1.0, 0, 0, 5, 7, 2, 4},            // 2.5 -> 2, 3.5 -> 4
      {1.0L, 1.0L, 30000, 0, 2.0, 0, 0, 30000, 0, 120000, 0},  // no 16-bit wrap-around
  };
  for (const Case& c : cases) {
    ws.DrawScaleX = c.sx;
    ws.DrawScaleY = c.sy;
    ws.DrawOffsetX = static_cast<std::int16_t>(c.ox);
    ws.DrawOffsetY = static_cast<std::int16_t>(c.oy);
    platform::DevicePoint d = MapToDevice(ws, c.px, c.py, c.scale, c.orgX, c.orgY);
    EXPECT_EQ(d.x, c.x) << c.px << "," << c.py;
    EXPECT_EQ(d.y, c.y) << c.px << "," << c.py;
  }
}

TEST(MapExtent, IsTheLargestOfMapDecorationsAndBackground) {
  core::Workspace ws;
  ws.MapResolution = {640, 400};
  ws.DrawOffsetX = 10;
  ws.DrawScaleX = 1.5L;
  map::Extent e = map::MapExtent(ws);
  EXPECT_EQ(e.width, 975);  // (640 + 10) * 1.5
  EXPECT_EQ(e.height, 400);

  ws.Figures.Items[0] = {100, 100, 1000, 200, core::KindLine};
  ws.Figures.Count = 1;
  e = map::MapExtent(ws);
  EXPECT_EQ(e.width, 1005);
  EXPECT_EQ(e.height, 400);

  ws.BackgroundWidth = 2000;
  ws.BackgroundHeight = 300;
  EXPECT_EQ(map::MapExtent(ws).width, 1005);  // no background loaded
  ws.BackgroundLoaded = true;
  e = map::MapExtent(ws);
  EXPECT_EQ(e.width, 2000);
  EXPECT_EQ(e.height, 400);
}
