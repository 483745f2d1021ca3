/*
 * Checks how map coordinates become device pixels and how large the drawn picture is. Each test
 * fills in a fresh workspace's scales, offsets, figures or background and compares the result with
 * numbers worked out by hand. One test instead recomputes the products itself over a wide sweep of
 * factors and coordinates. The later tests cover the picture's size and the scale that fits it
 * into a given space.
 */
#include "map/map_transform.h"

#include <gtest/gtest.h>

#include <vector>

#include "map_fixture.h"
#include "platform/real48.h"

using map::MapToDevice;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // 0.5 and 2.5 would fail under rounding halves away from zero, 3.5 under truncation; 2.4 and 2.6
  // show that other values still go to the nearest integer.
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
  // The last case runs the whole chain: 45 x 1.1 = 49.5 rounds to 50, and taking off the origin -3
  // gives 53; 25 x 1.1 = 27.5 rounds to 28, less 4 is 24.
  const Case cases[] = {
      {1.0L, 1.0L, 0, 0, 1.0, 0, 0, 100, 50, 100, 50},
      {2.0L, 1.0L, 0, 0, 1.0, 0, 0, 100, 50, 200, 50},      // stretched horizontally only
      {1.0L, 1.0L, 10, -5, 1.0, 0, 0, 100, 50, 110, 45},    // offsets added before scaling
      {1.0L, 1.0L, 10, 0, 2.0, 0, 0, 100, 50, 220, 100},    // pass scale on top
      {1.0L, 1.0L, 0, 0, 1.0, 30, 20, 100, 50, 70, 30},     // origin subtracted after rounding
      {0.5L, 0.5L, 0, 0, 1.0, 0, 0, 5, 7, 2, 4},            // 2.5 -> 2, 3.5 -> 4
      {1.0L, 1.0L, 30000, 0, 2.0, 0, 0, 30000, 0, 120000, 0},  // no 16-bit wrap-around
      // Each product is held as a 6-byte real: 15 x 1.1 is 16.5 there (16, the even
      // neighbour), 16.500000000005 in double (17); 35 x 1.1 is 38.5 (38), 55 x 1.1 60.5 (60).
      {1.1L, 1.1L, 0, 0, 1.0, 0, 0, 15, 35, 16, 38},
      {1.1L, 1.0L, 5, 0, 1.0, 0, 0, 50, 7, 60, 7},
      {1.0L, 1.0L, 0, 0, 1.1, 0, 0, 15, 55, 16, 60},      // the pass scale's product too
      {1.1L, 1.1L, 0, 0, 1.0, -3, 4, 45, 25, 53, 24},    // 49.5 -> 50 and 27.5 -> 28
  };
  for (const Case& c : cases) {
    // The workspace is shared by all cases, so each one sets both factors and both offsets;
    // otherwise a value would carry over from the case before.
    ws.DrawScaleX = c.sx;
    ws.DrawScaleY = c.sy;
    ws.DrawOffsetX = static_cast<std::int16_t>(c.ox);
    ws.DrawOffsetY = static_cast<std::int16_t>(c.oy);
    platform::DevicePoint d = MapToDevice(ws, c.px, c.py, c.scale, c.orgX, c.orgY);
    EXPECT_EQ(d.x, c.x) << c.px << "," << c.py;
    EXPECT_EQ(d.y, c.y) << c.px << "," << c.py;
  }
}

// Each coordinate against the products worked out in long double and held as 6-byte reals,
// over factors and scales whose products often land on or next to a half.
TEST(MapToDevice, ProductsHeldAsSixByteRealsForEveryCoordinate) {
  using platform::RoundToReal48;
  core::Workspace ws;
  const long double factors[] = {1.1L, 0.9L, 1.05L, 0.7L, 2.5L, 0.5L, 1.0L / 3, 1.15L, 0.999L};
  const double scales[] = {1.0, 1.1, 0.75, 6.25, 4.166666666666667};
  int mismatches = 0;
  for (long double f : factors) {
    for (double scale : scales) {
      ws.DrawScaleX = f;
      const map::MapTransform t = map::TransformFor(ws, scale, 0, 0);
      std::vector<std::int32_t> coordinates = {(1 << 23) - 1, 1 << 23, -(1 << 23), 1 << 20, 12345678};
      for (std::int32_t v = -3000; v <= 3000; ++v) coordinates.push_back(v);
      for (std::int32_t v : coordinates) {
        // Rounded to a 6-byte real twice, after the map's factor and again after the pass scale,
        // since a single rounding at the end could land on the other side of a half. The offset is
        // left out because this workspace never sets one.
        const long double product = RoundToReal48(RoundToReal48(v * static_cast<long double>(ws.DrawScaleX)) * scale);
        // Each mismatch is counted, but only the first five are printed, so a broken transform
        // doesn't flood the log; the total is checked after the loops.
        if (t.X(v) != map::RoundHalfEven(static_cast<double>(product)) && ++mismatches <= 5)
          ADD_FAILURE() << v << " x " << static_cast<double>(f) << " x " << scale;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// 30000 x 1.1 x 1.0e9 is far beyond 32 bits, so the result is held at the limit, with the same
// size on both sides of zero.
TEST(MapToDevice, FarCoordinatesStopAtTheLimit) {
  core::Workspace ws;
  ws.DrawScaleX = 1.1L;
  const map::MapTransform t = map::TransformFor(ws, 1.0e9, 0, 0);
  EXPECT_EQ(t.X(30000), static_cast<std::int32_t>(map::CoordinateLimit));
  EXPECT_EQ(t.X(-30000), -static_cast<std::int32_t>(map::CoordinateLimit));
  EXPECT_EQ(map::TransformFor(ws, 0.0, 0, 0).X(123), 0);
}

TEST(MapExtent, IsTheLargestOfMapDecorationsAndBackground) {
  core::Workspace ws;
  ws.MapResolution = {640, 400};
  ws.DrawOffsetX = 10;
  ws.DrawScaleX = 1.5L;
  map::Extent e = map::MapExtent(ws);
  EXPECT_EQ(e.width, 975);  // (640 + 10) * 1.5
  EXPECT_EQ(e.height, 400);

  // The figure reaches 1000 and gives 1005: it gets a margin of 5 but neither the map's factor 1.5
  // nor its offset. Its lower end at 200 stays within the map's 400.
  ws.Figures.Items[0] = {100, 100, 1000, 200, core::KindLine};
  ws.Figures.Count = 1;
  e = map::MapExtent(ws);
  EXPECT_EQ(e.width, 1005);
  EXPECT_EQ(e.height, 400);

  ws.BackgroundWidth = 2000;
  ws.BackgroundHeight = 300;
  EXPECT_EQ(map::MapExtent(ws).width, 1005);  // no background loaded
  ws.BackgroundLoaded = true;
  // Width and height are chosen separately: the background supplies 2000, while its height of 300
  // loses to the map's 400.
  e = map::MapExtent(ws);
  EXPECT_EQ(e.width, 2000);
  EXPECT_EQ(e.height, 400);
}

TEST(MapBounds, TheMapAndBackgroundWithoutDecorations) {
  core::Workspace ws;
  ws.MapResolution = {640, 400};
  ws.DrawScaleX = 1.5L;
  EXPECT_EQ(map::MapBounds(ws).width, 0);  // nothing drawn
  // Until a map kind is set the resolution doesn't count here, unlike in MapExtent above, which
  // gave 975 without one.
  ws.MapKind = core::MapBlank;
  ws.Figures.Items[0] = {100, 100, 3000, 2000, core::KindLine};
  ws.Figures.Count = 1;
  map::Extent e = map::MapBounds(ws);
  EXPECT_EQ(e.width, 960);
  EXPECT_EQ(e.height, 400);
  ws.BackgroundLoaded = true;
  ws.BackgroundWidth = 1000;
  EXPECT_EQ(map::MapBounds(ws).width, 1000);
}

// The smaller of the two ratios wins: 320 / 640 = 0.5 against 600 / 800 = 0.75 gives 0.5. A zero
// width on either side gives 1.0 instead of a division by zero or a scale of 0.
TEST(FitScale, WholeMapKeepingItsProportions) {
  const struct {
    map::Extent bounds;
    int w, h;
    double scale;
  } cases[] = {
      {{640, 800}, 320, 600, 0.5},   // the width decides
      {{640, 400}, 1280, 400, 1.0},  // the height decides
      {{200, 100}, 600, 600, 3.0},   // a small map is enlarged
      {{0, 400}, 320, 600, 1.0},     // nothing to fit
      {{640, 400}, 0, 600, 1.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(map::FitScale(c.bounds, c.w, c.h), c.scale);
}
