/*
 * Checks the rules that enable menu items, arm a decoration, step the zoom and size the windows,
 * by calling the frame's functions directly. Most tests build their own core::Workspace, set the
 * few fields a rule reads and hand it over. MenuCheck and ArmDecoration return an answer but can
 * also write DecorationMode, so their tests look at the workspace after the call as well as at the
 * result. Order matters inside a test, since later calls work on what earlier ones left there.
 */
#include "frame/menu_state.h"

#include <gtest/gtest.h>

#include "frame/decoration_arming.h"
#include "frame/window_metrics.h"
#include "frame/zoom.h"

using namespace frame;

namespace {

// Rows count from 1, so the first value lands in ValueText[1] and AreaCount is also the last row
// filled. An empty list gives AreaCount 0 and writes no row.
void SetValues(core::Workspace& ws, std::initializer_list<const char*> values) {
  ws.AreaCount = static_cast<std::int16_t>(values.size());
  int row = 1;
  for (const char* v : values) ws.ValueText[row++] = v;
}

}  // namespace

// Blanks are accepted before a number but not after it: "  12" counts, "12 " does not. "0x10" and
// "inf" must fail although strtod would read both.
TEST(NumericValue, LeadingBlanksOnly) {
  struct Case { const char* text; bool numeric; } cases[] = {
      {"12", true}, {"  12", true}, {"-1.5E3", true}, {"12 ", false}, {"", false},
      {"   ", false}, {"abc", false}, {"1,000", false}, {"0x10", false}, {"inf", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumericValue(c.text), c.numeric) << '"' << c.text << '"';
}

// The items follow the count of numeric values, not of rows. {"", "  7", "x"} has one number,
// enough for circles and copying but not for painting; {"1", "2 ", " 3"} has two, as "2 " fails on
// its trailing blank, and painting is enabled. A loaded background enables redrawing and
// decorations without a map, but not TRXSave.
TEST(MenuCheck, EnablingTable) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> values;
    std::uint8_t mapKind;
    bool background;
    bool paint, circle, copy, redraw, trxSave, decorations;
  } cases[] = {
      {"empty table, nothing drawn", {}, core::MapNone, false, false, false, false, false, false, false},
      {"one value", {"", "  7", "x"}, core::MapNone, false, false, true, true, false, false, false},
      {"two values", {"1", "2 ", " 3"}, core::MapNone, false, true, true, true, false, false, false},
      {"blank map drawn", {""}, core::MapBlank, false, false, false, false, true, true, true},
      {"background only", {}, core::MapNone, true, false, false, false, true, false, true},
  };
  for (const Case& c : cases) {
    core::Workspace ws;
    SetValues(ws, c.values);
    ws.MapKind = c.mapKind;
    ws.BackgroundLoaded = c.background;
    MenuState s = MenuCheck(ws, false);
    EXPECT_EQ(s.MePaintMap, c.paint) << c.name;
    EXPECT_EQ(s.MeCircleMap, c.circle) << c.name;
    EXPECT_EQ(s.CopyData, c.copy) << c.name;
    EXPECT_EQ(s.MapShown, c.redraw) << c.name;
    EXPECT_EQ(s.TRXSave, c.trxSave) << c.name;
    EXPECT_EQ(s.Decorations, c.decorations) << c.name;
    // WhiteDataMap is the exception that needs rows only: the single blank value of the fourth
    // case is enough.
    EXPECT_EQ(s.WhiteDataMap, c.values.size() > 0) << c.name;
  }
}

// Covers the inputs the table leaves out. The second argument of MenuCheck alone decides PasteData
// here, and a title makes CopyData available with no value in the table.
TEST(MenuCheck, TitleClipboardAndBaseMap) {
  core::Workspace ws;
  ws.BaseMap.clear();
  EXPECT_FALSE(MenuCheck(ws, false).WhiteBaseMap);
  EXPECT_FALSE(MenuCheck(ws, false).PasteData);
  EXPECT_TRUE(MenuCheck(ws, true).PasteData);
  ws.BaseMap = "kanto.IDT";
  ws.DataTitle = "t";
  MenuState s = MenuCheck(ws, false);
  EXPECT_TRUE(s.WhiteBaseMap);
  EXPECT_TRUE(s.CopyData);
}

// MenuCheck is not a pure query: with nothing drawn it resets DecorationMode to 0. The same mode
// survives the first call because a blank map counts as drawn.
TEST(MenuCheck, EmptyMapWindowDisarmsDecoration) {
  core::Workspace ws;
  ws.MapKind = core::MapBlank;
  ws.DecorationMode = DecorLine;
  EXPECT_TRUE(MenuCheck(ws, false).DecFree);
  EXPECT_EQ(ws.DecorationMode, DecorLine);
  ws.MapKind = core::MapNone;
  MenuState s = MenuCheck(ws, false);
  EXPECT_EQ(ws.DecorationMode, 0);
  EXPECT_FALSE(s.Decorations);
  EXPECT_FALSE(s.DecFree);
}

TEST(DecorationArming, ShapeAsksColourAndCancelKeepsState) {
  core::Workspace ws;
  ws.DecorationMode = DecorLine;
  ws.ShapeColor = {6, 6, 6, 6};
  std::string asked;
  // The colour callback gets a caption and a colour it may overwrite, and returns false for
  // cancel. The 2 written here must not reach ShapeColor, so the entry has to stay at 6 until the
  // callback returns true.
  auto cancel = [&](const std::string& caption, std::uint8_t* colour) {
    asked = caption;
    *colour = 2;  // changed in the dialog, then cancelled
    return false;
  };
  EXPECT_FALSE(ArmDecoration(ws, DecorSquare, cancel));
  EXPECT_EQ(asked, ShapeCaptionOf(DecorSquare));
  EXPECT_EQ(ws.DecorationMode, DecorLine);
  EXPECT_EQ(ws.ShapeColor[1], 6);

  auto choose = [](const std::string&, std::uint8_t* colour) {
    EXPECT_EQ(*colour, 6);  // preset with the shape's colour
    *colour = 9;
    return true;
  };
  EXPECT_TRUE(ArmDecoration(ws, DecorSquare, choose));
  EXPECT_EQ(ws.DecorationMode, DecorSquare);
  EXPECT_EQ(ws.ShapeColor[1], 9);
  EXPECT_EQ(ws.ShapeColor[0], 6);
}

// A null callback is accepted for modes that ask no colour. Mode n sets mark n - 1, so mode 2 sets
// marks[1] and DecorNone sets none; 10 lies past the nine marks and is refused.
TEST(DecorationArming, PlainModesNeedNoColourAndMarksFollowMode) {
  core::Workspace ws;
  EXPECT_TRUE(ArmDecoration(ws, DecorTextTransparent, nullptr));
  EXPECT_EQ(ws.DecorationMode, 2);
  std::array<bool, 9> marks = DecorationChecks(2);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(marks[i], i == 1);
  EXPECT_TRUE(ArmDecoration(ws, DecorNone, nullptr));
  for (bool m : DecorationChecks(ws.DecorationMode)) EXPECT_FALSE(m);
  EXPECT_FALSE(ArmDecoration(ws, 10, nullptr));
}

// One step in takes 2.0 to 2.2, a tenth more, and a step out undoes it. Each result is rounded to
// the short format, so the way back is compared with a tolerance instead of exactly.
TEST(Zoom, InTwiceOutTwiceReturnsAndMarksNothing) {
  core::Workspace ws;
  ws.DrawScaleX = 2.0L;
  ws.DrawScaleY = 0.5L;
  ZoomIn(ws);
  EXPECT_NEAR(static_cast<double>(ws.DrawScaleX), 2.2, 1e-9);
  ZoomIn(ws);
  ZoomOut(ws);
  ZoomOut(ws);
  EXPECT_NEAR(static_cast<double>(ws.DrawScaleX), 2.0, 1e-10);
  EXPECT_NEAR(static_cast<double>(ws.DrawScaleY), 0.5, 1e-11);
  EXPECT_EQ(ws.ChangedSettings, 0);
  // Stored in the 6-byte format.
  EXPECT_EQ(ws.DrawScaleX.value(), platform::RoundToReal48(ws.DrawScaleX.value()));
}

// The sign of the font height is dropped, and the character width is half of it rounded up: 12
// gives 6, 15 gives 7.5 and so 8.
TEST(WindowMetrics, FromPanelFontAndDataWindowWidth) {
  WindowMetrics m = ComputeWindowMetrics(18, -12);
  EXPECT_EQ(m.FontHeight, 12);
  EXPECT_EQ(m.CharWidth, 6);
  EXPECT_EQ(m.RowHeight, 18);
  EXPECT_EQ(m.CaptionHeight, 18);
  EXPECT_EQ(ComputeWindowMetrics(18, 15).CharWidth, 8);
  EXPECT_EQ(DataWindowWidth(8, 6, 4, 16), 143 + 8 + 16);
}
