/*
 * Checks the decoration drawing in two ways: by the calls it makes on a logging device, compared
 * line by line, and by the extent it computes for the same figures and texts. The shape functions
 * are called directly first, then through DrawFigures, which adds pens, scale and scrolling. Since
 * whole logs are compared, the order of the calls matters as much as their values.
 */
#include "map/decoration_drawing.h"

#include <gtest/gtest.h>

#include "map_fixture.h"

using maptest::Scene;
using Lines = std::vector<std::string>;

TEST(Shapes, GeometryAndReturnedSize) {
  Scene s;
  // The second point lies on the circle: offsets 3 and 4 give radius 5, so the box runs from 95 to
  // 105.
  EXPECT_EQ(map::DrawCircle(s.dev, s.res, 100, 100, 103, 104, 0), 5);
  // Equal points give size 0, and the shape is still drawn. Colour 9 selects the hollow brush.
  EXPECT_EQ(map::DrawCircle(s.dev, s.res, 10, 10, 10, 10, 9), 0);
  // Half the side is the larger offset, 8 of 3 and 8, so the corners are 50 - 8 and 50 + 8.
  EXPECT_EQ(map::DrawSquare(s.dev, s.res, 50, 50, 47, 58, 8), 8);
  EXPECT_EQ(map::DrawTriangle(s.dev, s.res, 100, 100, 100, 110, 6), 10);
  EXPECT_EQ(map::DrawCross(s.dev, s.res, 100, 100, 110, 95, 7), 10);
  EXPECT_EQ(s.dev.Log(), (Lines{
                             "Brush solid #FFFFFF",
                             "Ellipse 95,95 105,105",
                             "Brush hollow",
                             "Ellipse 10,10 10,10",
                             "Brush solid #000000",
                             "Rectangle 42,42 58,58",
                             "Brush solid #FF0000",
                             "Polygon (100,90) (91,105) (109,105) (100,90)",  // a = Round(8.66), b = 5
                             "Brush solid #0000FF",
                             "Polygon (94,90) (100,96) (106,90) (110,94) (104,100) (110,106) (106,110) "
                             "(100,104) (94,110) (90,106) (96,100) (90,94) (94,90)",  // arms of offset 6
                         }));
}

TEST(DrawFigures, PensPerKindShapesByColourAndUnknownCodesSkipped) {
  Scene s;
  s.ws->WindowTextColour = 0x112233;
  s.Refresh();
  auto& f = s.ws->Figures;
  f.Items[0] = {1, 2, 3, 4, core::KindLine};
  f.Items[1] = {5, 6, 7, 8, core::KindDottedLine};
  f.Items[2] = {10, 10, 20, 30, core::KindRectangle};
  f.Items[3] = {50, 50, 53, 54, core::KindCircle + 3};
  // No figure has this code. Its pen is still selected, but no drawing call follows.
  f.Items[4] = {0, 0, 1, 1, 99};
  f.Count = 5;
  // Points are scaled first and then moved by the scroll offset: x 1 becomes 2 * 1 - 1 = 1 and y 2
  // becomes 3. The circle's radius 5 doubles to 10 around (99, 99).
  map::DrawFigures(s.Pass(2.0, 0, 1, 1));
  EXPECT_EQ(s.dev.Log(), (Lines{
                             "BackMode transparent",
                             "Pen solid 0 #112233", "MoveTo 1,3", "LineTo 5,7",
                             "Pen dot 0 #112233", "MoveTo 9,11", "LineTo 13,15",
                             "Pen solid 0 #112233", "MoveTo 19,19", "LineTo 39,19", "LineTo 39,59", "LineTo 19,59",
                             "LineTo 19,19",
                             "Pen solid 0 #112233", "Brush solid #00FF00", "Ellipse 89,89 109,109",
                             "Pen solid 0 #112233",
                             "RasterOp copy",
                         }));
  s.dev.Clear();
  map::DrawFigures(s.Pass(1.0, map::Monochrome));
  // The second pen belongs to the dotted line: monochrome turns it black but keeps it dotted.
  EXPECT_EQ(s.dev.Calls("Pen")[1], "Pen dot 0 #000000");
  EXPECT_EQ(s.dev.Calls("Brush"), Lines{"Brush solid #00FF00"});  // fills keep their colours
}

TEST(DecorationExtent, FiguresAndTextsWithTheirMargins) {
  core::Workspace ws;
  ws.FancyFont.Height = -16;
  // With nothing to enclose, only the margin of 5 is left.
  EXPECT_EQ(map::DecorationExtent(ws).x, 5);
  ws.Texts.Items[0] = {100, 200, 2, "abc"};
  ws.Texts.Count = 1;
  platform::DevicePoint e = map::DecorationExtent(ws);
  EXPECT_EQ(e.x, 132);  // 100 + 8 + 16 + 8
  EXPECT_EQ(e.y, 221);  // 200 + 5 + 16
  // The text stays in its slot; the count alone takes it out of the extent.
  ws.Texts.Count = 0;

  struct Case {
    // For lines and rectangles the larger coordinate counts, whichever end holds it, plus 5. For
    // shapes it is centre plus size plus 5, as in 100 + 5 + 5 = 110.
    core::FigureDecoration f;
    int x, y;
  };
  const Case cases[] = {
      {{10, 20, 300, 40, core::KindLine}, 305, 45},
      {{400, 20, 300, 90, core::KindRectangle}, 405, 95},
      {{100, 100, 103, 104, core::KindCircle + 1}, 110, 110},     // r = 5
      {{100, 100, 110, 95, core::KindSquare + 1}, 115, 115},      // half size 10
      {{100, 100, 110, 95, core::KindCross + 1}, 115, 115},
      {{100, 100, 100, 110, core::KindTriangle + 1}, 114, 110},   // a = 9, b = 5
      {{900, 900, 0, 0, 99}, 5, 5},
  };
  for (const Case& c : cases) {
    ws.Figures.Items[0] = c.f;
    ws.Figures.Count = 1;
    e = map::DecorationExtent(ws);
    EXPECT_EQ(e.x, c.x) << int(c.f.KindCode);
    EXPECT_EQ(e.y, c.y) << int(c.f.KindCode);
  }
}
