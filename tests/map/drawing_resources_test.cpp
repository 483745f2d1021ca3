/*
 * Checks the brushes, pens and fonts that the map code builds by comparing the text a
 * RecordingDevice gives for a brush or pen, or the height of a font, with literal values. The
 * brush test samples one table, the pen test starts from a fresh workspace for each case, and the
 * steps of the font test build on one scene and so depend on their order.
 */
#include "map/drawing_resources.h"

#include <gtest/gtest.h>

#include "map_fixture.h"

using platform::RecordingDevice;

TEST(BrushTable, HatchesSolidsTilesAndHollowInOrder) {
  map::DrawingResources res;
  map::CreateBrushTable(res);
  // Indices 5 and 6, 14 and 15, and 34 and 35 lie on either side of a change of brush kind, so an
  // entry added or dropped earlier in the table shows up here.
  const std::pair<int, const char*> cases[] = {
      {0, "hatch horizontal #FF0000"},
      {3, "hatch bdiagonal #800080"},
      {5, "hatch diagcross #008080"},
      {6, "solid #FFFFFF"},
      {10, "solid #808080"},
      {14, "solid #000000"},
      {15, "pattern #000080/#FFFFFF 18 30 70 D8 8D 07 06 0C"},
      {26, "pattern #000000/#FFFFFF FF 20 20 20 FF 02 02 02"},
      {32, "pattern #00BF00/#00FF00 AA 55 AA 55 AA 55 AA 55"},
      {33, "pattern #00BF00/#00BF00 FF FF FF FF FF FF FF FF"},
      {34, "pattern #00BF00/#000000 AA 55 AA 55 AA 55 AA 55"},
      {35, "hollow"},
  };
  for (auto [i, text] : cases) EXPECT_EQ(RecordingDevice::Describe(res.BrushTable[i]), text) << i;
}

TEST(CreatePens, FollowTheBorderStyleAndThePicturesScale) {
  struct Case {
    int lineStyle;
    double scale;
    const char* pens[8];
  };
  // Even places take the window text colour and odd places are black. The last pen shows the scale
  // at work: 2 x 3.0 gives 6 and 2 x -1.0 gives -2, but at 1.5 the width stays 2.
  const Case cases[] = {
      {0, -1.0, {"solid 0 #102030", "solid 0 #000000", "solid 0 #102030", "solid 0 #000000", "dot 0 #102030",
                  "dot 0 #000000", "solid 0 #102030", "solid 0 #000000"}},
      {1, 3.0, {"solid 0 #102030", "solid 0 #000000", "solid 0 #102030", "solid 0 #000000", "dot 0 #102030",
                 "dot 0 #000000", "solid 2 #102030", "solid 6 #000000"}},
      {2, 1.5, {"solid 2 #102030", "solid 2 #000000", "solid 0 #102030", "solid 0 #000000", "dot 0 #102030",
                 "dot 0 #000000", "solid 2 #102030", "solid 2 #000000"}},
      {2, -1.0, {"solid 2 #102030", "solid -2 #000000", "solid 0 #102030", "solid 0 #000000", "dot 0 #102030",
                  "dot 0 #000000", "solid 2 #102030", "solid -2 #000000"}},
      {3, 1.0, {"dot 0 #102030", "dot 0 #000000", "solid 0 #102030", "solid 0 #000000", "dot 0 #102030",
                 "dot 0 #000000", "solid 0 #102030", "solid 0 #000000"}},
      {4, 2.0, {"dot 0 #102030", "dot 0 #000000", "solid 0 #102030", "solid 0 #000000", "dot 0 #102030",
                 "dot 0 #000000", "solid 2 #102030", "solid 4 #000000"}},
  };
  for (const Case& c : cases) {
    core::Workspace ws;
    ws.WindowTextColour = 0x102030;
    ws.LineStyle = static_cast<std::int16_t>(c.lineStyle);
    ws.PrintScale = 3.0L;  // the settings' print scale is for printing only
    map::DrawingResources res;
    map::CreatePens(res, ws, c.scale);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(RecordingDevice::Describe(res.PenSet[i]), c.pens[i]) << "style " << c.lineStyle << " pen " << i;
  }
}

TEST(PassFont, StoredFontAtScaleOneElseAScaledCopyOfTheRecord) {
  maptest::Scene s;
  s.ws->AreaFont.Height = -9;
  // The record already says -9, but scale 1.0 reads the stored font, still -8 until CreateMapFont
  // rebuilds it.
  EXPECT_EQ(map::PassFont(s.res, *s.ws, map::FontAreaNames, 1.0).height, -8);  // not recreated yet
  map::CreateMapFont(s.res, *s.ws, map::FontAreaNames);
  EXPECT_EQ(map::PassFont(s.res, *s.ws, map::FontAreaNames, 1.0).height, -9);
  // Other scales work from the record: -9 x 2.0 is -18.
  EXPECT_EQ(map::PassFont(s.res, *s.ws, map::FontAreaNames, 2.0).height, -18);
  EXPECT_EQ(map::PassFont(s.res, *s.ws, map::FontAreaNames, 0.5).height, -4);  // -4.5 to even
  EXPECT_EQ(map::PassFont(s.res, *s.ws, map::FontTitle, 1.5).height, -24);
}
