#include "core/start_up.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/text_codec.h"

using namespace core;

namespace {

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
  EXPECT_EQ(platform::SjisToUtf8(ws.DataMapFile), "全国２.IDT");
  EXPECT_EQ(ws.ClassCount, 5);
  EXPECT_EQ(ws.PatternOrder[5][4], 4);
  EXPECT_EQ(ws.PatternOrder[5][5], 0);
  EXPECT_EQ(ws.WindowRect.width, 620);
  EXPECT_EQ(ws.SaveMask, 65503u);
  ShutDown(ws);
  EXPECT_FALSE(platform::ReadFileBytes(ws.SettingsPath).has_value());  // nothing changed: no file
}

TEST(StartUp, ReadsSettingsThenBaseMapAreaList) {
  std::string dir = FreshDir("startup_base");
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
  EXPECT_EQ(StartFileFrom({"tiruma2", "data/Pop.dat"}), std::string(cwd) + "/data/Pop.DAT");
}

TEST(StartFileFrom, JapaneseNamesInAJapaneseFolderSurvive) {
  // The current folder and the name are both outside ASCII; 十 ends in the byte of "\\".
  std::string dir = FreshDir("地図");
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  std::string file = StartFileFrom({"tiruma2", "十勝.dat"});
  ASSERT_EQ(chdir(old), 0);
  EXPECT_EQ(platform::SjisToUtf8(file), std::string(cwd) + "/十勝.DAT");
}

TEST(StartUp, StartFileSkipsAreaList) {
  std::string dir = FreshDir("startup_file");
  platform::SaveAtomically(dir + "全国２.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"));
  Workspace ws;
  StartUp(ws, {{dir + "tiruma2", dir + "x.dat"}, dir, dir});
  EXPECT_EQ(ws.StartFile, platform::Utf8ToSjis(dir + "x.DAT"));
  EXPECT_EQ(ws.AreaCount, 0);
  Workspace base;
  StartUp(base, {{dir + "tiruma2"}, dir, dir});
  EXPECT_EQ(base.AreaCount, 2);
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
  ws.ChangedSettings |= SetDrawSize;
  ShutDown(ws);
  EXPECT_TRUE(platform::ReadFileBytes(config + "/tiruma2/tiruma2.INI").has_value());
  unsetenv("TIRUMA2_HOME");
  unsetenv("XDG_CONFIG_HOME");
}
