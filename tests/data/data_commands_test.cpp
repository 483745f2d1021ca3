/*
 * Runs the save, read, new-data and quit commands with dialogs and a host whose answers are queued
 * beforehand. Afterwards the tests look at what was asked, at the workspace and view, and at the
 * files on disk. Text typed into a view field counts as a change, because the commands store the
 * fields in the table before they judge or write it.
 */
#include "data/data_commands.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "data/data_file.h"
#include "data_test_support.h"
#include "platform/file_io.h"

using namespace data;
using datatest::DataFixture;
using datatest::S;
using platform::Answer;

namespace {

// Takes the expected text from the message table, so the tests depend on the message number and
// not on its wording.
std::string Message(int id) {
  core::Message m;
  core::MessageFor(id, "", &m);
  return m.text;
}

}  // namespace

TEST(DataCommands, SaveOverAsksForANameOnlyForNewData) {
  DataFixture f;
  DataContext ctx = f.Context();
  datatest::ScriptedDialogs dialogs;
  std::string path = f.dir.Path() + "new.dat";
  dialogs.files.push_back(path);
  f.view.value = "1";
  ASSERT_TRUE(SaveOver(ctx, dialogs));
  ASSERT_EQ(dialogs.fileUses.size(), 1u);
  EXPECT_EQ(dialogs.fileUses[0], DataFileUse::Save);
  EXPECT_EQ(f.ws.DataFilePath, path);

  f.view.value = "2";  // the file exists now, yet SaveOver neither opens a dialog nor asks
  ASSERT_TRUE(SaveOver(ctx, dialogs));
  EXPECT_EQ(dialogs.fileUses.size(), 1u);
  EXPECT_TRUE(f.host.boxes.empty());
  // The lines are the map, an empty title and one value for each of the three areas; only the
  // first area has one.
  EXPECT_EQ(*platform::ReadFileBytes(path), "map.idt\r\n\r\n2\r\n\r\n\r\n");
}

TEST(DataCommands, SaveDataAsksBeforeOverwriting) {
  DataFixture f;
  DataContext ctx = f.Context();
  datatest::ScriptedDialogs dialogs;
  std::string path = f.dir.Write("there.dat", "old");
  // Each SaveData opens the file dialog anew, so the path is queued twice; the two host answers
  // then go to the two overwrite questions.
  dialogs.files = {path, path};
  f.host.answers = {Answer::Cancel, Answer::Ok};
  EXPECT_FALSE(SaveData(ctx, dialogs));
  EXPECT_EQ(*platform::ReadFileBytes(path), "old");
  EXPECT_TRUE(SaveData(ctx, dialogs));
  EXPECT_EQ(f.host.boxes.size(), 2u);
  EXPECT_NE(*platform::ReadFileBytes(path), "old");
}

TEST(DataCommands, WildcardsAndCancelDoNothing) {
  DataFixture f;
  DataContext ctx = f.Context();
  datatest::ScriptedDialogs dialogs;
  f.dir.Write("a.dat", "map.idt\r\nT\r\n");
  // The three ReadDataFile calls use up the first three entries and SaveData gets the last. A
  // pattern is dropped just as a cancelled dialog is, though a.dat would fit both patterns.
  dialogs.files = {f.dir.Path() + "*.dat", f.dir.Path() + "a?.dat", std::nullopt, f.dir.Path() + "*.dat"};
  dialogs.maps = {std::string("*.idt"), std::string(""), std::nullopt, std::string("missing.idt")};
  ReadDataFile(ctx, dialogs);
  ReadDataFile(ctx, dialogs);
  ReadDataFile(ctx, dialogs);
  EXPECT_FALSE(SaveData(ctx, dialogs));
  for (int i = 0; i < 4; ++i) NewDataSel(ctx, dialogs);
  // The missing map is passed over without a message here, while NewDataFromMap reports one. The
  // counters stay 0 because the commands stop before the window steps, which a failed load would
  // still run.
  EXPECT_TRUE(f.host.boxes.empty());
  EXPECT_EQ(f.view.activations, 0);
  EXPECT_EQ(f.nextChild, 0);
  EXPECT_EQ(f.map.clears, 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(f.dir.Path() + "a.dat"));
  EXPECT_FALSE(std::filesystem::exists(f.dir.Path() + "*.dat"));
  EXPECT_EQ(dialogs.mapCaptions[0], S("新規データ･･地図選択"));
}

TEST(DataCommands, ReadAndNewDataRunThroughTheirDialogs) {
  DataFixture f;
  DataContext ctx = f.Context();
  datatest::ScriptedDialogs dialogs;
  f.dir.Write("two.idt", datatest::IdtBytes("c", {"a", "b"}));
  std::string file = f.dir.Write("d.dat", "two.idt\r\nT\r\n8\r\n9\r\n");

  dialogs.files = {f.dir.Path() + "absent.dat", file};
  ReadDataFile(ctx, dialogs);
  EXPECT_EQ(f.host.boxes.back().text, Message(6));
  ReadDataFile(ctx, dialogs);
  EXPECT_EQ(f.ws.AreaCount, 2);
  EXPECT_EQ(f.ws.ValueText[2], "9");
  // Two reads, one step: the read of the absent file did not advance the counter.
  EXPECT_EQ(f.nextChild, 1);

  // Data just read is unchanged, so new data replaces it without asking.
  dialogs.maps = {std::string("map.idt")};
  NewDataSel(ctx, dialogs);
  EXPECT_EQ(f.ws.AreaCount, 3);
  EXPECT_EQ(f.ws.DataMapFile, f.dir.Path() + "map.idt");
  // The single box is still the message about the absent file.
  EXPECT_EQ(f.host.boxes.size(), 1u);
  EXPECT_EQ(f.nextChild, 2);

  f.ws.BaseMap.clear();
  NewDataBas(ctx);
  EXPECT_EQ(f.host.boxes.back().text, Message(2));
  f.ws.BaseMap = "two.idt";
  f.view.value = "typed";
  f.host.answers = {Answer::Cancel};
  NewDataBas(ctx);  // the user keeps the typed value
  EXPECT_EQ(f.ws.AreaCount, 3);
  // The typed value was stored before the question, so Cancel leaves it in the table.
  EXPECT_EQ(f.ws.ValueText[1], "typed");
  NewDataBas(ctx);  // and now lets it go
  EXPECT_EQ(f.ws.AreaCount, 2);
  EXPECT_EQ(f.ws.ValueText[1], "");
  EXPECT_EQ(f.nextChild, 3);
}

TEST(DataCommands, QuitCheck) {
  struct Case {
    const char* what;
    bool typed;
    Answer answer;
    bool saveWorks;
    bool mayQuit;
    int boxes;  // the question plus any failure message
  };
  const Case cases[] = {
      {"unchanged data", false, Answer::Yes, true, true, 0},
      {"No", true, Answer::No, true, true, 1},
      {"Cancel", true, Answer::Cancel, true, false, 1},
      {"Yes, saved", true, Answer::Yes, true, true, 1},
      {"Yes, save fails", true, Answer::Yes, false, false, 2},
  };
  for (const Case& c : cases) {
    DataFixture f;
    f.ws.ProgramName = "TIRUMA2";
    DataContext ctx = f.Context();
    datatest::ScriptedDialogs dialogs;
    // A path in a folder that does not exist makes the save fail without any special double.
    f.ws.DataFilePath = c.saveWorks ? f.dir.Path() + "q.dat" : f.dir.Path() + "gone/q.dat";
    if (c.typed) f.view.value = "3";
    // For unchanged data this answer is never used, as no question comes up. A failed save after
    // Yes adds its own message and forbids quitting, so the data is not lost.
    f.host.answers = {c.answer};
    EXPECT_EQ(CanQuit(ctx, dialogs), c.mayQuit) << c.what;
    ASSERT_EQ(static_cast<int>(f.host.boxes.size()), c.boxes) << c.what;
    if (c.boxes > 0) {
      EXPECT_EQ(f.host.boxes[0].text, S("更新されたデータがあります。保存しますか？"));
      EXPECT_EQ(f.host.boxes[0].caption, "TIRUMA2");
      EXPECT_EQ(f.host.boxes[0].style.buttons, platform::Buttons::YesNoCancel);
    }
    // The data already has a path, so Yes saves there without a file dialog.
    EXPECT_EQ(dialogs.fileUses.size(), 0u) << c.what;
  }
}
