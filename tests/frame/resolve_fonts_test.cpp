/*
 * Checks how font records are completed from the installed faces. FillFromInstalled fills one
 * record and reports whether its face was found; ResolveFonts does the work for a workspace and
 * sets the grid's font from the character height. Face names in the records are Shift_JIS, so the
 * tests convert them.
 */
#include "frame/resolve_fonts.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

using core::Workspace;

// No single ratio fits: 14 and 12 keep their number, while 16 gives 13 and 24 gives 20.
TEST(ResolveFonts, GridFontHeightFollowsCharacterHeight) {
  struct Case {
    int h, height;
  } cases[] = {{14, -14}, {16, -13}, {12, -12}, {24, -20}};
  for (const auto& c : cases) EXPECT_EQ(frame::GridFontHeight(c.h), c.height) << c.h;
}

TEST(ResolveFonts, InstalledFaceFillsRecordAndKeepsMapHeights) {
  Workspace ws;
  ws.TitleFont.Height = -20;
  ws.TitleFont.Width = 5;
  frame::ResolveFonts(ws, 16);
  EXPECT_EQ(ws.TitleFont.Height, -20);
  // Width 0 lets the system choose the width that suits the height.
  EXPECT_EQ(ws.TitleFont.Width, 0);
  EXPECT_EQ(ws.TitleFont.Weight, 400);  // "ＭＳ 明朝" stands for the installed Mincho face
  EXPECT_EQ(ws.TitleFont.CharSet, 128);
  EXPECT_EQ(platform::SjisToUtf8(ws.TitleFont.FaceName), "ＭＳ 明朝");
  EXPECT_EQ(ws.GridFont.Height, -13);
}

// The fixed-pitch faces stay fixed-pitch through their substitutes, the "Ｐ" faces proportional.
TEST(ResolveFonts, PitchOfTheConfiguredFaces) {
  const struct {
    const char* face;
    bool fixed;
  } cases[] = {{"ＭＳ 明朝", true}, {"ＭＳ ゴシック", true}, {"ＭＳ Ｐ明朝", false}, {"ＭＳ Ｐゴシック", false}};
  for (const auto& c : cases) {
    core::FontRecord record;
    record.FaceName = platform::Utf8ToSjis(c.face);
    ASSERT_TRUE(frame::FillFromInstalled(record)) << c.face;
    // The low two bits hold the pitch, 1 for fixed and 2 for variable; 0x30 in the high bits is
    // the "modern" family.
    EXPECT_EQ(record.PitchAndFamily & 3, c.fixed ? 1 : 2) << c.face;
    EXPECT_EQ((record.PitchAndFamily & 0xF0) == 0x30, c.fixed) << c.face;
  }
}

// A face that is not installed is no error: the height stays and the other fields are 0.
TEST(ResolveFonts, MissingFaceKeepsHeightAndZeroFields) {
  Workspace ws;
  ws.AreaFont.FaceName = "NoSuchFace";
  ws.AreaFont.Height = -9;
  frame::ResolveFonts(ws, 14);
  EXPECT_EQ(ws.AreaFont.Height, -9);
  EXPECT_EQ(ws.AreaFont.Weight, 0);
  EXPECT_EQ(ws.AreaFont.CharSet, 0);
  EXPECT_EQ(ws.AreaFont.PitchAndFamily, 0);
}
