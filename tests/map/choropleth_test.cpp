// The choropleth layer, its legend and the boundary texts, drawn into a recording device.
#include "map/choropleth.h"

#include <gtest/gtest.h>

#include "core/class_limits.h"
#include "core/statistics.h"
#include "map/legend.h"
#include "map_fixture.h"

using namespace map;
using maptest::AddArea;
using maptest::Scene;
using maptest::SetPoints;
using platform::Utf8ToSjis;

namespace {

// Three square areas A, B, C side by side; values 5, 15 and none; one limit, 10.
struct ChoroplethScene : Scene {
  ChoroplethScene() {
    // The vertices of the three areas stand in one list, each area's run parted from the next by
    // (0, 0). Area A's run comes back in the log as "Polygon (10,10) (20,10) (20,20)".
    SetPoints(*ws, {{0, 0}, {10, 10}, {20, 10}, {20, 20}, {0, 0}, {30, 10}, {40, 10}, {40, 20},
                    {0, 0}, {50, 10}, {60, 10}, {60, 20}, {0, 0}});
    AddArea(*ws, "A", {{15, 15}});
    AddArea(*ws, "B", {{35, 15}});
    AddArea(*ws, "C", {{55, 15}});
    ws->AreaCount = 3;
    // Area slots count from 1, so slot 1 belongs to A. The empty text of C stands for no value,
    // which the tests expect to see as a hollow brush.
    ws->ValueText[1] = "5";
    ws->ValueText[2] = "15";
    ws->ValueText[3] = "";
    core::RefreshValues(*ws);
    // One limit gives two classes: 5 lies below 10 and 15 above it. Tidying turns "10" into " 10",
    // the form in which the legend tests expect it.
    ws->ClassLimits = {"10", "", "", "", "", "", "", ""};
    core::TidyClassLimits(*ws);
    ws->IndexPosition = {100, 100};
    ws->IndexMode = 1;
    ws->DataTitle = "T";
    ws->MapKind = core::MapChoropleth;
  }
  // Brush selections and drawing calls, in order.
  std::vector<std::string> BrushesAndDrawing() const {
    std::vector<std::string> out;
    // No log line can begin with two of these prefixes, so each is copied at most once. Pen and
    // font selections are left out, so the expected lists need not name them.
    for (const std::string& l : dev.Log())
      for (const char* p : {"Brush", "Polygon", "TextOut", "MoveTo", "LineTo"})
        if (l.rfind(p, 0) == 0) out.push_back(l);
    return out;
  }
};

// The constructor picks no patterns, so these are the brushes the two classes get without a
// choice: Red for the value 5, Blue for 15.
const char* const Red = "Brush hatch horizontal #FF0000";
const char* const Blue = "Brush hatch vertical #0000FF";

}  // namespace

// The size of the step comes from the decimals argument, not from the text: " 100" with 2 decimals
// goes down by 0.01 to " 99.99". A lost digit is made up with a blank, as in " 10" to "  9", and a
// step below zero puts the minus sign in the blank's place.
TEST(StepBoundaryText, OneUnitOfTheLastDecimal) {
  struct Case {
    const char* t;
    int direction, width, decimals;
    const char* result;
  } cases[] = {
      {" 2.0", -1, 3, 1, " 1.9"}, {" 2.0", +1, 3, 1, " 2.1"},   {" 10", -1, 2, 0, "  9"},
      {" 10", +1, 2, 0, " 11"},   {"-0.05", +1, 5, 2, "-0.04"}, {" 0.00", -1, 4, 2, "-0.01"},
      {" 100", -1, 6, 2, " 99.99"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StepBoundaryText(c.t, c.direction, c.width, c.decimals), c.result) << c.t << " " << c.direction;
}

// The face name is passed in Shift JIS. A Japanese face gets the two-byte character, another face
// the ASCII tilde, both after one blank.
TEST(TildeText, ByTheFaceName) {
  EXPECT_EQ(TildeText("Arial"), " ~");
  EXPECT_EQ(TildeText(Utf8ToSjis("ＭＳ 明朝")), " \x81\x60");
}

// Modes 5 and 6 write ranges that do not share a boundary. With method 1 the limit belongs to the
// class above, so the upper text steps down: the limits 1.0 and 2.0 give 1.0 to 1.9. With method 2
// it belongs to the class below, so the lower text steps up, giving 1.1 to 2.0. The open end of
// the first and last class is a single blank.
TEST(LegendTexts, OrdersAndNotations) {
  struct Case {
    std::array<std::string, 8> limits;
    int n, indexMode, method, fracDigits, numberWidth;
    std::vector<std::string> lower, upper;
  } cases[] = {
      {{"10", "20", "30"}, 4, 1, 1, 0, 3, {" ", " 10", " 20", " 30"}, {" 10", " 20", " 30", " "}},
      {{"10", "20", "30"}, 4, 2, 1, 0, 3, {" 30", " 20", " 10", " "}, {" ", " 30", " 20", " 10"}},
      {{"1.0", "2.0"}, 3, 5, 1, 1, 3, {" ", " 1.0", " 2.0"}, {" 0.9", " 1.9", " "}},
      {{"1.0", "2.0"}, 3, 5, 2, 1, 3, {" ", " 1.1", " 2.1"}, {" 1.0", " 2.0", " "}},
      {{"1.0", "2.0"}, 3, 6, 1, 1, 3, {" 2.0", " 1.0", " "}, {" ", " 1.9", " 0.9"}},
  };
  for (const auto& c : cases) {
    core::Workspace ws;
    ws.ClassLimits = c.limits;
    ws.IndexMode = static_cast<std::int16_t>(c.indexMode);
    ws.ClassMethod = static_cast<std::int16_t>(c.method);
    ws.FracDigits = static_cast<std::int16_t>(c.fracDigits);
    ws.NumberWidth = static_cast<std::int16_t>(c.numberWidth);
    core::TidyClassTexts(ws.ClassLimits, c.n);
    LegendRows rows = LegendTexts(ws, c.n);
    EXPECT_EQ(rows.lower, c.lower) << c.indexMode << " " << c.method;
    EXPECT_EQ(rows.upper, c.upper) << c.indexMode << " " << c.method;
  }
}

TEST(DrawChoropleth, FillsByClassThenTitleLegendAndNames) {
  ChoroplethScene s;
  s.ws->AreaNameFlags = 1;
  DrawChoropleth(s.Pass());
  // A half-width character is 8 wide here. The lower column starts at 127 and is 24 wide for "
  // 10", so a lone blank, set flush right, lands at 127 + 16 = 143. The sign follows at 151 and
  // the upper column at 175; rows are 14 apart.
  std::vector<std::string> expected = {
      Red, "Polygon (10,10) (20,10) (20,20)",
      Blue, "Polygon (30,10) (40,10) (40,20)",
      "Brush hollow", "Polygon (50,10) (60,10) (60,20)",
      "TextOut 320,2 T",
      Red, "Polygon (100,100) (124,100) (124,111) (100,111) (100,100)",
      "TextOut 143,100  ", "TextOut 151,100  ～", "TextOut 175,100  10",
      Blue, "Polygon (100,114) (124,114) (124,125) (100,125) (100,114)",
      "TextOut 127,114  10", "TextOut 151,114  ～", "TextOut 191,114  ",
  };
  std::vector<std::string> drawn = s.BrushesAndDrawing();
  // This has to stop the test when too little was drawn, since the iterator sums below would run
  // past the end.
  ASSERT_GE(drawn.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + expected.size()), expected);
  // The area names come last.
  std::vector<std::string> rest(drawn.begin() + expected.size(), drawn.end());
  ASSERT_EQ(rest.size(), 3u);
  for (const std::string& l : rest) EXPECT_EQ(l.rfind("TextOut", 0), 0u) << l;
  // Drawing leaves the limits as the scene accepted them: tidied, slot 7 empty.
  EXPECT_EQ(s.ws->ClassLimits[0], " 10");
  EXPECT_EQ(s.ws->ClassLimits[1], " ");
}

TEST(DrawChoropleth, DescendingLegendStartsWithTheTopClass) {
  ChoroplethScene s;
  s.ws->IndexMode = 2;
  DrawChoropleth(s.Pass());
  std::vector<std::string> boxes;
  for (const std::string& l : s.BrushesAndDrawing())
    if (l.rfind("Brush", 0) == 0) boxes.push_back(l);
  // Areas A, B, C, then the boxes from the top class down.
  EXPECT_EQ(boxes, (std::vector<std::string>{Red, Blue, "Brush hollow", Blue, Red}));
  // The top row reads " 10 ～  " (above 10), the bottom row "   ～  10".
  EXPECT_EQ(s.dev.Calls("TextOut 127,100"), (std::vector<std::string>{"TextOut 127,100  10"}));
  EXPECT_EQ(s.dev.Calls("TextOut 175,114"), (std::vector<std::string>{"TextOut 175,114  10"}));
}

TEST(DrawChoropleth, ColourFillPaintsAreasAndLegendBoxesInTheRampsColours) {
  struct Case {
    const char* fill;
    const char* low;
    const char* high;
  } cases[] = {
      {"Blues", "Brush solid #DEEBF7", "Brush solid #3182BD"},   // two classes: ends of three
      {"Set2", "Brush solid #66C2A5", "Brush solid #FC8D62"},    // the first two colours
      {"#102030,#405060", "Brush solid #102030", "Brush solid #405060"},
  };
  for (const Case& c : cases) {
    ChoroplethScene s;
    // The field takes either the name of a ramp or a list of colours parted by commas. It replaces
    // the hatches only for areas with a value; C stays hollow.
    s.ws->FillColours = c.fill;
    DrawChoropleth(s.Pass());
    std::vector<std::string> boxes;
    for (const std::string& l : s.BrushesAndDrawing())
      if (l.rfind("Brush", 0) == 0) boxes.push_back(l);
    // Areas A, B, C, then the two legend boxes; outlines keep the outline pen.
    EXPECT_EQ(boxes, (std::vector<std::string>{c.low, c.high, "Brush hollow", c.low, c.high})) << c.fill;
  }
}

TEST(DrawChoropleth, MetafileColumnsAreMeasuredOnTheScreen) {
  ChoroplethScene measured;
  DrawChoropleth(measured.Pass());

  ChoroplethScene s;
  // The two devices differ in the character width they report. Columns measured on the metafile
  // would collapse, and the text positions would no longer match those of the plain scene.
  platform::RecordingDevice metafile(0), screen(8);
  s.res.ScreenDevice = &screen;
  DrawChoropleth(RenderPass{*s.ws, s.res, metafile, 1.0, 0, 0, 0});
  EXPECT_EQ(metafile.Calls("TextOut"), measured.dev.Calls("TextOut"));
}

// The remainder keeps the sign of the mode, as % does in C++: -3 % 4 is -3 and hides the legend,
// where a floored remainder of 1 would show it ascending.
TEST(LegendOrderOf, ModeModFourTruncated) {
  const struct {
    int mode;
    LegendOrder order;
  } cases[] = {{1, LegendOrder::Ascending},  {2, LegendOrder::Descending}, {3, LegendOrder::Hidden},
               {0, LegendOrder::Hidden},     {5, LegendOrder::Ascending},  {6, LegendOrder::Descending},
               {7, LegendOrder::Hidden},     {-3, LegendOrder::Hidden},    {-2, LegendOrder::Hidden},
               {-1, LegendOrder::Hidden},    {-4, LegendOrder::Hidden},    {-7, LegendOrder::Hidden}};
  for (const auto& c : cases) EXPECT_EQ(LegendOrderOf(c.mode), c.order) << c.mode;
}

TEST(DrawChoropleth, HiddenLegendAndNoText) {
  for (int mode : {3, 0, -3, -2}) {
    ChoroplethScene hidden;
    hidden.ws->IndexMode = static_cast<std::int16_t>(mode);
    DrawChoropleth(hidden.Pass());
    EXPECT_EQ(hidden.dev.Calls("Polygon").size(), 3u) << mode;
    EXPECT_EQ(hidden.dev.Calls("TextOut").size(), 1u) << mode;  // the title only
  }

  ChoroplethScene plain;
  plain.ws->AreaNameFlags = 1;
  // Title, legend texts and names are all set, so an empty text log shows that NoText holds back
  // each of them while the boxes stay.
  DrawChoropleth(plain.Pass(1.0, NoText));
  EXPECT_EQ(plain.dev.Calls("Polygon").size(), 5u);  // three areas, two legend boxes
  EXPECT_TRUE(plain.dev.Calls("TextOut").empty());
}

TEST(DrawChoropleth, SingleClassFillsWithTheFirstPatternOfTwo) {
  ChoroplethScene s;
  // The first text is no number, so the 10 after it does not count and one class remains. Values 5
  // and 15 then share a brush.
  s.ws->ClassLimits = {"none", "10", "", "", "", "", "", ""};
  core::TidyClassLimits(*s.ws);
  // The single class reads the order for two classes. The two entries differ, so taking the second
  // would show in the brushes.
  s.ws->PatternOrder[2] = {12, 13, 0, 0, 0, 0, 0, 0};
  DrawChoropleth(s.Pass());
  std::vector<std::string> brushes = s.dev.Calls("Brush");
  ASSERT_GE(brushes.size(), 4u);
  EXPECT_EQ(brushes[0], "Brush solid #FF0000");
  EXPECT_EQ(brushes[1], "Brush solid #FF0000");
  EXPECT_EQ(brushes[2], "Brush hollow");
  EXPECT_EQ(brushes[3], "Brush solid #FF0000");  // the one legend box
  EXPECT_EQ(s.dev.Calls("Polygon").size(), 4u);
}

TEST(DrawChoropleth, AcceptedLimitsKeepTheClassesOfTheTypedTexts) {
  // Accepting tidies the texts ("10 " becomes " 10"); a text that counted only in one of its
  // forms would draw other classes than the ones the user typed.
  for (const char* typed : {"10 ", "10;cut here", "\t10"}) {
    ChoroplethScene s;
    // This overwrites the limits the constructor had tidied, so drawing has to read the raw text
    // itself.
    s.ws->ClassLimits = {typed, "", "", "", "", "", "", ""};
    DrawChoropleth(s.Pass());
    const std::vector<std::string> asTyped = s.dev.Calls("Brush");
    ChoroplethScene accepted;
    accepted.ws->ClassLimits = {typed, "", "", "", "", "", "", ""};
    core::TidyClassLimits(*accepted.ws);
    EXPECT_EQ(accepted.ws->ClassLimits[0], " 10") << typed;
    DrawChoropleth(accepted.Pass());
    EXPECT_EQ(accepted.dev.Calls("Brush"), asTyped) << typed;
    ASSERT_GE(asTyped.size(), 2u);
    EXPECT_EQ(asTyped[0], Red) << typed;
    EXPECT_EQ(asTyped[1], Blue) << typed;
  }
}

TEST(DrawChoropleth, EightClassesEmptyTheEighthText) {
  ChoroplethScene s;
  // Seven limits already make eight classes, so the eighth text can never be a limit and tidying
  // blanks it.
  s.ws->ClassLimits = {"1", "2", "3", "4", "5", "6", "7", "stale"};
  core::TidyClassLimits(*s.ws);
  EXPECT_EQ(s.ws->ClassLimits[7], " ");
  const std::array<std::string, 8> accepted = s.ws->ClassLimits;
  DrawChoropleth(s.Pass());
  EXPECT_EQ(s.dev.Calls("Polygon").size(), 3u + 8u);
  EXPECT_EQ(s.ws->ClassLimits, accepted);
  // The last text is the open upper end of row eight: y is 100 + 7 * 14 = 198. Both number columns
  // are 16 wide for texts such as " 7", the sign takes 24, and the lone blank is set flush right.
  EXPECT_EQ(s.dev.Calls("TextOut").back(), "TextOut " + std::to_string(127 + 16 + 24 + 16 - 8) + ",198  ");
}

TEST(DrawChoropleth, ScaledPassUsesATemporaryLegendFont) {
  ChoroplethScene s;
  DrawChoropleth(s.Pass(2.0));
  std::vector<std::string> fonts = s.dev.Calls("Font");
  EXPECT_NE(std::find(fonts.begin(), fonts.end(), "Font ＭＳ 明朝 -24"), fonts.end());
  // Box of 2 x 24 by 24 at the doubled origin.
  EXPECT_EQ(s.dev.Calls("Polygon (200,200)").front(), "Polygon (200,200) (248,200) (248,223) (200,223) (200,200)");
}
