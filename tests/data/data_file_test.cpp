/*
 * Checks how data files are read, written, loaded and saved, and how a new table is started from a
 * map. A data file is lines of Shift-JIS text: the map name, the title, then one value per area in
 * map order. Reading and writing are tested on bytes and a workspace, while loading, saving and
 * the discard question run through a DataContext whose host, view and map window record what was
 * asked of them. Much of the checking concerns failure: a refused file, map or save must leave the
 * table and its state as they were.
 */
#include "data/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/messages.h"
#include "data_test_support.h"
#include "platform/file_io.h"

using namespace data;
using datatest::DataFixture;
using datatest::S;

namespace {

// Looks up the text by message number, so the tests name the message they expect without repeating
// its wording.
std::string Message(int id, const std::string& arg = std::string()) {
  core::Message m;
  core::MessageFor(id, arg, &m);
  return m.text;
}

}  // namespace

TEST(DataFile, RoundTripKeepsTitleAndValuesAndWritesOnlyTheMapName) {
  DataFixture f(47);
  f.ws.DataMapFile = f.dir.Path() + "map.idt";  // a full path, as after choosing a map
  f.ws.DataTitle = S("人口（千人）");
  // Every fifth row is empty, so the round trip also shows that empty values hold their line and
  // do not shift later rows. Row 47 has a value, 4700, which the check of the file's end relies
  // on.
  for (int i = 1; i <= 47; ++i) f.ws.ValueText[i] = i % 5 == 0 ? "" : std::to_string(i * 100);
  std::string path = f.dir.Path() + "pop.dat";
  ASSERT_TRUE(WriteDataFile(f.ws, path));

  std::string bytes = *platform::ReadFileBytes(path);
  EXPECT_EQ(bytes.substr(0, 9), "map.idt\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "\r\n4700\r\n");  // nothing after the last value line
  // 49 lines are the map, the title and 47 values; the final line end does not count as one more.
  EXPECT_EQ(SplitDataLines(bytes).size(), 49u);

  DataFixture g(1);
  // The fixture starts with a one-area map, which is replaced on disk here. The count of 47 can
  // therefore come only from the map that the parse reads.
  g.dir.Write("map.idt", datatest::IdtBytes("x", datatest::NumberedNames(47)));
  ASSERT_TRUE(ParseDataFile(g.ws, bytes).ok());
  EXPECT_EQ(g.ws.AreaCount, 47);
  EXPECT_EQ(g.ws.DataMapFile, "map.idt");
  EXPECT_EQ(g.ws.DataTitle, f.ws.DataTitle);
  for (int i = 1; i <= 47; ++i) EXPECT_EQ(g.ws.ValueText[i], f.ws.ValueText[i]) << i;
}

TEST(DataFile, MapLineNamesTheMapRelativeToTheProgramFolder) {
  core::Workspace ws;
  // The names are in UTF-8 as the workspace holds them, and the expected lines are in Shift-JIS as
  // the file holds them. An unset line means that the map name cannot be written.
  ws.ProgramDir = "/prog/";
  const struct {
    const char* map;
    std::optional<std::string> line;
  } cases[] = {
      {"十勝表.IDT", S("十勝表.IDT")},  // 十 and 表 end in the byte of "\"
      {"/prog/十勝表.IDT", S("十勝表.IDT")},
      {"/prog/sub/a.IDT", "sub/a.IDT"},
      {"/home/地図/十勝表.IDT", S("/home/地図/十勝表.IDT")},  // elsewhere: the full path
      {"/home/café/a.IDT", std::nullopt},                  // é has no Shift-JIS form
  };
  for (const auto& c : cases) {
    ws.DataMapFile = c.map;
    EXPECT_EQ(DataFileMapLine(ws), c.line) << c.map;
  }
}

TEST(DataFile, MapLineFromWindowsIsFoundInTheProgramFolder) {
  DataFixture f(1);
  f.dir.Write("十勝表.IDT", datatest::IdtBytes("x", datatest::NumberedNames(2)));
  std::filesystem::create_directory(f.dir.Path() + "地図");
  f.dir.Write("地図/表.IDT", datatest::IdtBytes("x", datatest::NumberedNames(3)));
  ASSERT_TRUE(ParseDataFile(f.ws, S("十勝表.IDT\r\nT\r\n\r\n7\r\n")).ok());
  EXPECT_EQ(f.ws.DataMapFile, "十勝表.IDT");
  EXPECT_EQ(f.ws.AreaCount, 2);
  EXPECT_EQ(f.ws.ValueText[2], "7");
  // In Shift-JIS the second byte of 表 equals the backslash. Only the real separator may turn into
  // "/"; a replacement byte by byte would break the name.
  ASSERT_TRUE(ParseDataFile(f.ws, S("地図\\表.IDT\r\nT\r\n")).ok());
  EXPECT_EQ(f.ws.DataMapFile, "地図/表.IDT");
  EXPECT_EQ(f.ws.AreaCount, 3);

  // Written again, the map keeps its name and is found on reading.
  f.ws.ValueText[3] = "9";
  DataFixture g(1);
  // The map lies in the first fixture's folder, so the second one must look there and not in its
  // own.
  g.ws.ProgramDir = f.ws.ProgramDir;
  ASSERT_TRUE(ParseDataFile(g.ws, DataFileBytes(f.ws)).ok());
  EXPECT_EQ(g.ws.DataMapFile, "地図/表.IDT");
  EXPECT_EQ(g.ws.ValueText[3], "9");
}

TEST(DataFile, LineRulesOfReading) {
  // A cut at 11 bytes would leave the first half of あ behind, so the value ends after its 10
  // digits.
  std::string twoByteAt11 = "1234567890" + S("あ");  // 12 bytes, byte 11 a lead byte
  std::string longTitle;
  // The limit of 255 bytes falls inside the 128th character, so 127 whole characters, 254 bytes,
  // are kept.
  for (int i = 0; i < 150; ++i) longTitle += S("あ");  // 300 bytes, byte 255 a lead byte
  struct Case {
    const char* what;
    std::string body;  // after line 1
    std::string title;
    std::vector<std::string> values;  // rows 1..4 (map of 3 areas; row 4 is beyond)
  };
  // A lone CR becomes a blank here, while in pasted text it ends the line. The case with control
  // bytes passes its length of 8, because the zero byte would otherwise end the literal early. In
  // the last case the line is within the limit but already ends in half a character, which is
  // dropped as well.
  const Case cases[] = {
      {"title only", "T\r\n", "T", {"", "", "", ""}},
      {"no title line", "", "", {"", "", "", ""}},
      {"fewer values", "T\r\n1\r\n", "T", {"1", "", "", ""}},
      {"LF only, no final line end", "T\n1\n\n3", "T", {"1", "", "3", ""}},
      {"surplus fills rows beyond", "T\r\n1\r\n2\r\n3\r\n4\r\n", "T", {"1", "2", "3", "4"}},
      {"values cut to 11 bytes", "T\r\n123456789012345\r\n" + twoByteAt11 + "\r\n", "T", {"12345678901", "1234567890", "", ""}},
      {"control bytes are dropped, other bytes kept", std::string("T\r\n\x01\x00\xff\r\n", 8), "T", {"\xff", "", "", ""}},
      {"a lone CR inside a line", "T\rx\r\n1\r2\r\n", "T x", {"1 2", "", "", ""}},
      {"line of 300 bytes", std::string(300, 'x') + "\r\n9\r\n", std::string(255, 'x'), {"9", "", "", ""}},
      {"long title cut between characters", longTitle + "\r\n9\r\n", longTitle.substr(0, 254), {"9", "", "", ""}},
      {"lead byte left alone by an earlier cut", longTitle.substr(0, 255) + "\r\n", longTitle.substr(0, 254), {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    DataFixture f;
    // Old values in the rows, also past the last area, show that reading empties the rows for
    // which the file has no line.
    for (int i = 1; i <= 5; ++i) f.ws.ValueText[i] = "old";
    ASSERT_TRUE(ParseDataFile(f.ws, "map.idt\r\n" + c.body).ok()) << c.what;
    EXPECT_EQ(f.ws.DataTitle, c.title) << c.what;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(f.ws.ValueText[i], c.values[i - 1]) << c.what << " row " << i;
    EXPECT_EQ(f.ws.ValueText[5], "") << c.what;
  }
}

TEST(DataFile, MoreLinesThanTheTableHoldsAreIgnored) {
  DataFixture f;
  std::string file = "map.idt\r\nT\r\n";
  for (int i = 1; i <= core::MaxAreas + 50; ++i) file += std::to_string(i) + "\r\n";
  ASSERT_TRUE(ParseDataFile(f.ws, file).ok());
  EXPECT_EQ(f.ws.ValueText[core::MaxAreas], std::to_string(core::MaxAreas));
  EXPECT_EQ(f.ws.AreaCount, 3);
  // Splitting stops after the map line, the title and MaxAreas values, so the 50 surplus lines are
  // not returned.
  EXPECT_EQ(SplitDataLines(file).size(), static_cast<std::size_t>(core::MaxAreas + 2));

  // The file is read in pieces: a long line across piece borders reads the same.
  std::string longLine = "map.idt\r\nT\r\n" + std::string(40000, 'y') + "\r\n" + file.substr(12);
  DataFixture g;
  ASSERT_TRUE(ParseDataFileAt(g.ws, g.dir.Write("big.dat", longLine)).ok());
  EXPECT_EQ(g.ws.ValueText[1], std::string(11, 'y'));
  EXPECT_EQ(g.ws.ValueText[2], "1");
  // substr(12) skipped "map.idt\r\n" and "T\r\n", 9 and 3 bytes. The long line takes row 1 and
  // pushes each number down one row, so the last row holds MaxAreas - 1.
  EXPECT_EQ(g.ws.ValueText[core::MaxAreas], std::to_string(core::MaxAreas - 1));
}

TEST(DataFile, FailedReadLeavesTheTableAlone) {
  DataFixture f;
  // The view's fields are not loaded after this and remain empty. A failing load that stored them
  // would wipe the title and row 1, so the checks below cover that too.
  f.ws.DataTitle = "keep";
  f.ws.ValueText[1] = "7";
  f.ws.DataModified = true;
  data::DataContext ctx = f.Context();

  std::string missingMap = f.dir.Write("a.dat", S("無い.IDT\r\nnew\r\n1\r\n"));
  EXPECT_FALSE(LoadDataFile(ctx, missingMap));
  ASSERT_EQ(f.host.boxes.size(), 1u);
  EXPECT_EQ(f.host.boxes[0].text, Message(3, S("無い.IDT")));

  EXPECT_FALSE(LoadDataFile(ctx, f.dir.Path() + "absent.dat"));
  EXPECT_EQ(f.host.boxes.back().text, platform::Utf8ToSjis("ファイル：" + f.dir.Path() + "absent.dat が見つかりません。"));
  EXPECT_FALSE(LoadDataFile(ctx, f.dir.Path()));  // a folder is no data file
  EXPECT_EQ(f.host.boxes.back().text, platform::Utf8ToSjis("ファイル：" + f.dir.Path() + " を開けません。"));

  std::string empty = f.dir.Write("empty.dat", "");
  EXPECT_FALSE(LoadDataFile(ctx, empty));
  EXPECT_EQ(f.ws.DataTitle, "keep");
  EXPECT_EQ(f.ws.ValueText[1], "7");
  EXPECT_EQ(f.ws.AreaCount, 3);
  EXPECT_TRUE(f.ws.DataModified);
  EXPECT_TRUE(f.ws.DataFilePath.empty());
  // The window steps run in every case.
  EXPECT_EQ(f.map.clears, 4);
  EXPECT_EQ(f.view.activations, 4);
}

TEST(DataFile, EveryRefusedFileLeavesTheTableAsItWas) {
  DataFixture f;
  f.ws.DataTitle = "keep";
  f.ws.ValueText[1] = "7";
  f.ws.MapComment = "comment";
  f.dir.Write("cut.idt", S("c\r\n一 = 1,1\r\n二 = 2,2\r\n"));  // no @STARTOFPOINTS
  // Joins the map, title, counts, resolution, comment and rows into one string, so a single
  // comparison shows a change in any of them. Row 4 lies past the last area, where a longer map or
  // file would leave traces.
  auto table = [](const core::Workspace& ws) {
    std::string out = ws.DataMapFile + "|" + ws.DataTitle + "|" + std::to_string(ws.AreaCount) + "|" +
                      std::to_string(ws.LongestName) + "|" + std::to_string(ws.DataMapResolution.x) + "|" + ws.MapComment;
    for (int i = 1; i <= 4; ++i) out += "|" + ws.AreaName[i] + ":" + ws.AreaCode[i] + ":" + ws.ValueText[i];
    return out;
  };
  // Taken once for the whole loop. The cases share one workspace, so a change left by one of them
  // would also show in those after it.
  const std::string before = table(f.ws);
  struct Case {
    const char* what;
    std::string bytes;
    DataReadStatus status;
  } cases[] = {
      {"empty", "", DataReadStatus::MapUnreadable},
      {"missing map", S("無い.IDT\r\nnew\r\n1\r\n"), DataReadStatus::MapUnreadable},
      {"map without its points", S("cut.idt\r\nnew\r\n1\r\n2\r\n"), DataReadStatus::MapUnreadable},
      {"a folder as the map", S(".\r\nnew\r\n1\r\n"), DataReadStatus::MapUnreadable},
      {"an IDT file", S("c\r\na = 1,1\r\n@STARTOFPOINTS\r\n"), DataReadStatus::MapFile},
      {"UTF-8", "map.idt\r\n人口\r\n1\r\n", DataReadStatus::NotShiftJis},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDataFile(f.ws, c.bytes).status, c.status) << c.what;
    // The same bytes read from disk must be refused with the same status as those in memory.
    EXPECT_EQ(ParseDataFileAt(f.ws, f.dir.Write("broken.dat", c.bytes)).status, c.status) << c.what;
    EXPECT_EQ(table(f.ws), before) << c.what;
  }
  // Reading returns the new content without touching the workspace; AcceptDataFile then puts it
  // in. The content is moved, so the result must not be used for it afterwards.
  DataReadResult read = ReadDataFile(f.ws, S("map.idt\r\nnew\r\n1\r\n"));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(table(f.ws), before);  // read, not yet taken
  AcceptDataFile(f.ws, std::move(read.content));
  EXPECT_EQ(f.ws.DataTitle, "new");
  EXPECT_EQ(f.ws.ValueText[1], "1");
  EXPECT_EQ(f.ws.ValueText[2], "");
}

TEST(DataFile, LoadMarksTheTableAsTheFiles) {
  DataFixture f;
  data::DataContext ctx = f.Context();
  std::string path = f.dir.Write("統計.DAT", "map.idt\r\nTitle\r\n5\r\n");
  f.ws.DataModified = true;
  // The recording view sets CircleBase to zero in LoadEditFields, so the zero checked below shows
  // that the load refreshed the fields.
  f.ws.CircleBase = 3.0L;
  ASSERT_TRUE(LoadDataFile(ctx, path));
  EXPECT_EQ(f.ws.DataFilePath, path);
  EXPECT_FALSE(f.ws.DataModified);
  EXPECT_EQ(f.view.caption, "データ 統計.DAT");
  EXPECT_EQ(f.view.title, "Title");
  EXPECT_EQ(f.view.value, "5");
  EXPECT_EQ(static_cast<long double>(f.ws.CircleBase), 0.0L);
  // Back at 0 although waiting was started at least once, so each start was matched by an end.
  EXPECT_EQ(f.host.waitDepth, 0);
  EXPECT_GE(f.host.waitCalls, 1);
}

TEST(DataFile, SaveStoresFieldsAndShowsTheNotice) {
  DataFixture f;
  data::DataContext ctx = f.Context();
  // Typed in the fields but not yet in the workspace, so the bytes below contain them only if
  // saving stores the fields first.
  f.view.title = "typed title";
  f.view.value = "42";
  std::string path = f.dir.Path() + "out.dat";
  ASSERT_TRUE(SaveDataFile(ctx, path));
  EXPECT_EQ(*platform::ReadFileBytes(path), "map.idt\r\ntyped title\r\n42\r\n\r\n\r\n");
  EXPECT_FALSE(f.ws.DataModified);
  EXPECT_EQ(f.ws.DataFilePath, path);
  EXPECT_EQ(f.view.caption, "データ out.dat");
  ASSERT_EQ(f.host.notices.size(), 1u);
  EXPECT_EQ(f.host.notices[0], S("メッセージ|保存しました。"));
}

TEST(DataFile, FailedSaveKeepsThePreviousFileAndTheState) {
  DataFixture f;
  data::DataContext ctx = f.Context();
  // A folder where the file should go cannot be replaced; a missing folder cannot be written.
  std::filesystem::create_directory(f.dir.Path() + "old.dat");
  // A file inside keeps the folder from being empty, so it cannot simply be replaced by the saved
  // file.
  f.dir.Write("old.dat/inside", "previous");
  f.ws.DataFilePath = "elsewhere.dat";
  f.view.value = "1";
  for (std::string path : {f.dir.Path() + "old.dat", f.dir.Path() + "no/such/folder.dat"}) {
    EXPECT_FALSE(SaveDataFile(ctx, path)) << path;
    EXPECT_EQ(f.host.boxes.back().text, Message(5));
  }
  EXPECT_EQ(*platform::ReadFileBytes(f.dir.Path() + "old.dat/inside"), "previous");
  // A default-made iterator marks the end, so this counts the entries: the failed save left
  // nothing new in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir.Path() + "old.dat"), {}), 1);
  // The typed "1" was stored before the write failed. The flag stays set, so the change still
  // counts as unsaved.
  EXPECT_TRUE(f.ws.DataModified);
  EXPECT_EQ(f.ws.DataFilePath, "elsewhere.dat");
  EXPECT_TRUE(f.host.notices.empty());
}

TEST(DataFile, ConfirmDiscardAsksOnlyForChangedValues) {
  struct Case {
    const char* what;
    std::string typedTitle, typedValue;
    std::vector<platform::Answer> answers;
    bool result, asked, modifiedAfter;
  };
  using platform::Answer;
  // A title alone does not bring up the question, and the flag that storing it sets is cleared
  // again. With a typed value the flag stays set even after OK: agreeing to discard does not
  // itself reset the table, which is left to the operation that follows.
  const Case cases[] = {
      {"nothing changed", "", "", {}, true, false, false},
      {"changed title, all values empty", "T", "", {}, true, false, false},
      {"typed value, OK", "", "5", {Answer::Ok}, true, true, true},
      {"typed value, Cancel", "", "5", {Answer::Cancel}, false, true, true},
  };
  for (const Case& c : cases) {
    DataFixture f;
    data::DataContext ctx = f.Context();
    f.view.title = c.typedTitle;
    f.view.value = c.typedValue;
    f.host.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(ConfirmDiscard(ctx), c.result) << c.what;
    EXPECT_EQ(!f.host.boxes.empty(), c.asked) << c.what;
    EXPECT_EQ(f.ws.DataModified, c.modifiedAfter) << c.what;
    if (c.asked) {
      EXPECT_EQ(f.host.boxes[0].text, S("現在のデータを破棄してもよいですか？"));
      EXPECT_EQ(f.host.boxes[0].caption, S("確認"));
      EXPECT_EQ(f.host.boxes[0].style.buttons, platform::Buttons::OkCancel);
    }
  }
}

TEST(DataFile, NewDataEmptiesTheTableForTheMap) {
  DataFixture f;
  data::DataContext ctx = f.Context();
  f.dir.Write("other.idt", datatest::IdtBytes("c", {"a", "bb", "ccc", "dddd"}));
  f.ws.DataTitle = "T";
  f.ws.ValueText[2] = "2";
  f.ws.DataFilePath = "x.dat";
  f.ws.DataModified = true;

  ASSERT_TRUE(NewDataFromMap(ctx, f.dir.Path() + "other.idt"));
  EXPECT_EQ(f.ws.AreaCount, 4);
  // The chosen path is kept in full here; it is shortened to the map's name when a data file is
  // written.
  EXPECT_EQ(f.ws.DataMapFile, f.dir.Path() + "other.idt");
  EXPECT_EQ(f.ws.DataTitle, "");
  EXPECT_EQ(f.ws.ValueText[2], "");
  EXPECT_TRUE(f.ws.DataFilePath.empty());
  EXPECT_FALSE(f.ws.DataModified);
  EXPECT_EQ(f.view.caption, "データ");
  EXPECT_EQ(f.map.clears, 1);

  ASSERT_TRUE(NewDataFromBase(ctx));
  EXPECT_EQ(f.ws.AreaCount, 3);
  EXPECT_EQ(f.ws.DataMapFile, "map.idt");

  f.ws.ValueText[1] = "stay";
  // Both failing calls come after a successful one, so the checks at the end show that the base
  // map's table, with its "stay", outlives them.
  f.ws.BaseMap = "無い.IDT";
  EXPECT_FALSE(NewDataFromBase(ctx));
  EXPECT_FALSE(NewDataFromMap(ctx, f.dir.Path() + "none.idt"));
  EXPECT_EQ(f.host.boxes[0].text, Message(3, S("無い.IDT")));
  EXPECT_EQ(f.host.boxes[1].text, Message(3, f.dir.Path() + "none.idt"));
  EXPECT_EQ(f.ws.ValueText[1], "stay");
  EXPECT_EQ(f.ws.DataMapFile, "map.idt");
}
