/*
 * Checks how a frame's projection is chosen and how a Projector then treats polygons.
 * FrameProjection turns a requested name and the source's kind into a target string, and calls for
 * the extent just when it must fit a conic. The other tests build Projectors and apply them to
 * polygons in place, one of which must fail without altering its input.
 */
#include "convert/gis/projection.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace convert::gis;

namespace {

const Box Kanto{138.5, 34.8, 140.9, 37.2};

}  // namespace

TEST(FrameProjection, KeepsProjectedSourcesAndFitsAConicToLongitudeAndLatitude) {
  int asked = 0;
  auto extent = [&] {
    ++asked;
    return Kanto;
  };
  const struct {
    const char* projection;
    bool geographic;
    std::string target;
  } cases[] = {
      {"none", true, ""},
      {"none", false, ""},
      {"", false, ""},  // already projected: the coordinates stay
      {"EPSG:6677", false, "EPSG:6677"},
      {"EPSG:6677", true, "EPSG:6677"},
      {"", true, Projector::FittedConic(Kanto)},
  };
  for (const auto& c : cases) EXPECT_EQ(FrameProjection(c.projection, c.geographic, extent), c.target) << c.projection;
  EXPECT_EQ(asked, 1);  // the extent is gathered only for the fitted conic
  EXPECT_EQ(FrameProjection("", true, [] { return Box{}; }), "");  // a frame without parts
}

TEST(FrameProjection, TheFittedConicIsCentredOnTheExtentAndKeepsShapes) {
  // The standard parallels lie a sixth of the height inside each edge: 37.2 - 34.8 = 2.4, so 34.8
  // + 0.4 = 35.2 and 37.2 - 0.4 = 36.8. The origin is the middle of the box.
  EXPECT_EQ(Projector::FittedConic(Kanto),
            "+proj=lcc +lat_1=35.2000 +lat_2=36.8000 +lat_0=36.0000 +lon_0=139.7000 +x_0=0 +y_0=0 +ellps=GRS80 "
            "+units=m +no_defs");
  Projector p;
  ASSERT_TRUE(Projector::Make("", Projector::FittedConic(Kanto), &p).ok);
  // The centre goes to the origin; a small square of 0.01° of latitude and its width in
  // longitude at that latitude comes out square.
  const double dLon = 0.01 / std::cos(36.0 * M_PI / 180);
  Polygon square{{{139.7, 36.0}, {139.7 + dLon, 36.0}, {139.7 + dLon, 36.01}, {139.7, 36.01}}, {}};
  ASSERT_TRUE(p.Apply(&square));
  EXPECT_NEAR(square.outer[0].x, 0, 1e-6);
  EXPECT_NEAR(square.outer[0].y, 0, 1e-6);
  const double width = square.outer[1].x - square.outer[0].x, height = square.outer[3].y - square.outer[0].y;
  EXPECT_NEAR(width, 1110, 10);  // metres
  EXPECT_NEAR(width / height, 1.0, 0.01);
}

TEST(FrameProjection, AnUnprojectablePointChangesNothing) {
  Projector p;
  ASSERT_TRUE(Projector::Make("", "EPSG:6677", &p).ok);
  // Just the last point, at latitude 135.8, is out of range, so the first two would show a
  // half-done conversion.
  const Polygon before{{{139.7, 35.7}, {139.8, 35.7}, {139.8, 135.8}}, {}};
  Polygon polygon = before;
  EXPECT_FALSE(p.Apply(&polygon));
  for (std::size_t i = 0; i < before.outer.size(); ++i) {
    EXPECT_EQ(polygon.outer[i].x, before.outer[i].x);
    EXPECT_EQ(polygon.outer[i].y, before.outer[i].y);
  }
  // The identity does not reject that latitude; it leaves the point as it is.
  Polygon same = before;
  EXPECT_TRUE(Projector::Identity().Apply(&same));
  EXPECT_EQ(same.outer[2].y, 135.8);
}
