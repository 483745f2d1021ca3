// The circle-graph layer: radii and colours by the sign of value - base, the reference circle
// and its text, drawn into a recording device.
#include "map/circle_map.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

#include "core/statistics.h"
#include "map/circle_legend.h"
#include "platform/painter_device.h"
#include "map_fixture.h"

using namespace map;
using maptest::AddArea;
using maptest::Scene;
using maptest::SetPoints;

namespace {

const char* const Plus = "Brush solid #0000FF";   // colour 7, blue
const char* const Minus = "Brush solid #FFFF00";  // colour 1, yellow

// Five areas on one ring each; the fifth has no label position. Base 100, reference 50.
struct CircleScene : Scene {
  // The store has four rings, for A to D; E has no label position and so takes none. Passing fewer
  // than five values still adds five areas with their labels.
  explicit CircleScene(std::vector<std::string> values = {"150", "50", "100", "0", "300"}) {
    SetPoints(*ws, {{0, 0}, {1, 1}, {2, 1}, {0, 0}, {3, 1}, {4, 1}, {0, 0}, {5, 1}, {6, 1}, {0, 0},
                    {7, 1}, {8, 1}, {0, 0}});
    AddArea(*ws, "A", {{100, 50}});
    AddArea(*ws, "B", {{200, 50}});
    AddArea(*ws, "C", {{300, 50}});
    AddArea(*ws, "D", {{400, 50}});
    AddArea(*ws, "E", {});
    // Set after the areas are added, so the number of values decides how many rows the circle
    // layer reads.
    ws->AreaCount = static_cast<std::int16_t>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) ws->ValueText[i + 1] = values[i];
    core::RefreshValues(*ws);
    // The reference 50 is a distance from the base, not a value: with base 100 both 150 and 50 lie
    // 50 away and get the full radius of 10.
    ws->CircleBase = 100.0L;
    ws->CircleRefText = "50";
    ws->CircleRadius = 10;
    ws->IndexPosition = {500, 300};
    ws->IndexMode = 1;
    ws->MapKind = core::MapCircle;
  }
  std::vector<std::string> BrushesAndCircles() const {
    std::vector<std::string> out;
    bool circles = false;
    for (const std::string& l : dev.Log()) {
      if (l.rfind("Ellipse", 0) == 0) circles = true;
      // The base map's hollow brush comes before the circles.
      if (l.rfind("Brush", 0) == 0 && l != "Brush hollow") circles = true;
      // Once the first circle or solid brush is seen, the flag stays set, so title and legend
      // texts are kept while the calls of the base map before it are dropped.
      if (circles && (l.rfind("Brush", 0) == 0 || l.rfind("Ellipse", 0) == 0 || l.rfind("TextOut", 0) == 0))
        out.push_back(l);
    }
    return out;
  }
};

}  // namespace

TEST(DrawCircleMap, RadiiAndColoursBySignInRowOrder) {
  CircleScene s;
  DrawCircleMap(s.Pass());
  // The brush is chosen from the sign before it is known whether a circle follows, which is why
  // two brush lines stand without an ellipse. A value equal to the base has no sign and selects no
  // brush.
  std::vector<std::string> expected = {
      Plus,  "Ellipse 90,40 110,60",    // 150: as far from the base as the reference
      Minus, "Ellipse 190,40 210,60",   // 50
      "Ellipse 300,50 300,50",          // 100 = base: radius 0 in the previous colour
      Minus,                            // 0: no circle, but its sign chose the brush
      Plus,                             // 300: no label position, no circle
      Plus,  "Ellipse 500,300 520,320",  // the reference circle: 50 > 0
      "TextOut 526,304 = 50",
  };
  EXPECT_EQ(s.BrushesAndCircles(), expected);
}

TEST(DrawCircleMap, AreaFollowsTheDistanceFromTheBase) {
  CircleScene s({"500", "-300"});
  s.ws->CircleBase = 0.0L;
  s.ws->CircleRefText = " 500";
  s.ws->CircleRadius = 20;
  s.ws->IndexMode = 2;
  DrawCircleMap(s.Pass());
  // sqrt(300 / 500) * 20 = 15.49 -> 15.
  std::vector<std::string> expected = {Plus,  "Ellipse 80,30 120,70", Minus, "Ellipse 185,35 215,65",
                                       Plus,  "Ellipse 500,300 540,340", "TextOut 546,314 = 500"};
  EXPECT_EQ(s.BrushesAndCircles(), expected);
}

TEST(DrawCircleMap, DrawScaleXWidensRadiiAndCentresOnly) {
  CircleScene s({"150"});
  s.ws->DrawScaleX = 2.0L;
  DrawCircleMap(s.Pass());
  std::vector<std::string> ellipses = s.dev.Calls("Ellipse");
  ASSERT_EQ(ellipses.size(), 2u);
  // The centre moves from X 100 to 200 and keeps Y 50, but the radius doubles in both directions,
  // so the shape stays round. The reference circle likewise moves from 500 to 1000 and keeps Y
  // 300.
  EXPECT_EQ(ellipses[0], "Ellipse 180,30 220,70");
  EXPECT_EQ(ellipses[1], "Ellipse 1000,300 1040,340");
}

TEST(DrawCircleMap, LegendHiddenOrTextless) {
  for (int mode : {3, -3}) {
    CircleScene hidden;
    hidden.ws->IndexMode = static_cast<std::int16_t>(mode);
    DrawCircleMap(hidden.Pass());
    // The circles of A, B and C remain, including the one of radius 0; the reference circle is
    // gone. Its text would start at X 526, which the prefix "TextOut 5" catches.
    EXPECT_EQ(hidden.dev.Calls("Ellipse").size(), 3u) << mode;
    EXPECT_TRUE(hidden.dev.Calls("TextOut 5").empty()) << mode;
  }

  CircleScene plain;
  plain.ws->AreaNameFlags = 1;
  plain.ws->DataTitle = "T";
  DrawCircleMap(plain.Pass(1.0, NoText));
  // NoText removes the texts but not the reference circle, so there is one ellipse more than with
  // a hidden legend.
  EXPECT_EQ(plain.dev.Calls("Ellipse").size(), 4u);
  EXPECT_TRUE(plain.dev.Calls("TextOut").empty());
}

TEST(DrawCircleMap, LayerOrderBaseMapCirclesTitleReferenceNames) {
  CircleScene s({"150"});
  s.ws->AreaNameFlags = 1;
  s.ws->DataTitle = "T";
  DrawCircleMap(s.Pass());
  std::vector<std::string> drawn = s.Drawn();
  // A line that was not drawn gives drawn.size(), which is larger than each valid index.
  auto at = [&](const std::string& line) {
    return std::find(drawn.begin(), drawn.end(), line) - drawn.begin();
  };
  // Searches from the back; base() points one past the element found, so the 1 taken off gives the
  // index of the last outline call.
  const auto lastOutline = std::find_if(drawn.rbegin(), drawn.rend(), [](const std::string& l) {
                             return l.rfind("Polygon", 0) == 0 || l.rfind("LineTo", 0) == 0;
                           }).base() - drawn.begin() - 1;
  const auto circle = at("Ellipse 90,40 110,60");
  const auto title = at("TextOut 320,2 T");
  const auto reference = at("Ellipse 500,300 520,320");
  const auto text = at("TextOut 526,304 = 50");
  EXPECT_LT(lastOutline, circle);
  EXPECT_LT(circle, title);
  EXPECT_LT(title, reference);
  EXPECT_LT(reference, text);
  // The names follow the reference text.
  ASSERT_GT(static_cast<std::ptrdiff_t>(drawn.size()), text + 4);
  EXPECT_EQ(drawn[text + 1], "TextOut 100,46 A");
  // The names go by the label positions: with a single value, B, C and D are still named, and E
  // has no position to be named at.
  EXPECT_EQ(drawn[text + 4], "TextOut 400,46 D");
}

TEST(CircleRadiusOf, ScaleAndTheUnscaledCase) {
  // The radius is sqrt(|value| / reference) * radius * scale. For -200 and 50 the root is 2, and 2
  // * 10 * 1.5 gives 30. A negative radius counts by its size, and a reference of 0 gives no
  // radius, as it would be a division by zero.
  EXPECT_EQ(CircleRadiusOf(50, 50, 10, 1.0), 10);
  EXPECT_EQ(CircleRadiusOf(-200, 50, 10, 1.5), 30);
  EXPECT_EQ(CircleRadiusOf(0, 50, 10, 1.0), 0);
  EXPECT_EQ(CircleRadiusOf(50, 50, -10, 1.0), 10);
  EXPECT_EQ(CircleRadiusOf(50, 0, 10, 1.0), std::nullopt);
}

TEST(ReferenceCircleText, OneBlankAfterTheSign) {
  // The leading blank of the stored text is dropped before the sign and its own blank are put in
  // front, so both spellings give the same text. An empty text leaves the sign and the blank.
  EXPECT_EQ(ReferenceCircleText(" 500"), "= 500");
  EXPECT_EQ(ReferenceCircleText("500"), "= 500");
  EXPECT_EQ(ReferenceCircleText(""), "= ");
}

TEST(RoundedDown, OneTwoOrFiveTimesAPowerOfTen) {
  const std::pair<long double, long double> cases[] = {
      {1000, 1000}, {999, 500}, {500, 500}, {25, 20}, {6.25L, 5}, {1, 1}, {0.3L, 0.2L}, {14047594, 10000000}};
  for (const auto& [x, expected] : cases) EXPECT_NEAR(static_cast<double>(RoundedDown(x)), static_cast<double>(expected), 1e-9) << static_cast<double>(x);
  const std::array<long double, 3> steps = NestedLegendSteps(-1000);
  EXPECT_EQ(steps, (std::array<long double, 3>{1000, 500, 100}));
}

// Base 0, reference 1000 of radius 10 at (500, 300): circles of 1000, 500 and 100 standing on
// (510, 320), each value beside its top, a line apart at least; a map with minus circles adds
// the row of the minus colour. With the choice off the legend stays one circle (tests above).
TEST(DrawCircleMap, NestedLegendStandsThreeCirclesOnOnePoint) {
  CircleScene s({"1500", "-500", "100"});
  s.ws->CircleBase = 0.0L;
  s.ws->CircleRefText = "1000";
  s.ws->NestedCircleLegend = true;
  DrawCircleMap(s.Pass());
  std::vector<std::string> legend = s.BrushesAndCircles();
  legend.erase(legend.begin(), std::find(legend.begin(), legend.end(), "Ellipse 500,300 520,320") - 1);
  const std::vector<std::string> expected = {
      Plus, "Ellipse 500,300 520,320", "TextOut 532,294 1000",
      Plus, "Ellipse 503,306 517,320", "TextOut 532,306 500",
      Plus, "Ellipse 507,314 513,320", "TextOut 532,318 100",
      Minus, "Ellipse 504,336 516,348", "TextOut 532,336 基底値 0 未満"};
  EXPECT_EQ(legend, expected);
  // Without text: the circles and the minus row's circle only.
  CircleScene bare({"1500", "-500"});
  bare.ws->CircleBase = 0.0L;
  bare.ws->CircleRefText = "1000";
  bare.ws->NestedCircleLegend = true;
  DrawCircleMap(bare.Pass(1.0, NoText));
  EXPECT_EQ(bare.dev.Calls("TextOut").size(), 0u);
  EXPECT_EQ(bare.dev.Calls("Ellipse").size(), 2u + 3u + 1u);
  // No minus circle on the map, no minus row.
  CircleScene plus({"1500", "500"});
  plus.ws->CircleBase = 0.0L;
  plus.ws->CircleRefText = "1000";
  plus.ws->NestedCircleLegend = true;
  DrawCircleMap(plus.Pass());
  EXPECT_EQ(plus.dev.Calls("Ellipse").size(), 2u + 3u);
}

// The same legend in a picture: the three outlines cross the circles' common axis at their
// tops, the fill of the reference colour lies between them, and the row's circle is yellow.
TEST(DrawCircleMap, NestedLegendPixels) {
  CircleScene s({"-500"});
  s.ws->CircleBase = 0.0L;
  s.ws->CircleRefText = "1000";
  s.ws->NestedCircleLegend = true;
  QImage image(640, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterDevice dev(painter);
    DrawCircleMap(RenderPass{*s.ws, s.res, dev, 1.0, NoText, 0, 0});
    dev.Flush();
  }
  const QRgb black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255), yellow = qRgb(255, 255, 0);
  for (int y : {300, 306, 314}) EXPECT_EQ(image.pixel(510, y), black) << y;
  for (int y : {303, 310, 317}) EXPECT_EQ(image.pixel(510, y), blue) << y;
  EXPECT_EQ(image.pixel(510, 332), yellow);  // under the circles: no texts to clear
  EXPECT_EQ(image.pixel(530, 310), qRgb(255, 255, 255));
}
