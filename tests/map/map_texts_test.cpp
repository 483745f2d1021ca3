/*
 * Checks the text parts of the map: area names and their shortening, the title and the free text
 * decorations. Each drawing test fills a Scene, runs one function over a pass and compares the
 * calls logged by the recording device, so positions, fonts and modes are matched as exact
 * strings. Clearing the log between two runs keeps the calls of the first out of the second.
 */
#include "map/map_texts.h"

#include <gtest/gtest.h>

#include "map_fixture.h"

using maptest::AddArea;
using maptest::Scene;
using platform::SjisToUtf8;
using platform::Utf8ToSjis;
using Lines = std::vector<std::string>;

// The bracket goes first, which exposes the suffix behind it: 府中市(東京) becomes 府中市 and then 府中. A
// blank before the bracket stays and hides the suffix. Only one suffix is cut, so 市町 keeps 市,
// while a name that is nothing but a suffix becomes empty.
TEST(ShortenAreaName, CutsBracketsThenOneSuffix) {
  const std::pair<const char*, const char*> cases[] = {
      {"東京都", "東京"},         {"横浜市", "横浜"},       {"北海道", "北海道"},
      {"府中市(東京)", "府中"},   {"府中市（東京）", "府中"}, {"府中市 (東京)", "府中市 "},
      {"大阪府", "大阪"},         {"愛知県", "愛知"},       {"八幡町", "八幡"},
      {"市町", "市"},             {"村", ""},               {"A", "A"},
      {"", ""},
  };
  for (auto [in, out] : cases) EXPECT_EQ(SjisToUtf8(map::ShortenAreaName(Utf8ToSjis(in))), out) << in;
}

TEST(ShortenAreaName, MatchesWholeCharactersOnly) {
  // 0x88 0x93 is one character; the "s" after it makes the bytes 93 73 of 都 but not the character.
  std::string name = "\x88\x93s";
  EXPECT_EQ(map::ShortenAreaName(name), name);
}

namespace {

// Area 1 with three label positions, area 2 whose first label X is 0, area 3 with one.
void NamedAreas(Scene& s) {
  // Area 2 separates the two label modes: its first label is drawn even at X 0, but when all
  // labels are drawn, X 0 ends the list and (50, 60) is never reached. The equal file names let
  // flag 32 take effect; it then drops area 3 for its empty value, while the single blank of area
  // 2 counts as one.
  AddArea(*s.ws, "東京都", {{100, 100}, {120, 140}, {130, 150}});
  AddArea(*s.ws, "横浜市", {{0, 0}, {50, 60}});
  AddArea(*s.ws, "府中市(東京)", {{200, 210}});
  s.ws->LoadedMapFile = s.ws->DataMapFile = "A.IDT";
  s.ws->ValueText[1] = "12";
  s.ws->ValueText[2] = " ";
  s.ws->ValueText[3] = "";
}

}  // namespace

TEST(DrawAreaNames, EachFlagBit) {
  struct Case {
    int flags;
    Lines texts;
  };
  // Nothing is drawn unless bit 1 is set. Labels sit half the font height of 8 above their point,
  // so Y 100 becomes 96. Bit 16 reverses the order of the areas, which decides whose name ends up
  // on top where they overlap.
  const Case cases[] = {
      {0, {}},
      {2 | 4 | 8, {}},  // not shown
      {1, {"TextOut 100,96 東京都", "TextOut 0,-4 横浜市", "TextOut 200,206 府中市(東京)"}},
      {1 | 2,
       {"TextOut 100,96 東京都", "TextOut 120,136 東京都", "TextOut 130,146 東京都", "TextOut 200,206 府中市(東京)"}},
      {1 | 8, {"TextOut 100,96 東京", "TextOut 0,-4 横浜", "TextOut 200,206 府中"}},
      {1 | 16, {"TextOut 200,206 府中市(東京)", "TextOut 0,-4 横浜市", "TextOut 100,96 東京都"}},
      {1 | 32, {"TextOut 100,96 東京都", "TextOut 0,-4 横浜市"}},
  };
  for (const Case& c : cases) {
    Scene s;
    NamedAreas(s);
    s.ws->AreaNameFlags = static_cast<std::int16_t>(c.flags);
    map::DrawAreaNames(s.Pass());
    EXPECT_EQ(s.dev.Calls("TextOut"), c.texts) << "flags " << c.flags;
    if (c.flags & 1) {
      EXPECT_EQ(s.dev.Calls("BackMode"), Lines{(c.flags & 4) ? "BackMode transparent" : "BackMode opaque"});
      EXPECT_EQ(s.dev.Align(), platform::TextAlign::LeftTop);
    }
  }
}

// The values belong to another map file, so they say nothing about these areas and the bit is
// ignored: area 3 is drawn although it has no value.
TEST(DrawAreaNames, DataOnlyBitNeedsTheSameMapFile) {
  Scene s;
  NamedAreas(s);
  s.ws->DataMapFile = "B.IDT";
  s.ws->AreaNameFlags = 1 | 32;
  map::DrawAreaNames(s.Pass());
  EXPECT_EQ(s.dev.Calls("TextOut").size(), 3u);
}

TEST(DrawAreaNames, ScaledPassDoublesTheFontButRisesByHalfTheUnscaledHeight) {
  Scene s;
  NamedAreas(s);
  s.ws->AreaNameFlags = 1;
  s.ws->DrawScaleX = 2.0L;
  map::DrawAreaNames(s.Pass(2.0, 0, 10, 20));
  EXPECT_EQ(s.dev.Calls("Font"), Lines{"Font ＭＳ 明朝 -16"});
  EXPECT_EQ(s.dev.Calls("TextOut").front(), "TextOut 390,176 東京都");  // 100*2*2-10, 100*2-20-4
}

// The workspace colours are set to something other than black and white so that their use in a
// monochrome pass would show. With NoText not even a font or colour change may reach the device.
TEST(DrawAreaNames, MonochromeIsBlackOnWhiteAndNoTextWritesNothing) {
  Scene s;
  NamedAreas(s);
  s.ws->AreaNameFlags = 1;
  s.ws->WindowTextColour = 0x00FF00;
  s.ws->WindowColour = 0x000080;
  map::DrawAreaNames(s.Pass(1.0, map::Monochrome));
  EXPECT_EQ(s.dev.Calls("TextColour"), Lines{"TextColour #000000"});
  EXPECT_EQ(s.dev.Calls("BackColour"), Lines{"BackColour #FFFFFF"});
  s.dev.Clear();
  map::DrawAreaNames(s.Pass(1.0, map::NoText));
  EXPECT_TRUE(s.dev.Log().empty());
}

// The offsets of 100 would shift the result if they were applied. Centring changes the device's
// text alignment, so it has to be put back to left-top for the texts drawn later.
TEST(DrawTitle, CentredOnTheResolutionIgnoringOffsets) {
  Scene s;
  s.ws->MapResolution = {640, 400};
  s.ws->TitleX = 10;
  s.ws->TitleY = 2;
  s.ws->DrawOffsetX = 100;
  s.ws->DrawOffsetY = 100;
  s.ws->DrawScaleX = 2.0L;
  s.ws->DataTitle = Utf8ToSjis("人口");
  map::DrawTitle(s.Pass(1.0, 0, 5, 0));
  EXPECT_EQ(s.dev.Calls("TextOut"), Lines{"TextOut 655,2 人口"});  // (320 + 10) * 2 - 5
  EXPECT_EQ(s.dev.Calls("Align"), (Lines{"Align center-top", "Align left-top"}));
  s.dev.Clear();
  s.ws->DataTitle.clear();
  map::DrawTitle(s.Pass());
  EXPECT_TRUE(s.dev.Calls("TextOut").empty());
}

// Positions are multiplied by the pass scale, then the origin is taken off: 10 * 2 - 1 = 19 and 20
// * 2 - 2 = 38. Mode 1 draws opaque; 2 and the unlisted 7 share the transparent mode, which is
// logged once for both.
TEST(DrawTextDecorations, PlacedByScaleAndOriginWithTheirBackMode) {
  Scene s;
  s.ws->DrawScaleX = 3.0L;  // no effect on decorations
  s.ws->DrawOffsetX = 50;
  s.ws->Texts.Items[0] = {10, 20, 1, Utf8ToSjis("あ")};
  s.ws->Texts.Items[1] = {30, 40, 2, "b"};
  s.ws->Texts.Items[2] = {50, 60, 7, "c"};
  s.ws->Texts.Count = 3;
  map::DrawTextDecorations(s.Pass(2.0, 0, 1, 2));
  EXPECT_EQ(s.Drawn(), (Lines{"TextOut 19,38 あ", "TextOut 59,78 b", "TextOut 99,118 c"}));
  EXPECT_EQ(s.dev.Calls("BackMode"), (Lines{"BackMode opaque", "BackMode transparent"}));
  EXPECT_EQ(s.dev.Calls("Font"), Lines{"Font ＭＳ 明朝 -32"});
  s.dev.Clear();
  map::DrawTextDecorations(s.Pass(1.0, map::NoText));
  EXPECT_TRUE(s.dev.Log().empty());
}
