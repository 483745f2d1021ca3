/*
 * Drives the message functions with a scripted host that records each box and hands back prepared
 * answers, so nothing is shown and no user is needed. Arguments go in as Shift-JIS and recorded
 * texts come back through SjisToUtf8, which lets the expectations be written in UTF-8. The cases
 * cover texts picked by id, the escaping of control characters and the overwrite question.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/file_io.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"

using namespace core;
using platform::SjisToUtf8;
using platform::Utf8ToSjis;

TEST(ShowMessage, TableEntriesWithArguments) {
  struct Case {
    int id;
    const char* arg;
    const char* text;
    const char* caption;
    platform::Icon icon;
  } cases[] = {
      {1, "X.IDT", "基本地図：X.IDT が読めません！", "警告", platform::Icon::Exclamation},
      {2, "", "基本地図が指定されていません。", "警告", platform::Icon::Information},
      {3, "全国２.IDT", "ＩＤＴファイル：全国２.IDT の読み込みに失敗しました！", "警告", platform::Icon::Exclamation},
      {4, "a.dat", "ファイル：a.dat の読み込みに失敗しました。", "警告", platform::Icon::Exclamation},
      {10, "ignored", "データがありません", "警告", platform::Icon::Information},
      {16, "", "検索文字列がみつかりません。", "検索", platform::Icon::Information},
      {18, ".IDT", "拡張子 .IDT はシステムが使っているので駄目です。", "警告", platform::Icon::Exclamation},
  };
  for (const auto& c : cases) {
    platform::ScriptedHost host;
    ShowMessage(host, c.id, Utf8ToSjis(c.arg));
    // Stops the test when no box was recorded, since the checks below index boxes[0].
    ASSERT_EQ(host.boxes.size(), 1u) << c.id;
    EXPECT_EQ(SjisToUtf8(host.boxes[0].text), c.text);
    EXPECT_EQ(SjisToUtf8(host.boxes[0].caption), c.caption);
    EXPECT_EQ(host.boxes[0].style.icon, c.icon);
    EXPECT_EQ(host.boxes[0].style.buttons, platform::Buttons::Ok);
  }
}

TEST(ShowMessage, ShowsControlCharactersOfTheArgumentEscaped) {
  // A map name read from a data file may hold any byte.
  platform::ScriptedHost host;
  ShowMessage(host, 1, Utf8ToSjis("地図\x1b[2J.IDT"));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(SjisToUtf8(host.boxes[0].text), "基本地図：地図\\x1b[2J.IDT が読めません！");
  std::ostringstream out;
  // The breaks inside the argument come out as backslash sequences, so the one real newline is the
  // one that ends the message.
  PrintMessage(out, 4, Utf8ToSjis("a\rb\nc.dat"));
  EXPECT_EQ(out.str(), "ファイル：a\\rb\\nc.dat の読み込みに失敗しました。\n");
}

TEST(ShowMessage, OutsideTableShowsNothing) {
  platform::ScriptedHost host;
  ShowMessage(host, 0);
  // An id on either side of the table is ignored outright, not shown as an empty box.
  ShowMessage(host, 19);
  EXPECT_TRUE(host.boxes.empty());
}

TEST(ConfirmOverwrite, AsksOnlyForExistingFiles) {
  platform::ScriptedHost host;
  EXPECT_TRUE(ConfirmOverwrite(host, "/nonexistent/x.dat"));
  EXPECT_TRUE(host.boxes.empty());

  std::string path = testing::TempDir() + "overwrite.dat";
  platform::SaveAtomically(path, "x");
  // Answers are used up in order: Cancel makes the first call return false, Ok makes the second
  // return true.
  host.answers = {platform::Answer::Cancel, platform::Answer::Ok};
  EXPECT_FALSE(ConfirmOverwrite(host, path));
  EXPECT_TRUE(ConfirmOverwrite(host, path));
  ASSERT_EQ(host.boxes.size(), 2u);
  // The question names the file without its folder.
  EXPECT_EQ(SjisToUtf8(host.boxes[0].text), "overwrite.dat...同名ファイルがあります。上書きしますか？");
  EXPECT_EQ(SjisToUtf8(host.boxes[0].caption), "確認");
  EXPECT_EQ(host.boxes[0].style.buttons, platform::Buttons::OkCancel);
  EXPECT_EQ(host.boxes[0].style.icon, platform::Icon::Question);
}
