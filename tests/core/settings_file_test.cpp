/*
 * Pins how settings text becomes a Workspace and how a Workspace becomes text again. Parsing fills
 * typed fields and also keeps each item's text as read. Formatting writes a marked item from its
 * field and an unmarked one from the kept text, so a test has to set bits in ChangedSettings
 * before it can see a field change in the output. SaveMask decides which marks count, and with
 * none left the result is empty and no file is touched. Many tests parse the output into a second
 * Workspace to show that nothing is lost on the way.
 */
#include "core/settings_file.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/text_codec.h"

using namespace core;

namespace {

// Puts a carriage return before each newline, so the long literals below can use a bare \n and
// still reach the parser with the line ends of a real file. Text that already has \r\n would get a
// second \r.
std::string Lines(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\r";
    out += c;
  }
  return out;
}

}  // namespace

TEST(ReadSettings, ItemLengthIsCappedAndUnchangedRunWritesNothing) {
  Workspace ws;
  // The key is in lower case on purpose: keys match in any case. 40 is brought down to 18 in both
  // length fields, and parsing marks nothing as changed, hence the empty output.
  ParseSettings(ws, "itemlength=40\r\n");
  EXPECT_EQ(ws.ItemLength, 18);
  EXPECT_EQ(ws.NextItemLength, 18);
  EXPECT_EQ(FormatSettings(ws), "");
}

TEST(ReadSettings, PositionForms) {
  struct Case {
    const char* line;
    int left, top, width;
    const char* state;
  } cases[] = {
      {"Position = MAXIMUM", 32767, 10, 620, ""},
      {"Position = icon", 32766, 10, 620, ""},
      {"Position = 1,2,300,400,max", 1, 2, 300, "MAX"},
      {"Position = 1, 2 ,3,4", 1, 0, 3, ""},  // a blank before "," spoils the number
  };
  // A fresh Workspace for each row lets the defaults show through. The two words put 32767 or
  // 32766 in left and leave top at 10 and width at 620, while a list of numbers replaces them.
  for (const auto& c : cases) {
    Workspace ws;
    ParseSettings(ws, c.line);
    EXPECT_EQ(ws.WindowRect.left, c.left) << c.line;
    EXPECT_EQ(ws.WindowRect.top, c.top) << c.line;
    EXPECT_EQ(ws.WindowRect.width, c.width) << c.line;
    EXPECT_EQ(ws.WindowState, c.state) << c.line;
  }
}

TEST(ReadSettings, ValuesFillTheWorkspace) {
  Workspace ws;
  ParseSettings(ws, Lines(platform::Utf8ToSjis(
                        "; comment line\n"
                        "BaseMap = C:\\MAPS\\KANTO.MAP\n"
                        "DataDir = /home/User/Data/\n"
                        "dataext = .txt\n"
                        "PrintSize = 1.5\n"
                        "DrawSize = 2,0.5\n"
                        "DrawPosition = -10,20\n"
                        "Division = 7\n"
                        "Division = 3 ; the last one wins\n"
                        "TitleFont =  ＭＳ ゴシック ,-20,5,6\n"
                        "IndexFont = Face,-10,1,2,0\n"
                        "AreaFont = A,-9,3\n"
                        "LineWidth = 2\n"
                        "ColorChange = 0\n"
                        "Unknown = 5\n"
                        "no equals sign\n")));
  // The folder is dropped and the extension replaced: C:\MAPS\KANTO.MAP is kept as KANTO.IDT.
  EXPECT_EQ(ws.BaseMap, "KANTO.IDT");
  // In Shift-JIS the second byte of 十 is 5Ch, the backslash. Cutting the folder off byte by byte
  // would split the character and lose the start of the name.
  ParseSettings(ws, platform::Utf8ToSjis("BaseMap = C:\\MAPS\\十勝.MAP\r\n"));
  EXPECT_EQ(ws.BaseMap, "十勝.IDT");  // a path here; Shift-JIS only in the file
  EXPECT_EQ(ws.DataDir, "/home/User/Data/");
  EXPECT_EQ(ws.DataExt, ".TXT");
  // The second byte of デ in Shift-JIS is 66h, an ASCII "f". Raising the extension to capitals must
  // step over whole characters, or this byte would become "F" and the text another character.
  ParseSettings(ws, platform::Utf8ToSjis("DataExt = .デ\r\n"));
  EXPECT_EQ(ws.DataExt, platform::Utf8ToSjis(".デ"));
  // 1.5 and 2 are exact in binary, so comparing with == is sound here.
  EXPECT_EQ(static_cast<long double>(ws.PrintScale), 1.5L);
  EXPECT_EQ(static_cast<long double>(ws.DrawScaleX), 2.0L);
  EXPECT_EQ(ws.DrawOffsetX, -10);
  EXPECT_EQ(ws.ClassCount, 3);
  // Unlike BaseMap and DataDir, the face name stays in Shift-JIS in memory. The blanks around it
  // in the file are dropped.
  EXPECT_EQ(ws.TitleFont.FaceName, platform::Utf8ToSjis("ＭＳ ゴシック"));
  EXPECT_EQ(ws.TitleFont.Height, -20);
  EXPECT_EQ(ws.TitleY, 6);
  // The fifth field of IndexFont is the legend mode, and a 0 there has to replace the default of
  // 1.
  EXPECT_EQ(ws.IndexMode, 0);
  EXPECT_EQ(ws.AreaNameFlags, 3);
  EXPECT_EQ(ws.LineStyle, 2);
  EXPECT_EQ(ws.ColourChange, 0);
}

TEST(ReadSettings, LineWithoutEqualsSignIsIgnored) {
  Workspace ws;
  ws.DataDir = "/data/";
  // Each line names a known key but has no "=" before its end or its comment. The preset DataDir
  // shows that such a line does not even clear a value.
  ParseSettings(ws, "Embiroment\r\nDataDir\r\nPosition\r\nDivision ; 3\r\n");
  // 65503 is 65535 - 32: the low sixteen bits without the one for PrintSize.
  EXPECT_EQ(ws.SaveMask, 65503u);
  EXPECT_EQ(ws.DataDir, "/data/");
  EXPECT_EQ(ws.WindowRect.left, 10);
  EXPECT_EQ(ws.ClassCount, 5);
  EXPECT_EQ(ws.RawSettings[RawPosition], "");
}

TEST(ReadSettings, BadNumbersGiveZeroOrKeepDefaults) {
  Workspace ws;
  ParseSettings(ws, "Division = 12\r\nEmbiroment = x\r\nPattern = 1,2,abc\r\n");
  EXPECT_EQ(ws.ClassCount, 5);  // out of 2..8: rejected
  EXPECT_EQ(ws.SaveMask, 0u);
  // The list fills the rows for 2 to 8 classes, eight entries each, so its first number lands in
  // [2][0] and the 56th in [8][7]. Text that is no number, and entries the list does not reach,
  // become 0.
  EXPECT_EQ(ws.PatternOrder[2][0], 1);
  EXPECT_EQ(ws.PatternOrder[2][2], 0);
  EXPECT_EQ(ws.PatternOrder[8][7], 0);
}

TEST(WriteSettings, ChangedItemsAreWrittenOthersAsRead) {
  Workspace ws;
  ParseSettings(ws, "Division = 4 ; keep me\r\nDrawSize = 1,1\r\nColorChange=1\r\n");
  ws.DrawScaleX = 1.5L;
  ws.DrawScaleY = 2.0L;
  // Setting the fields is not enough. Without this bit the old "1,1" would be written again.
  ws.ChangedSettings |= SetDrawSize;
  // Division and ColorChange come from the text as read, less the comment after the 4. ItemLength
  // and Embiroment are written although the input had neither, and scales get two decimals.
  EXPECT_EQ(FormatSettings(ws),
            "ItemLength    = 8\r\n"
            "Embiroment    = 65503\r\n"
            "DrawSize      = 1.50,2.00\r\n"
            "Division      = 4\r\n"
            "ColorChange   = 1\r\n");
}

TEST(WriteSettings, SaveMaskDecides) {
  Workspace ws;
  ParseSettings(ws, "Embiroment = 0\r\n");
  ws.ChangedSettings = SetDrawSize | SetPosition;
  // Both items are marked, but a mask of 0 lets no mark through, so there is nothing to write.
  EXPECT_EQ(FormatSettings(ws), "");
  // The save-mask dialog's OK makes the mask at least 1 and marks bit 1.
  ws.SaveMask = 1;
  ws.ChangedSettings |= SetItemLength;
  // DrawSize and Position are still marked, yet they stay out because the mask of 1 covers
  // ItemLength alone. The mask itself is written along with it.
  EXPECT_EQ(FormatSettings(ws), "ItemLength    = 8\r\nEmbiroment    = 1\r\n");

  Workspace print;
  print.PrintScale = 2.0L;
  print.ChangedSettings = SetPrintSize;  // 32 is not in the default mask
  EXPECT_EQ(FormatSettings(print), "");
}

TEST(WriteSettings, SaveMaskReadsBackAsWritten) {
  // The mask is a signed 32-bit number in the file; every bit set is -1.
  Workspace ws;
  ParseSettings(ws, "Embiroment = -1\r\n");
  // Some item the mask allows must be marked, or FormatSettings would return an empty string and
  // the mask could not be seen.
  ws.ChangedSettings = SetDivision;
  std::string text = FormatSettings(ws);
  EXPECT_NE(text.find("Embiroment    = -1\r\n"), std::string::npos);
  Workspace again;
  ParseSettings(again, text);
  EXPECT_EQ(again.SaveMask, ws.SaveMask);
}

TEST(WriteSettings, CutValuesReadBackAsWritten) {
  // Blanks that a cut leaves at the end of a field would be dropped by the next read.
  Workspace ws;
  // The extension is cut to four bytes, which leaves ".A" and two blanks, and those blanks must go
  // as well. The blank before KANTO and the long run after MAX test the same rule on the other
  // fields.
  ParseSettings(ws, "DataExt = .A  BC\r\nBaseMap = C:\\MAPS\\ KANTO.MAP\r\n"
                    "Position = 1,2,3,4,MAX                              X\r\n");
  EXPECT_EQ(ws.DataExt, ".A");
  EXPECT_EQ(ws.BaseMap, "KANTO.IDT");
  EXPECT_EQ(ws.WindowState, "MAX");
  // Marking everything makes the output come from the fields. Otherwise the text as read would be
  // repeated and the cut values would not be tested.
  ws.ChangedSettings = 0xFFFF;
  Workspace again;
  ParseSettings(again, FormatSettings(ws));
  again.ChangedSettings = 0xFFFF;
  EXPECT_EQ(FormatSettings(again), FormatSettings(ws));
}

TEST(WriteSettings, EveryCurrentValueForm) {
  Workspace ws;
  ws.ChangedSettings = 0xFFFF;
  ws.SaveMask = 0xFFFF;
  ws.WindowState = "MAX";
  ws.DataDir = "/d/";
  // Converted to UTF-8 so that the Japanese literals below, which are UTF-8 in this source, can be
  // found in it.
  std::string text = platform::SjisToUtf8(FormatSettings(ws));
  EXPECT_NE(text.find("Position      = 10,10,620,380,MAX\r\n"), std::string::npos);
  EXPECT_NE(text.find("PrintSize     = -1.00\r\n"), std::string::npos);
  EXPECT_NE(text.find("Pattern       = 0,1,0,0,0,0,0,0,0,1,2,0"), std::string::npos);
  EXPECT_NE(text.find("TitleFont     = ＭＳ 明朝,-16,0,2\r\n"), std::string::npos);
  EXPECT_NE(text.find("IndexFont     = ＭＳ 明朝,-12,0,0,1\r\n"), std::string::npos);
  EXPECT_NE(text.find("AreaFont      = ＭＳ 明朝,-8,0\r\nLineWidth     = 0\r\nColorChange   = 1\r\n"), std::string::npos);
  // What is written reads back to the same workspace.
  Workspace again;
  // Comparing the two formatted texts stands in for comparing the workspaces field by field.
  ParseSettings(again, FormatSettings(ws));
  again.ChangedSettings = 0xFFFF;
  EXPECT_EQ(FormatSettings(again), FormatSettings(ws));
}

TEST(WriteSettings, PathsAreStoredInShiftJisOrKeptAsRead) {
  Workspace ws;
  ParseSettings(ws, platform::Utf8ToSjis("BaseMap = 十勝.IDT\r\nDataDir = /地図/\r\n"));
  // The folder is UTF-8 in memory and Shift-JIS in the settings text, so it is converted on the
  // way in and again on the way out.
  EXPECT_EQ(ws.DataDir, "/地図/");
  ws.ChangedSettings = SetDataDir | SetBaseMap;
  ws.DataDir = "/表/";
  std::string text = platform::SjisToUtf8(FormatSettings(ws));
  EXPECT_NE(text.find("BaseMap       = 十勝.IDT\r\nDataDir       = /表/\r\n"), std::string::npos);
  // A folder Shift-JIS cannot hold would be written with "?": the value read stays instead.
  ws.DataDir = "/café/";
  text = platform::SjisToUtf8(FormatSettings(ws));
  EXPECT_NE(text.find("DataDir       = /地図/\r\n"), std::string::npos);
  EXPECT_EQ(text.find('?'), std::string::npos);
}

TEST(WriteSettings, FileIsWrittenAtomicallyOnlyWhenNeeded) {
  Workspace ws;
  ws.SettingsPath = testing::TempDir() + "settings_test.INI";
  platform::SaveAtomically(ws.SettingsPath, "ItemLength = 5\r\n; my note\r\n");
  ReadSettings(ws);
  EXPECT_EQ(ws.ItemLength, 5);
  WriteSettings(ws);
  // Nothing is marked, so the file keeps its bytes, the loose spacing and the note included.
  EXPECT_EQ(*platform::ReadFileBytes(ws.SettingsPath), "ItemLength = 5\r\n; my note\r\n");
  ws.ChangedSettings = SetDivision;
  ws.ClassCount = 6;
  WriteSettings(ws);
  // A real write builds the whole text anew: the note is gone, ItemLength gets the padded form,
  // and the mask line is added.
  EXPECT_EQ(*platform::ReadFileBytes(ws.SettingsPath),
            "ItemLength    = 5\r\nEmbiroment    = 65503\r\nDivision      = 6\r\n");
}

TEST(CaptureWindowPosition, MarksChangesOnly) {
  Workspace ws;
  CaptureWindowPosition(ws, false, {10, 10, 620, 380});
  EXPECT_EQ(ws.ChangedSettings, 0);
  // The rectangle is the same as before, so the maximized flag alone must be enough to mark the
  // position.
  CaptureWindowPosition(ws, true, {10, 10, 620, 380});
  EXPECT_EQ(ws.ChangedSettings, SetPosition);
  EXPECT_EQ(ws.WindowState, "MAX");
  // Cleared so that the next mark can only come from the next call.
  ws.ChangedSettings = 0;
  CaptureWindowPosition(ws, false, {20, 10, 620, 380});
  EXPECT_EQ(ws.ChangedSettings, SetPosition);
  EXPECT_EQ(ws.WindowState, "");
  EXPECT_EQ(ws.WindowRect.left, 20);
}

TEST(OwnSettings, FileWithoutThemReadsAndWritesAsBefore) {
  const std::string file = platform::Utf8ToSjis(
      "ItemLength    = 8\r\n"
      "Embiroment    = -1\r\n"
      "Position      = 1,2,300,400\r\n"
      "Division      = 6\r\n"
      "Pattern       = 5,4,0,0,0,0,0,0,0,1,2,0,0,0,0,0,0,1,2,3,0,0,0,0,0,1,2,3,4,0,0,0,0,1,2,3,4,5,0,0,0,1,2,3,4,5,6,0,0,1,2,3,4,5,6,7\r\n"
      "TitleFont     = ＭＳ 明朝,-16,0,2\r\n"
      "ColorChange   = 1\r\n");
  Workspace ws;
  ParseSettings(ws, file);
  // Every item marked, at its value as read: the same bytes come out, with no line of ours.
  ws.ChangedSettings = SetItemLength | SetDivision | SetPattern;
  EXPECT_EQ(FormatSettings(ws), file);
  // Even with every item marked, the program's own keys stay out while they hold their defaults.
  ws.ChangedSettings = 0xFFFF;
  const std::string all = FormatSettings(ws);
  EXPECT_EQ(all.find("Proposal"), std::string::npos);
  EXPECT_EQ(all.find("FillColours"), std::string::npos);
}

TEST(OwnSettings, WrittenOnlyWhenNotTheDefault) {
  Workspace ws;
  // No bit is set for Proposal or FillColours as such. They are written along with the marks for
  // Division and Pattern.
  ws.ChangedSettings = SetDivision | SetPattern;
  ws.Proposal = ProposeNatural;
  ws.NiceLimits = true;
  ws.FillColours = "YlOrRd";
  const std::string text = FormatSettings(ws);
  EXPECT_NE(text.find("Division      = 5\r\n"), std::string::npos);
  EXPECT_NE(text.find("Proposal      = natural,nice\r\nFillColours   = YlOrRd\r\n"), std::string::npos);
  Workspace again;
  ParseSettings(again, text);
  EXPECT_EQ(again.Proposal, ProposeNatural);
  EXPECT_TRUE(again.NiceLimits);
  EXPECT_EQ(again.FillColours, "YlOrRd");
  // Back at the defaults: the lines go.
  again.ChangedSettings = SetDivision | SetPattern;
  again.Proposal = ProposeEqualCount;
  again.NiceLimits = false;
  again.FillColours.clear();
  const std::string back = FormatSettings(again);
  EXPECT_EQ(back.find("Proposal"), std::string::npos);
  EXPECT_EQ(back.find("FillColours"), std::string::npos);
}

TEST(OwnSettings, NestedCircleLegendSavedWithTheLegendSettings) {
  Workspace ws;
  // The legend form has no mark set of its own here; the IndexFont mark carries it.
  ws.ChangedSettings = SetIndexFont;
  ws.NestedCircleLegend = true;
  const std::string text = FormatSettings(ws);
  EXPECT_NE(text.find("CircleLegend  = nested\r\n"), std::string::npos);
  Workspace again;
  ParseSettings(again, text);
  EXPECT_TRUE(again.NestedCircleLegend);
  again.ChangedSettings = SetIndexFont;
  again.NestedCircleLegend = false;
  EXPECT_EQ(FormatSettings(again).find("CircleLegend"), std::string::npos);
  // Anything but the nested form is the one reference circle.
  for (const char* value : {"single", "1", ""}) {
    // Set to true before each parse, so a value that was merely ignored would leave it true and
    // fail. The section line has no "=" and is skipped.
    again.NestedCircleLegend = true;
    ParseSettings(again, std::string("[tiruma2]\r\nCircleLegend=") + value + "\r\n");
    EXPECT_FALSE(again.NestedCircleLegend) << value;
  }
}

TEST(OwnSettings, NameOverlapSavedWithTheAreaNamesAndKeptAsReadOtherwise) {
  Workspace ws;
  ParseSettings(ws, "NameOverlap = avoid\r\nCircleLegend = nested\r\nAreaFont = A,-9,1\r\n");
  EXPECT_TRUE(ws.AvoidNameOverlap);
  // Settings that did not change are written as they were read, the last keys included.
  ws.ChangedSettings = SetDivision;
  EXPECT_NE(FormatSettings(ws).find("AreaFont      = A,-9,1\r\n"), std::string::npos);
  EXPECT_NE(FormatSettings(ws).find("CircleLegend  = nested\r\nNameOverlap   = avoid\r\n"), std::string::npos);
  // With AreaFont marked, the overlap setting comes from its field instead of the text read, and
  // false is the default, so its line disappears.
  ws.ChangedSettings = SetAreaFont;
  ws.AvoidNameOverlap = false;
  EXPECT_EQ(FormatSettings(ws).find("NameOverlap"), std::string::npos);
  for (const char* value : {"allow", "1", ""}) {
    ws.AvoidNameOverlap = true;
    ParseSettings(ws, std::string("NameOverlap=") + value + "\r\n");
    EXPECT_FALSE(ws.AvoidNameOverlap) << value;
  }
}

TEST(OwnSettings, UnknownValuesKeepTheDefaultAndTheirText) {
  Workspace ws;
  ParseSettings(ws, "proposal = median\r\nFillColours = Rainbow\r\nDrawSize = 1,1\r\n");
  EXPECT_EQ(ws.Proposal, ProposeEqualCount);
  EXPECT_EQ(ws.FillColours, "");
  ws.ChangedSettings = SetDrawSize;
  // Neither own item is marked, so the unknown words survive a save even though the fields hold
  // defaults. The key read as "proposal" is written in its standard spelling.
  EXPECT_NE(FormatSettings(ws).find("Proposal      = median\r\nFillColours   = Rainbow\r\n"), std::string::npos);
  EXPECT_TRUE(IsSettingsKey("fillcolours"));
  EXPECT_TRUE(IsSettingsKey("DrawSize"));
  // Part of a key is not a key: "Colour" occurs inside FillColours and still does not count.
  EXPECT_FALSE(IsSettingsKey("Colour"));
}
