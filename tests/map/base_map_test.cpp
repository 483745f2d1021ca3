/*
 * The tests fill a workspace with label positions and one flat list of points, in which an entry
 * with X 0 separates runs, then draw it and compare the calls the device recorded. The walk gives
 * closed rings to the areas in order, one per label position, and draws the runs left over as open
 * lines. Tests that choose a nonzero line style or another colour call Refresh before the pass,
 * since the pass draws with the resources held in the scene. The last test paints real images
 * instead, to show that dropping repeated points changes no pixel.
 */
#include "map/base_map.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "map/map_transform.h"
#include "platform/painter_device.h"

#include "map_fixture.h"

using maptest::AddArea;
using maptest::Scene;
using maptest::SetPoints;
using Lines = std::vector<std::string>;

namespace {

// Area 1 owns two rings, area 2 none (first label X 0), area 3 one; then free lines: a run
// of two points, a double separator, a single point, and a run marked -9.
void ThreeAreas(core::Workspace& ws) {
  // The number of label positions decides how many rings an area takes: two here, none for the
  // second area because its X is 0, one for the third. The rings in the store must follow in that
  // same order, as they carry no area number.
  AddArea(ws, "甲", {{10, 10}, {50, 50}});
  AddArea(ws, "乙", {{0, 5}});
  AddArea(ws, "丙", {{70, 70}});
  SetPoints(ws, {{0, 0}, {1, 1}, {2, 1}, {2, 2},   // area 1, ring 1
                 {0, -1}, {3, 3}, {4, 3},          // area 1, ring 2 (second line)
                 {0, 0}, {0, 0}, {5, 5}, {6, 6},   // area 3
                 {0, 0}, {7, 7}, {8, 8},           // free line
                 {0, 0}, {0, 0}, {9, 9},           // single point: a MoveTo only
                 {0, -9}, {11, 11}, {12, 12},      // free line marked thin
                 {0, 0}});
}

}  // namespace

TEST(DrawBaseMap, WalksRingsPerLabelPositionThenFreeLines) {
  Scene s;
  ThreeAreas(*s.ws);
  s.ws->LineStyle = 0;
  DrawBaseMap(s.Pass());
  // The two separators in a row before 5,5 give no empty polygon, and the pair before 9,9 gives no
  // empty line. The ring after the separator with Y -1 is still filled as a normal polygon of area
  // 1.
  EXPECT_EQ(s.Drawn(), (Lines{"Polygon (1,1) (2,1) (2,2)", "Polygon (3,3) (4,3)", "Polygon (5,5) (6,6)",
                              "MoveTo 7,7", "LineTo 8,8", "MoveTo 9,9", "MoveTo 11,11", "LineTo 12,12"}));
  // Comparing the whole list of calls also proves that the brush is selected once for the pass,
  // not once per ring.
  EXPECT_EQ(s.dev.Calls("Brush"), Lines{"Brush hollow"});
  EXPECT_EQ(s.dev.Calls("FillMode"), Lines{"FillMode winding"});
}

TEST(DrawBaseMap, RingsOfAnyLengthAreDrawnWhole) {
  Scene s;
  AddArea(*s.ws, "甲", {{1, 1}});
  // Index 0 and index 5001 hold the separators and 1 to 5000 the ring, so the last index is what
  // has to be reserved and what LastPoint must name.
  s.ws->Points.Reserve(5001);
  s.ws->Points[0] = {0, 0};
  for (int i = 1; i <= 5000; ++i) s.ws->Points[i] = {static_cast<std::int16_t>(i), 1};
  s.ws->Points[5001] = {0, 0};
  s.ws->LastPoint = 5001;
  DrawBaseMap(s.Pass());
  Lines drawn = s.Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  // Each point is logged as one "(x,y)", so counting the opening brackets counts the points. X
  // grows by 1 each time, so no point is dropped as a repeat of the one before.
  EXPECT_EQ(std::count(drawn[0].begin(), drawn[0].end(), '('), 5000);
}

// Rings are read block by block from the store: a ring across a block's end, a repeated
// point on both sides of it, a ring ending on it and a store without a last separator all
// give each point's own transform, at scale 1 (points only moved) and beyond.
TEST(DrawBaseMap, RingsAcrossStoreBlocksGiveEveryPointItsOwnTransform) {
  constexpr std::int32_t Block = core::PointsPerBlock;
  // The scale goes to the pass, the factor into DrawScaleX and orgX shifts the result sideways.
  // The first case has both scales at 1, the second shrinks X through the workspace alone, the
  // third enlarges through the pass with a negative origin.
  struct Case {
    double scale;
    double factor;
    int orgX;
  };
  for (const Case c : {Case{1.0, 1.0, 3}, Case{1.0, 0.75, 0}, Case{2.5, 1.0, -7}}) {
    SCOPED_TRACE(c.scale);
    Scene s;
    AddArea(*s.ws, "甲", {{1, 1}});
    AddArea(*s.ws, "乙", {{1, 1}});
    AddArea(*s.ws, "丙", {{1, 1}});
    s.ws->DrawOffsetX = 5;
    s.ws->DrawOffsetY = -2;
    s.ws->DrawScaleX = platform::Real48{static_cast<long double>(c.factor)};
    const std::int32_t last = 2 * Block + 10;
    s.ws->Points.Reserve(last);
    // X runs from 1 to 3000 and never becomes 0, because a point with X 0 would be read as a
    // separator and split the ring.
    auto point = [](std::int32_t i) {
      return core::MapPoint{static_cast<std::int16_t>(1 + i % 3000), static_cast<std::int16_t>(1 + i / 7)};
    };
    // The gaps between these ranges, at Block + 100 and 2 * Block, stay {0, 0} and act as
    // separators. The last ring runs up to LastPoint with nothing after it.
    std::vector<std::pair<std::int32_t, std::int32_t>> rings = {{1, Block + 99}, {Block + 101, 2 * Block - 1},
                                                                {2 * Block + 1, last}};
    for (std::int32_t i = 0; i <= last; ++i) s.ws->Points[i] = core::MapPoint{0, 0};
    for (auto [from, to] : rings)
      for (std::int32_t i = from; i <= to; ++i) s.ws->Points[i] = point(i);
    // This repeat must come after the rings are filled, or the loop above would overwrite it.
    s.ws->Points[Block] = s.ws->Points[Block - 1];
    s.ws->LastPoint = last;
    DrawBaseMap(s.Pass(c.scale, map::NoAreaNames, c.orgX, 0));
    Lines expected;
    for (auto [from, to] : rings) {
      std::string line = "Polygon";
      platform::DevicePoint before{};
      for (std::int32_t i = from; i <= to; ++i) {
        const core::MapPoint& m = s.ws->Points[i];
        const platform::DevicePoint d = map::MapToDevice(*s.ws, m.x, m.y, c.scale, c.orgX, 0);
        // The expected text drops a point that lands on the same pixel as the one before it. With
        // factor 0.75 this happens inside the rings too, since neighbouring X values can round to
        // one column. The test on i keeps the first point even if it equals the zeroed start value
        // of before.
        if (i != from && d.x == before.x && d.y == before.y) continue;
        line += " (" + std::to_string(d.x) + "," + std::to_string(d.y) + ")";
        before = d;
      }
      expected.push_back(line);
    }
    EXPECT_EQ(s.Drawn(), expected);
  }
}

TEST(DrawBaseMap, StopsAtTheEndOfTheStoreWhenAreasExpectMoreRings) {
  Scene s;
  AddArea(*s.ws, "甲", {{1, 1}});
  AddArea(*s.ws, "乙", {{1, 1}, {2, 2}});
  // The three label positions ask for three rings but the store holds one, so the walk has to end
  // at the last separator without empty polygons or reads past it.
  SetPoints(*s.ws, {{0, 0}, {1, 1}, {2, 2}, {0, 0}});
  DrawBaseMap(s.Pass());
  EXPECT_EQ(s.Drawn(), Lines{"Polygon (1,1) (2,2)"});
}

TEST(DrawBaseMap, MonochromeUsesTheBlackTwinAndNamesFollowUnlessLeftOut) {
  Scene s;
  s.ws->WindowTextColour = 0x123456;
  s.ws->AreaNameFlags = 1;
  s.Refresh();
  AddArea(*s.ws, "甲", {{10, 10}});
  SetPoints(*s.ws, {{0, 0}, {1, 1}, {2, 2}, {0, 0}});
  DrawBaseMap(s.Pass(1.0, map::Monochrome));
  EXPECT_EQ(s.dev.Calls("Pen").front(), "Pen solid 0 #000000");
  // The name stands 4 pixels above its label position: 10,10 becomes 10,6.
  EXPECT_EQ(s.Drawn().back(), "TextOut 10,6 甲");
  // Without clearing the log, front() would still return the black pen of the first pass.
  s.dev.Clear();
  DrawBaseMap(s.Pass(1.0, map::NoAreaNames));
  EXPECT_EQ(s.dev.Calls("Pen").front(), "Pen solid 0 #123456");
  EXPECT_TRUE(s.dev.Calls("TextOut").empty());
}

TEST(DrawSpecialLines, RunsAfterMarkedSeparatorsPerLineStyle) {
  struct Case {
    int lineStyle;
    Lines pens;  // pens of the outline pass, then of the special pass
  };
  // Styles 1, 3 and 4 add a special pass: it selects its own pen, then the thin solid pen again at
  // the end. Styles 0 and 2 select the outline pen and nothing more.
  const Case cases[] = {
      {0, {"Pen solid 0 #000000"}},
      {1, {"Pen solid 0 #000000", "Pen solid 2 #000000", "Pen solid 0 #000000"}},
      {2, {"Pen solid 2 #000000"}},
      {3, {"Pen dot 0 #000000", "Pen solid 0 #000000", "Pen solid 0 #000000"}},
      {4, {"Pen dot 0 #000000", "Pen solid 2 #000000", "Pen solid 0 #000000"}},
  };
  for (const Case& c : cases) {
    Scene s;
    ThreeAreas(*s.ws);
    s.ws->LineStyle = static_cast<std::int16_t>(c.lineStyle);
    s.Refresh();
    DrawBaseMap(s.Pass());
    EXPECT_EQ(s.dev.Calls("Pen"), c.pens) << "LineStyle " << c.lineStyle;
    Lines drawn = s.Drawn();
    // The outline pass makes eight drawing calls for this map, three polygons and five line calls,
    // so what follows them belongs to the special pass.
    Lines special(drawn.begin() + 8, drawn.end());
    if (c.lineStyle == 0 || c.lineStyle == 2) {
      EXPECT_TRUE(special.empty()) << "LineStyle " << c.lineStyle;
    } else {
      // Both marked runs appear, after Y -1 and after Y -9, although the first is also a ring of
      // area 1. A run starts with MoveTo and LineTo on the same point.
      EXPECT_EQ(special, (Lines{"MoveTo 3,3", "LineTo 3,3", "LineTo 4,3", "MoveTo 11,11", "LineTo 11,11",
                                "LineTo 12,12"}))
          << "LineStyle " << c.lineStyle;
    }
  }
}

TEST(DrawSpecialLines, OnlyMarkedSeparatorsStartARun) {
  Scene s;
  s.ws->LineStyle = 1;
  s.Refresh();
  // The first run has no separator before it; a point with Y -1 inside a run marks nothing.
  SetPoints(*s.ws, {{1, 1}, {2, -1}, {3, 3}, {0, 0}, {4, 4}, {0, 0}});
  DrawSpecialLines(s.Pass());
  EXPECT_TRUE(s.Drawn().empty());
}

TEST(DrawBaseMap, NoMarkedSeparatorMeansNoSpecialPass) {
  Scene s;
  s.ws->LineStyle = 1;
  s.Refresh();
  AddArea(*s.ws, "甲", {{1, 1}});
  // The separator {0, 3} has a Y that is not 0 but positive, which does not mark the run. One pen
  // selection shows that the special pass was skipped despite line style 1.
  SetPoints(*s.ws, {{0, 0}, {1, 1}, {2, 2}, {0, 3}, {5, 5}, {6, 6}, {0, 0}});
  DrawBaseMap(s.Pass());
  EXPECT_EQ(s.dev.Calls("Pen").size(), 1u);
}

namespace {

// A ring with points repeated on one pixel, and a ring that lies on one pixel only.
void RepeatedPoints(core::Workspace& ws) {
  AddArea(ws, "甲", {{20, 20}});
  AddArea(ws, "乙", {{60, 60}});
  SetPoints(ws, {{0, 0}, {10, 10}, {10, 10}, {40, 10}, {40, 10}, {40, 10}, {40, 40}, {10, 40}, {10, 40},
                 {0, 0}, {60, 60}, {60, 60}, {60, 60}, {0, 0}});
}

QImage White() {
  QImage image(80, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

TEST(DrawBaseMap, RepeatedDevicePointsAreLeftOutOfTheRing) {
  Scene s;
  RepeatedPoints(*s.ws);
  DrawBaseMap(s.Pass(1.0, map::NoAreaNames));
  // The ring that lies on one pixel keeps two equal points, so it does not shrink to a polygon of
  // a single point.
  EXPECT_EQ(s.Drawn(), (Lines{"Polygon (10,10) (40,10) (40,40) (10,40)", "Polygon (60,60) (60,60)"}));
}

TEST(DrawBaseMap, LeavingOutRepeatedPointsKeepsEveryPixel) {
  for (int style : {0, 2, 3}) {  // one-pixel, two-pixel and dotted outlines
    SCOPED_TRACE(style);
    Scene s;
    RepeatedPoints(*s.ws);
    s.ws->LineStyle = static_cast<std::int16_t>(style);
    s.Refresh();
    QImage walked = White(), direct = White();
    {
      QPainter painter(&walked);
      platform::PainterDevice dev(painter);
      DrawBaseMap(map::RenderPass{*s.ws, s.res, dev, 1.0, map::NoAreaNames, 0, 0});
    }
    {
      // Every point of the store handed to the device as it is.
      QPainter painter(&direct);
      platform::PainterDevice dev(painter);
      const map::RenderPass pass{*s.ws, s.res, dev, 1.0, map::NoAreaNames, 0, 0};
      // Pen, brush and fill mode are set by hand to what DrawBaseMap selects, so the two images
      // can differ through the point lists alone.
      dev.SelectPen(pass.Pen(map::PenOutline));
      dev.SelectBrush(pass.Brush(map::HollowBrush));
      dev.SetFillMode(platform::FillMode::Winding);
      const std::vector<platform::DevicePoint> square = {{10, 10}, {10, 10}, {40, 10}, {40, 10}, {40, 10},
                                                         {40, 40}, {10, 40}, {10, 40}};
      const std::vector<platform::DevicePoint> dot = {{60, 60}, {60, 60}, {60, 60}};
      dev.Polygon(square.data(), static_cast<int>(square.size()));
      dev.Polygon(dot.data(), static_cast<int>(dot.size()));
    }
    EXPECT_EQ(walked, direct);
    // Two blank images would be equal as well, so this makes sure that something was painted.
    EXPECT_NE(walked, White());
  }
}
