/*
 * Checks how typed settings are parsed into core::Workspace and how stored values turn back into
 * text or button choices. Input that cannot be used leaves the old value standing; the class count
 * also reports it through the host. The bits of ChangedSettings tell which group of settings was
 * touched, and they add up until a test clears them. Font choices work on a FontRecord instead,
 * with a lookup passed in to say whether a face is installed.
 */
#include "frame/appearance_settings.h"

#include <gtest/gtest.h>

#include "frame/resolve_fonts.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"

using namespace frame;

TEST(SepNumber, TwoToEightElseMessage12) {
  core::Workspace ws;
  platform::ScriptedHost host;
  EXPECT_TRUE(ApplySepNumber(ws, host, "3"));
  EXPECT_EQ(ws.ClassCount, 3);
  EXPECT_EQ(ws.ChangedSettings, core::SetDivision);
  // Cleared so that a bit set by a refused entry would show.
  ws.ChangedSettings = 0;
  // The text must be a plain whole number: 3.0 is refused although its value is in range.
  for (const char* bad : {"9", "1", "", "3.0", "x", "99999"}) {
    EXPECT_FALSE(ApplySepNumber(ws, host, bad)) << bad;
  }
  EXPECT_EQ(ws.ClassCount, 3);
  EXPECT_EQ(ws.ChangedSettings, 0);
  ASSERT_EQ(host.boxes.size(), 6u);
  EXPECT_EQ(host.boxes[0].text, platform::Utf8ToSjis("設定データに誤りがあります。"));
}

TEST(PatternOrder, DefaultsReadBackAsTyped) {
  core::Workspace ws;
  EXPECT_EQ(PatternOrderText(ws, 2), "0-1");
  EXPECT_EQ(PatternOrderText(ws, 8), "0-1-2-3-4-5-6-7");
  // Symbols run 0 to 9 and then on through the letters, so 10 is A, 15 is F and 34 is Y.
  ws.PatternOrder[3] = {10, 34, 15};
  EXPECT_EQ(PatternOrderText(ws, 3), "A-Y-F");
}

TEST(PatternOrder, SymbolsFillClassesFromTheLeft) {
  core::Workspace ws;
  std::array<std::string, 9> texts;
  // Starts from the current orders, so the class counts not edited below are applied unchanged.
  for (int i = 2; i <= 8; ++i) texts[i] = PatternOrderText(ws, i);
  texts[5] = "5-4-3";
  texts[3] = "abc";
  texts[2] = "0-1-2-3";
  texts[4] = "z - 9 Y";
  texts[8] = std::string(16, '-') + "YYYYYYYY";  // only the first 17 characters count
  // Full-width "５－４" typed with an input method: its second bytes read "T" and "S" as
  // single bytes; the characters are skipped as a whole, so the half-width 2 alone counts.
  texts[6] = platform::Utf8ToSjis("５－４") + "2";
  // Symbols are taken from left to right up to the class count, and places left over keep their
  // old symbol: 5-4-3 for five classes leaves the 3-4 at the end. Small letters count as capitals.
  // Z is no symbol, so it is skipped without using up a place, and 9 comes first. In the
  // eight-class text the 17th character is the first Y, so one Y is taken.
  ApplyPatternOrder(ws, texts);
  EXPECT_EQ(PatternOrderText(ws, 6), "2-1-2-3-4-5");
  EXPECT_EQ(PatternOrderText(ws, 5), "5-4-3-3-4");
  EXPECT_EQ(PatternOrderText(ws, 3), "A-B-C");
  EXPECT_EQ(PatternOrderText(ws, 2), "0-1");
  EXPECT_EQ(PatternOrderText(ws, 4), "9-Y-2-3");
  EXPECT_EQ(PatternOrderText(ws, 8), "Y-1-2-3-4-5-6-7");
  EXPECT_EQ(ws.ChangedSettings, core::SetPattern);
}

TEST(DrawSize, ValidFieldsTakenInvalidIgnored) {
  core::Workspace ws;
  EXPECT_EQ(FormatScale(ws.DrawScaleX), "1.00");
  ws.ScrollResetPending = false;
  ApplyDrawSize(ws, "2", "0.5");
  EXPECT_EQ(static_cast<double>(ws.DrawScaleX), 2.0);
  EXPECT_EQ(static_cast<double>(ws.DrawScaleY), 0.5);
  EXPECT_TRUE(ws.ScrollResetPending);
  // The two fields are judged separately: a bad width keeps 2.0 while the height is still taken,
  // leading blank and all.
  ApplyDrawSize(ws, "abc", " 1.25");
  EXPECT_EQ(static_cast<double>(ws.DrawScaleX), 2.0);
  EXPECT_EQ(static_cast<double>(ws.DrawScaleY), 1.25);
  EXPECT_EQ(ws.ChangedSettings, core::SetDrawSize);
  // 40000 does not fit a signed 16-bit number, so the old offset 0 stays.
  ApplyDrawPosition(ws, "-30", "40000");
  EXPECT_EQ(ws.DrawOffsetX, -30);
  EXPECT_EQ(ws.DrawOffsetY, 0);
  EXPECT_TRUE(ws.ChangedSettings & core::SetDrawPosition);
}

TEST(DrawSize, InformationNamesTheMapInUse) {
  core::Workspace ws;
  ws.DataMapResolution = {640, 400};
  ws.MapResolution = {800, 600};
  EXPECT_EQ(MapSizeInfoFor(ws).LastRes, platform::Utf8ToSjis("640×400"));
  // The kind of map decides which of the two stored resolutions is shown.
  ws.MapKind = core::MapChoropleth;
  MapSizeInfo info = MapSizeInfoFor(ws);
  EXPECT_EQ(info.LastRes, platform::Utf8ToSjis("800×600"));
  EXPECT_EQ(info.LastMap, platform::Utf8ToSjis("現在、地図ｳｨﾝﾄﾞｳに描画されている地図情報"));
}

TEST(IndexSettings, ModeFromButtons) {
  core::Workspace ws;
  ApplyIndexSettings(ws, "5", "-3", 3, true);
  // The extra button adds 4 to the chosen mode, 3 + 4 = 7; without it the mode is the button's
  // number.
  EXPECT_EQ(ws.IndexMode, 7);
  EXPECT_EQ(ws.IndexOffsetX, 5);
  EXPECT_EQ(ws.IndexOffsetY, -3);
  EXPECT_EQ(IndexModeFrom(2, false), 2);
  EXPECT_EQ(ws.ChangedSettings, core::SetIndexFont);
}

TEST(AreaNames, FlagsRoundTripThroughButtons) {
  // The two low bits hold the writing value and the higher ones are separate switches, so 63 sets
  // everything.
  for (int flags : {0, 1, 3, 4 | 1, 8 | 16 | 32 | 3, 63}) {
    EXPECT_EQ(AreaNameFlagsOf(AreaNameChoiceOf(static_cast<std::int16_t>(flags))), flags);
  }
  AreaNameChoice two = AreaNameChoiceOf(2 | 8);  // a writing value of 2 selects no button
  EXPECT_EQ(two.write, -1);
  EXPECT_EQ(AreaNameFlagsOf(two), 8);
}

TEST(FontChoice, SizeRoundsAndFaceNeedsInstalledFont) {
  core::FontRecord record;
  record.FaceName = platform::Utf8ToSjis("ＭＳ 明朝");
  record.Height = -20;
  record.Width = 7;
  ApplyFontChoice(record, record.FaceName, "15.6", [](core::FontRecord* r) { return FillFromInstalled(*r); });
  // 15.6 rounds to 16 and is stored negative, which in a Windows font record means character
  // height. Width goes back to 0 so that the old width does not distort the new size.
  EXPECT_EQ(record.Height, -16);
  EXPECT_EQ(record.Width, 0);
  EXPECT_NE(record.Weight, 0);  // filled from the installed face

  // Knows a single face and fills in nothing, so the checks below see only what ApplyFontChoice
  // itself changes. Face and size are taken independently of each other.
  auto lookup = [](core::FontRecord* r) { return r->FaceName == "Known"; };
  ApplyFontChoice(record, "Known", "big", lookup);
  EXPECT_EQ(record.FaceName, "Known");  // the face is still taken
  EXPECT_EQ(record.Height, -16);
  ApplyFontChoice(record, "Unknown", "12", lookup);
  EXPECT_EQ(record.FaceName, "Known");
  EXPECT_EQ(record.Height, -12);
  ApplyFontChoice(record, "Known", "1e9", lookup);
  EXPECT_EQ(record.Height, -12);
}
