/*
 * Checks how typed environment settings are taken into the workspace or refused. The Apply
 * functions that can refuse get the workspace, a scripted host and the typed text, and return
 * whether the value was taken. A taken value is stored in its normal form and marked in
 * ChangedSettings; a refused one changes neither, in some cases without a message. The host
 * records its message boxes and gives answers queued beforehand, so a question needs its answer in
 * place before the call.
 */
#include "frame/environment_settings.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/file_io.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"
#include "test_dirs.h"

using namespace frame;

TEST(DataExt, NormalisedOrRefusedWithMessage18) {
  // A missing dot is added, the rest is cut to three bytes and letters are raised to upper case,
  // so abcd becomes .ABC. A two-byte character must pass through whole, and only the a after it is
  // raised.
  struct Case { const char* typed; const char* stored; } ok[] = {
      {"dat", ".DAT"}, {"abcd", ".ABC"}, {".csv", ".CSV"}, {".txt2", ".TXT"},
      {"ヂa", ".ヂA"},  // the second byte of ヂ is a lower-case letter as a single byte
  };
  for (const Case& c : ok) {
    core::Workspace ws;
    platform::ScriptedHost host;
    EXPECT_TRUE(ApplyDataExt(ws, host, platform::Utf8ToSjis(c.typed))) << c.typed;
    EXPECT_EQ(platform::SjisToUtf8(ws.DataExt), c.stored);
    EXPECT_EQ(ws.ChangedSettings, core::SetDataExt);
    EXPECT_TRUE(host.boxes.empty());
  }
  // Reserved names are refused, and so are those shorter than three characters. The message shows
  // the normal form, so wmf appears as .WMF and an empty entry as a lone dot.
  struct Bad { const char* typed; const char* shown; } bad[] = {
      {"wmf", "拡張子 .WMF はシステムが使っているので駄目です。"},
      {"", "拡張子 . はシステムが使っているので駄目です。"},
      {"ex", "拡張子 .EX はシステムが使っているので駄目です。"},
      {".ini", "拡張子 .INI はシステムが使っているので駄目です。"},
  };
  for (const Bad& c : bad) {
    core::Workspace ws;
    platform::ScriptedHost host;
    EXPECT_FALSE(ApplyDataExt(ws, host, c.typed));
    EXPECT_EQ(ws.DataExt, ".DAT");
    EXPECT_EQ(ws.ChangedSettings, 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].text), c.shown);
  }
}

TEST(ItemLength, NoticeThenNextStartOnly) {
  core::Workspace ws;
  platform::ScriptedHost host;
  EXPECT_TRUE(ApplyItemLength(ws, host, "12"));
  // The new length waits in its own field. ItemLength stays at 8 because the running program goes
  // on using it.
  EXPECT_EQ(ws.NextItemLength, 12);
  EXPECT_EQ(ws.ItemLength, 8);
  EXPECT_EQ(ws.ChangedSettings, core::SetItemLength);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].text), "この設定は、次回の起動から有効になります。");
  EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].caption), "注意");
  // 1 is too small and 19 too large, and text that is no number is refused as well. The 12
  // accepted before must remain.
  for (const char* bad : {"1", "19", "", "abc"}) EXPECT_FALSE(ApplyItemLength(ws, host, bad)) << bad;
  EXPECT_EQ(ws.NextItemLength, 12);
  EXPECT_EQ(platform::SjisToUtf8(host.boxes.back().text), "設定データに誤りがあります。");
}

TEST(SaveMask, ChecksStandForBitsAndBit1Stays) {
  core::Workspace ws;
  // Element n stands for the bit of value 2 to the power n. 65503 is 65535 - 32, so only element 5
  // is off.
  std::array<bool, 16> checks = SaveMaskChecks(ws.SaveMask);  // 65503: all but bit 32
  EXPECT_FALSE(checks[5]);
  EXPECT_TRUE(checks[4]);
  EXPECT_TRUE(checks[15]);
  ApplySaveMask(ws, std::array<bool, 16>{});
  EXPECT_EQ(ws.SaveMask, 1u);
  EXPECT_EQ(ws.ChangedSettings, core::SetItemLength);
  checks = {};
  checks[4] = true;
  ApplySaveMask(ws, checks);
  // Element 4 gives 16, and the bit that always stays adds 1.
  EXPECT_EQ(ws.SaveMask, 17u);
}

TEST(DataDir, ExistingMissingAndRoot) {
  std::set<std::string> folders = {"/data", "/"};
  std::vector<std::string> created;
  // These stand in for the file system. The set holds /data without a closing slash, so the typed
  // /data/ must be trimmed before the lookup and get its slash back when stored. For the root the
  // slash is the whole name and has to stay.
  FolderOps ops;
  ops.Exists = [&](const std::string& f) { return folders.count(f) > 0; };
  // Returning false plays a folder that cannot be made, while the list records what was asked for.
  ops.CreateLastLevel = [&](const std::string& f) { created.push_back(f); return false; };

  core::Workspace ws;
  platform::ScriptedHost host;
  EXPECT_TRUE(ApplyDataDir(ws, host, "/data/", ops));
  EXPECT_EQ(ws.DataDir, "/data/");
  EXPECT_TRUE(ApplyDataDir(ws, host, "/", ops));
  EXPECT_EQ(ws.DataDir, "/");
  EXPECT_TRUE(host.boxes.empty());

  host.answers = {platform::Answer::No};
  EXPECT_FALSE(ApplyDataDir(ws, host, "/new", ops));
  EXPECT_EQ(ws.DataDir, "/");
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].text), "ﾃﾞｨﾚｸﾄﾘ /new がありません。作成しますか？");
  EXPECT_EQ(host.boxes[0].style.buttons, platform::Buttons::YesNo);

  host.answers = {platform::Answer::Yes};
  // The earlier calls have already set the flag, so it is cleared to show that this one sets it
  // again.
  ws.ChangedSettings = 0;
  EXPECT_TRUE(ApplyDataDir(ws, host, "/new", ops));  // taken even though it could not be made
  EXPECT_EQ(created, (std::vector<std::string>{"/new"}));
  EXPECT_EQ(ws.DataDir, "/new/");
  EXPECT_EQ(ws.ChangedSettings, core::SetDataDir);
}

TEST(DataDir, CreatesTheFolderOnTheFileSystem) {
  // In Shift_JIS the second byte of this character equals a backslash, so code that looks for
  // separators byte by byte would cut the name in two.
  std::string dir = FreshDir("datadir") + "表";
  core::Workspace ws;
  platform::ScriptedHost host;
  host.answers = {platform::Answer::Yes};
  EXPECT_TRUE(ApplyDataDir(ws, host, dir, FileSystemFolders()));
  EXPECT_EQ(ws.DataDir, dir + "/");
  EXPECT_TRUE(FileSystemFolders().Exists(dir));
}

TEST(DataDir, FolderShiftJisCannotHoldIsRefused) {
  std::string dir = FreshDir("datadir_cafe") + "café";
  core::Workspace ws;
  ws.DataDir = "/old/";
  platform::ScriptedHost host;
  // No answer is queued because the refusal has to come before the question about creating the
  // folder. The one box is the refusal itself.
  EXPECT_FALSE(ApplyDataDir(ws, host, dir, FileSystemFolders()));
  EXPECT_EQ(ws.DataDir, "/old/");
  EXPECT_EQ(ws.ChangedSettings, 0);
  EXPECT_FALSE(FileSystemFolders().Exists(dir));  // not made either
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_NE(platform::SjisToUtf8(host.boxes[0].text).find("シフトJISで表せない"), std::string::npos);
}

TEST(BaseMap, OnlyExistingFilesOfTheProgramFolder) {
  core::Workspace ws;
  ws.ProgramDir = FreshDir("basemap");
  ws.BaseMap = "old.IDT";
  platform::SaveAtomically(ws.ProgramDir + "kanto.IDT", "x");
  platform::SaveAtomically(ws.ProgramDir + "café.IDT", "x");
  platform::ScriptedHost host;
  // An empty name, a wildcard and a file that does not exist are refused silently.
  for (const char* bad : {"", "*.IDT", "none.IDT"}) EXPECT_FALSE(ApplyBaseMap(ws, host, bad)) << bad;
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_FALSE(ApplyBaseMap(ws, host, "café.IDT"));  // the settings file could not keep it
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(ws.BaseMap, "old.IDT");
  EXPECT_EQ(ws.ChangedSettings, 0);
  // A full path into the program folder is accepted, but only the bare file name is stored.
  EXPECT_TRUE(ApplyBaseMap(ws, host, ws.ProgramDir + "kanto.IDT"));
  EXPECT_EQ(ws.BaseMap, "kanto.IDT");
  EXPECT_EQ(ws.ChangedSettings, core::SetBaseMap);
}
