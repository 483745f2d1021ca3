/*
 * Checks how the area table is copied out as text and how text is pasted back into it, with a fake
 * clipboard and scripted dialogs in place of the windows. The splitting of text is tested on
 * literal strings, while copy and paste run on a small table of three areas. They move data
 * between the view's edit fields, the workspace and the clipboard, so the tests also look at the
 * moment when typed fields enter the table. One test sends pasted text through a data file and
 * back.
 */
#include "data/data_clipboard.h"

#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data_test_support.h"

using namespace data;
using datatest::DataFixture;
using datatest::S;

namespace {

class FakeClipboard : public TextClipboard {
 public:
  // Unset means that the clipboard holds no text at all, which HasText keeps apart from an empty
  // text.
  std::optional<std::string> text;
  bool HasText() const override { return text.has_value(); }
  std::string Text() const override { return text.value_or(""); }
  void SetText(const std::string& t) override { text = t; }
};

// Three areas "a", "bbb", "cc" with values 1, empty, 3.
struct ClipFixture : DataFixture {
  ClipFixture() : DataFixture(3) {
    dir.Write("abc.idt", datatest::IdtBytes("c", {"a", "bbb", "cc"}));
    core::ReadAreaList(ws, "abc.idt");
    ws.ValueText[1] = "1";
    ws.ValueText[3] = "3";
    ws.DataTitle = "T";
    // Loading the fields last makes them equal to the table. With an empty title field the next
    // StoreEditFields would replace "T" and set DataModified, and the tests of an unchanged table
    // would fail.
    view.LoadEditFields();
  }
};

}  // namespace

TEST(CopyData, Layouts) {
  ClipFixture f;
  EXPECT_EQ(CopyDataTextBytes(f.ws, {false, false}), "1\r\n\r\n3\r\n");
  // Names are padded with blanks to the longest one, "bbb", so "a" takes two and "cc" one before
  // the TAB. An area without a value keeps its name and TAB.
  EXPECT_EQ(CopyDataTextBytes(f.ws, {true, true}), "T\r\na  \t1\r\nbbb\t\r\ncc \t3\r\n");
  f.ws.DataTitle.clear();
  // An empty title still writes its line, so the values begin on the second line whatever the
  // title is.
  EXPECT_EQ(CopyDataTextBytes(f.ws, {true, false}), "\r\n1\r\n\r\n3\r\n");
}

TEST(CopyData, StoresTheFieldsFirstAndCancelDoesNothing) {
  ClipFixture f;
  DataContext ctx = f.Context();
  datatest::ScriptedDialogs dialogs;
  FakeClipboard clipboard;
  f.view.value = "typed";
  // No layout is queued, so the dialog answers Cancel. Row 1 still holds "1" afterwards: the typed
  // field enters the table once a layout is chosen, not before the question.
  CopyDataText(ctx, dialogs, clipboard);  // Cancel
  EXPECT_FALSE(clipboard.HasText());
  EXPECT_EQ(f.ws.ValueText[1], "1");
  dialogs.layouts = {CopyLayout{false, false}};
  CopyDataText(ctx, dialogs, clipboard);
  EXPECT_EQ(clipboard.Text(), "typed\r\n\r\n3\r\n");
}

TEST(PasteData, ModeAndItems) {
  struct Case {
    std::string text;
    PasteMode mode;
    std::vector<std::string> items;
  };
  // Commas separate items when the text is a single line; with a second line they belong to the
  // items, as in "1,2" and "3,4". A TAB separates items in line mode. A lone CR ends a line, so
  // "1\r\r\n2" has an empty item in the middle, while a final line end adds none. Items are cut at
  // 255 bytes.
  const std::vector<Case> cases = {
      {"1,2,3\r\n", PasteMode::CommaMode, {"1", "2", "3"}},
      {"1,2,3", PasteMode::CommaMode, {"1", "2", "3"}},
      {"1\t2\t3\r\n", PasteMode::LineMode, {"1", "2", "3"}},
      {"1,2\r\n3,4\r\n", PasteMode::LineMode, {"1,2", "3,4"}},
      {"\"a,b\",2,\"3\"", PasteMode::CommaMode, {"a,b", "2", "3"}},
      {"\"open,2", PasteMode::CommaMode, {"open,2"}},
      {"\"Title,2020\n", PasteMode::CommaMode, {"Title,2020"}},  // an open quote ends at the line end
      {"7,\"8\n", PasteMode::CommaMode, {"7", "8"}},
      {"7,\"8\r\n", PasteMode::CommaMode, {"7", "8"}},
      {"1\r\n\r\n3\r\n", PasteMode::LineMode, {"1", "", "3"}},
      {"1\n\n3\n", PasteMode::LineMode, {"1", "", "3"}},  // LF-only text keeps its empty line
      {"1\r\r\n2", PasteMode::LineMode, {"1", "", "2"}},
      {std::string(300, 'x') + "\r\n2", PasteMode::LineMode, {std::string(255, 'x'), "2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PasteModeOf(c.text), c.mode) << c.text;
    EXPECT_EQ(SplitPasteItems(c.text), c.items) << c.text;
  }
}

TEST(PasteData, TitleRuleAndStartRow) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<PasteStart> answers;  // the start-row question, when asked
    int currentRow;
    bool asked;
    std::string title;
    std::vector<std::string> values;  // rows 1..3 after the paste
  };
  // A number as first item keeps the old title and brings up the start-row question. Another first
  // item, even an empty one, becomes the title, and the values go in from row 1 unasked:
  // "\r\n\r\n4\r\n" gives title "", row 1 "" and row 2 "4", and row 3 keeps its "3". From focused
  // row 2, the column 10, 20, 30, 40 fills rows 2 and 3 and the rest is dropped.
  const std::vector<Case> cases = {
      {"column of numbers from the top", "10\r\n20\r\n", {PasteStart::TopArea}, 2, true, "T", {"10", "20", "3"}},
      {"column from the focused area", "10\n20\n30\n40\n", {PasteStart::FocusArea}, 2, true, "T", {"1", "10", "20"}},
      {"heading above the column", S("人口") + "\r\n10\r\n20\r\n", {}, 2, false, S("人口"), {"10", "20", "3"}},
      {"one line with commas", "7,8,9\r\n", {PasteStart::TopArea}, 1, true, "T", {"7", "8", "9"}},
      {"one line with TABs", "7\t8\t9\r\n", {PasteStart::TopArea}, 1, true, "T", {"7", "8", "9"}},
      {"quoted title with a comma", "\"x,y\",5,6", {}, 1, false, "x,y", {"5", "6", "3"}},
      {"quoted title in line mode", "\"head\"\r\n5", {}, 1, false, "head", {"5", "", "3"}},
      {"empty first line empties the title", "\r\n\r\n4\r\n", {}, 1, false, "", {"", "4", "3"}},
      {"remarks and blanks are trimmed", "x\r\n 5 ;est\r\n123456789012345", {}, 1, false, "x", {"5", "12345678901", "3"}},
  };
  for (const Case& c : cases) {
    ClipFixture f;
    DataContext ctx = f.Context();
    datatest::ScriptedDialogs dialogs;
    dialogs.starts.assign(c.answers.begin(), c.answers.end());
    EXPECT_TRUE(PasteDataText(ctx, dialogs, c.text, c.currentRow)) << c.what;
    EXPECT_EQ(dialogs.pasteAsked, c.asked ? 1 : 0) << c.what;
    EXPECT_EQ(f.ws.DataTitle, c.title) << c.what;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(f.ws.ValueText[i], c.values[i - 1]) << c.what << " row " << i;
    EXPECT_EQ(f.ws.ValueText[4], "") << c.what;  // nothing past the last area
    EXPECT_TRUE(f.ws.DataModified) << c.what;
    EXPECT_EQ(f.view.title, c.title) << c.what;  // the fields show the new table
    EXPECT_EQ(f.view.repaints, 1) << c.what;
  }
}

TEST(PasteData, CancelAndEmptyTable) {
  ClipFixture f;
  DataContext ctx = f.Context();
  datatest::ScriptedDialogs dialogs;
  f.view.value = "typed";
  EXPECT_FALSE(PasteDataText(ctx, dialogs, "5\r\n6\r\n", 1));  // the dialog is cancelled
  EXPECT_EQ(f.ws.ValueText[1], "1");
  EXPECT_FALSE(f.ws.DataModified);
  EXPECT_EQ(f.view.value, "typed");

  // A value being typed survives a paste that does not reach its row.
  dialogs.starts = {PasteStart::FocusArea};
  // The paste is given row 2 while the view's own current row is 1, so storing the fields puts
  // "typed" in row 1 and "9" lands below it.
  EXPECT_TRUE(PasteDataText(ctx, dialogs, "9", 2));
  EXPECT_EQ(f.ws.ValueText[1], "typed");
  EXPECT_EQ(f.ws.ValueText[2], "9");

  ClipFixture e;
  // With no areas the title stays "T" too, although the text begins with one. The fields equal the
  // table here, so DataModified is set by the paste itself and not by storing them.
  e.ws.AreaCount = 0;
  DataContext ectx = e.Context();
  EXPECT_TRUE(PasteDataText(ectx, dialogs, "Title\r\n1\r\n", 1));
  EXPECT_EQ(e.ws.DataTitle, "T");
  EXPECT_TRUE(e.ws.DataModified);

  FakeClipboard none;
  ClipFixture g;
  DataContext gctx = g.Context();
  PasteData(gctx, dialogs, none, 1);
  EXPECT_FALSE(g.ws.DataModified);
}

// A line end left inside a title or value would become an extra line in the saved file and shift
// the rows after it. The texts with an open quote or a lone CR are the ones that could carry one
// in.
TEST(PasteData, PastedTextSavesAndReadsBackAsTheSameRows) {
  const std::string cases[] = {
      "\"Title,2020\n",
      "7,\"8\n",
      "7,\"8\r\n",
      "\"Title\r\n1\r\n2",
      "T\rx\r\n5\r\n",
  };
  for (const std::string& text : cases) {
    ClipFixture f;
    DataContext ctx = f.Context();
    datatest::ScriptedDialogs dialogs;
    // Needed by the texts that begin with 7, which ask for the start row; the others take their
    // first item as title and leave the answer unused.
    dialogs.starts = {PasteStart::TopArea};
    ASSERT_TRUE(PasteDataText(ctx, dialogs, text, 1)) << text;
    std::string path = f.dir.Path() + "pasted.dat";
    ASSERT_TRUE(WriteDataFile(f.ws, path)) << text;

    // The second fixture has maps of the same names in its own folder, so the map line of the
    // saved file is found there as well.
    ClipFixture g;
    ASSERT_TRUE(ParseDataFileAt(g.ws, path).ok()) << text;
    EXPECT_EQ(g.ws.DataTitle, f.ws.DataTitle) << text;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.ws.ValueText[i], f.ws.ValueText[i]) << text << " row " << i;
    EXPECT_EQ(f.ws.DataTitle.find_first_of("\r\n"), std::string::npos) << text;
  }
}

TEST(PasteData, ValuesCutToFitAreCounted) {
  ClipFixture f;
  DataContext ctx = f.Context();
  datatest::ScriptedDialogs dialogs;
  // The values have 12, 11 and 20 bytes. The middle one just fits, so two are counted, including
  // the last, which loses nothing but zeros.
  EXPECT_TRUE(PasteDataText(ctx, dialogs, S("人口") + "\r\n123456789012\r\n12345678901\r\n1091.000000000000000\r\n", 1));
  EXPECT_EQ(f.ws.ValueText[1], "12345678901");
  EXPECT_EQ(f.ws.ValueText[2], "12345678901");
  ASSERT_EQ(f.host.boxes.size(), 1u);
  EXPECT_EQ(platform::SjisToUtf8(f.host.boxes[0].text), "11 バイトに収まらない値が 2 個あり、切り詰めて貼り付けました");
  // Values that fit say nothing.
  EXPECT_TRUE(PasteDataText(ctx, dialogs, S("人口") + "\r\n1\r\n2\r\n", 1));
  EXPECT_EQ(f.host.boxes.size(), 1u);
}
