/*
 * Runs the program's start and end against real folders: where settings are read from and written
 * to, which base map gives the area list, and how the command line names a start file.
 * StartUpInput holds the arguments, the program folder and the settings folder, in that order.
 * StartUp fills a Workspace from them, and ShutDown writes the settings back if something was
 * marked in between. Tests that go through StartUpInputFor steer the folders with environment
 * variables and must unset them afterwards, since the whole test process shares them.
 */
#include "core/start_up.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/text_codec.h"

using namespace core;

namespace {

// Empties the folder first, so files left by an earlier run cannot change a result. The slash at
// the end lets callers append a file name directly.
std::string FreshDir(const std::string& name) {
  std::string dir = testing::TempDir() + name + "/";
  system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
  return dir;
}

}  // namespace

TEST(StartUp, NoSettingsNoBaseMapGivesDefaultsSilently) {
  std::string dir = FreshDir("startup_empty");
  Workspace ws;
  StartUp(ws, {{dir + "tiruma2"}, dir, dir});
  EXPECT_EQ(ws.AreaCount, 0);
  EXPECT_EQ(ws.ProgramName, "tiruma2");
  EXPECT_EQ(ws.SettingsPath, dir + "tiruma2.INI");
  EXPECT_EQ(ws.DataDir, dir);
  EXPECT_EQ(ws.DataMapFile, "全国２.IDT");
  EXPECT_EQ(ws.ClassCount, 5);
  EXPECT_EQ(ws.PatternOrder[5][4], 4);
  // The row for five classes uses entries 0 to 4 with values 0 to 4; what lies beyond stays 0.
  EXPECT_EQ(ws.PatternOrder[5][5], 0);
  EXPECT_EQ(ws.WindowRect.width, 620);
  EXPECT_EQ(ws.SaveMask, 65503u);
  ShutDown(ws);
  EXPECT_FALSE(platform::ReadFileBytes(ws.SettingsPath).has_value());  // nothing changed: no file
}

TEST(StartUp, ReadsSettingsThenBaseMapAreaList) {
  std::string dir = FreshDir("startup_base");
  // The extension is in small letters here and in capitals on disk. The map is found because the
  // extension is raised to capitals while the stem stays as written.
  platform::SaveAtomically(dir + "tiruma2.INI", "BaseMap = kanto.idt\r\n");
  platform::SaveAtomically(dir + "kanto.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"));
  Workspace ws;
  StartUp(ws, {{dir + "tiruma2"}, dir, dir});
  EXPECT_EQ(ws.BaseMap, "kanto.IDT");
  EXPECT_EQ(ws.DataMapFile, "kanto.IDT");
  EXPECT_EQ(ws.AreaCount, 2);
}

TEST(StartFileFrom, LastFileWinsOptionsAreSkipped) {
  EXPECT_EQ(StartFileFrom({"tiruma2", "/a/one.dat", "--x", "/b/two.trx"}), "/b/two.TRX");
  EXPECT_EQ(StartFileFrom({"tiruma2", "-o"}), "");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // A relative name is joined to the current folder, so it stays valid if that folder changes
  // later.
  EXPECT_EQ(StartFileFrom({"tiruma2", "data/Pop.dat"}), std::string(cwd) + "/data/Pop.DAT");
}

TEST(StartFileFrom, JapaneseNamesInAJapaneseFolderSurvive) {
  // The current folder and the name are both outside ASCII, and é outside Shift-JIS.
  std::string dir = FreshDir("地図é");
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  // Asked again instead of using dir, because the system may report the folder in another form,
  // for example with links resolved.
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  std::string file = StartFileFrom({"tiruma2", "十勝.dat"});
  // Restored before the result is checked, so a failed check does not leave later tests in this
  // folder.
  ASSERT_EQ(chdir(old), 0);
  EXPECT_EQ(file, std::string(cwd) + "/十勝.DAT");
}

TEST(StartUp, ProgramFolderOutsideShiftJisFromHomeVariable) {
  std::string dir = FreshDir("josé");
  platform::SaveAtomically(dir + "全国２.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"));
  platform::SaveAtomically(dir + "tiruma2.INI", "Division = 4\r\n");
  setenv("TIRUMA2_HOME", dir.c_str(), 1);
  StartUpInput input = StartUpInputFor({"/usr/bin/tiruma2"});
  // The input already holds the folder, so the variable can go before any check runs.
  unsetenv("TIRUMA2_HOME");
  Workspace ws;
  StartUp(ws, input);
  // The variable wins over the /usr/bin of the program's own path.
  EXPECT_EQ(ws.ProgramDir, dir);
  EXPECT_EQ(ws.SettingsPath, dir + "tiruma2.INI");
  EXPECT_EQ(ws.ClassCount, 4);  // the settings file was read
  EXPECT_EQ(ws.AreaCount, 2);   // and the base map
  EXPECT_EQ(ws.DataDir, dir);
  ws.ClassCount = 6;
  ws.ChangedSettings |= SetDivision;
  ShutDown(ws);
  // value_or turns a missing file into an empty text, which fails the check instead of reading an
  // empty optional.
  EXPECT_NE(platform::ReadFileBytes(dir + "tiruma2.INI").value_or("").find("Division      = 6"), std::string::npos);
}

TEST(StartUp, StartFileSkipsAreaList) {
  std::string dir = FreshDir("startup_file");
  platform::SaveAtomically(dir + "全国２.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"));
  Workspace ws;
  StartUp(ws, {{dir + "tiruma2", dir + "x.dat"}, dir, dir});
  EXPECT_EQ(ws.StartFile, dir + "x.DAT");
  // The base map is there, so the 0 comes from the start file alone. The second Workspace proves
  // it: same folder, no start file, 2 areas.
  EXPECT_EQ(ws.AreaCount, 0);
  Workspace base;
  StartUp(base, {{dir + "tiruma2"}, dir, dir});
  EXPECT_EQ(base.AreaCount, 2);
}

TEST(StartUp, InstalledProgramReadsShippedSettingsUntilTheUserHasOwn) {
  // The program folder is not the settings folder: the shipped file is read, the user's file
  // gets the writes and is read from then on; the shipped file is never written.
  std::string program = FreshDir("startup_installed_program");
  std::string user = FreshDir("startup_installed_user");
  const std::string shipped = "Position      = MAXIMUM\r\nDivision      = 3\r\n";
  platform::SaveAtomically(program + "tiruma2.INI", shipped);
  Workspace first;
  StartUp(first, {{program + "tiruma2"}, program, user});
  EXPECT_EQ(first.SettingsPath, user + "tiruma2.INI");
  EXPECT_EQ(first.ClassCount, 3);
  first.ClassCount = 4;
  first.ChangedSettings |= SetDivision;
  ShutDown(first);
  EXPECT_EQ(*platform::ReadFileBytes(program + "tiruma2.INI"), shipped);
  std::string written = *platform::ReadFileBytes(user + "tiruma2.INI");
  // Position was not changed in this run. It reaches the user's file because unmarked items are
  // written as they were read, here from the shipped file.
  EXPECT_NE(written.find("Position      = MAXIMUM"), std::string::npos);
  EXPECT_NE(written.find("Division      = 4"), std::string::npos);

  // The shipped value is now 7 and the user's is 4, so the class count shows which file was read.
  platform::SaveAtomically(program + "tiruma2.INI", "Division      = 7\r\n");
  Workspace next;
  StartUp(next, {{program + "tiruma2"}, program, user});
  EXPECT_EQ(next.ClassCount, 4);
}

TEST(StartUp, TheUsersSettingsFolderIsMadeOnlyWhenSettingsAreWritten) {
  // A program folder that cannot be written sends the settings to the user's config folder.
  std::string config = FreshDir("startup_config") + "home/config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("TIRUMA2_HOME", "/nonexistent/tiruma2", 1);
  Workspace ws;
  StartUp(ws, StartUpInputFor({"tiruma2"}));
  EXPECT_EQ(ws.SettingsPath, config + "/tiruma2/tiruma2.INI");
  ShutDown(ws);  // nothing changed: nothing written, no folder made
  EXPECT_NE(::access((config + "/tiruma2").c_str(), F_OK), 0);
  // The same Workspace is shut down a second time, now with a mark, and this time the folder and
  // the file must appear.
  ws.ChangedSettings |= SetDrawSize;
  ShutDown(ws);
  EXPECT_TRUE(platform::ReadFileBytes(config + "/tiruma2/tiruma2.INI").has_value());
  unsetenv("TIRUMA2_HOME");
  unsetenv("XDG_CONFIG_HOME");
}
