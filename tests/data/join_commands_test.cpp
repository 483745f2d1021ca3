// The data menu's join commands: the options offered, nothing changed until the dialog's OK,
// clear messages for tables that cannot be read.
#include <gtest/gtest.h>

#include "core/idt_file.h"
#include "data/join_commands.h"
#include "data_test_support.h"

using datatest::S;

namespace {

// Answers from the two preset optionals, so an empty one stands for a cancelled dialog. AskJoin
// records its arguments before it answers, which keeps a cancelled dialog visible in offered and
// keeps the two vectors in step.
class ScriptedJoinDialogs : public data::JoinDialogs {
 public:
  std::optional<std::string> file;
  std::optional<data::JoinChoice> choice;
  std::vector<data::JoinOptions> offered;
  std::vector<bool> fromClipboard;

  std::optional<std::string> ChooseTableFile() override { return file; }
  std::optional<data::JoinChoice> AskJoin(const data::Table&, const data::JoinOptions& o, bool clip) override {
    offered.push_back(o);
    fromClipboard.push_back(clip);
    return choice;
  }
};

class FixedClipboard : public data::TextClipboard {
 public:
  std::string text;
  bool HasText() const override { return !text.empty(); }
  std::string Text() const override { return text; }
  void SetText(const std::string& t) override { text = t; }
};

}  // namespace

TEST(JoinCommands, OffersTheNameColumnTheNextNumberColumnAndTheHeader) {
  datatest::DataFixture f(3);
  data::Table t;
  // Column 1 holds numbers too, but the value column is looked for after the name column, so 3 is
  // offered and not 1. The title line and the heads make the two header rows; the first row naming
  // an area is the third.
  t.rows = {{S("表"), "", ""}, {"No", S("区域"), S("人口")}, {"1", S("区域1"), "10"}, {"2", S("区域２"), "20"}};
  data::JoinOptions o = data::GuessJoinOptions(t, f.ws);
  EXPECT_EQ(o.keyKind, data::KeyKind::Name);
  EXPECT_EQ(o.keyColumn, 2);
  EXPECT_EQ(o.valueColumn, 3);
  EXPECT_EQ(o.headerRows, 2);
}

TEST(JoinCommands, ARankColumnIsNoCodesAndNamesBeatNumbers) {
  datatest::DataFixture f(3);
  f.ws.ProgramDir = SOURCE_DIR "/resources/maps/";
  ASSERT_TRUE(core::ReadAreaList(f.ws, "全国２.IDT"));
  // A ranking: 1..n beside names the map does not know would land 99 on 北海道 as a code.
  data::Table rank;
  rank.rows = {{S("順位"), "Prefecture", S("人口")}};
  for (int i = 1; i <= 47; ++i) rank.rows.push_back({std::to_string(i), "P" + std::to_string(48 - i), std::to_string(99 - i)});
  data::JoinOptions o = data::GuessJoinOptions(rank, f.ws);
  EXPECT_EQ(o.keyKind, data::KeyKind::Name);
  EXPECT_FALSE(o.keyGuessed);
  // The same numbers under a header that says コード are codes; so are codes in their own form.
  rank.rows[0][0] = S("都道府県コード");
  o = data::GuessJoinOptions(rank, f.ws);
  EXPECT_EQ(o.keyKind, data::KeyKind::Code);
  EXPECT_EQ(o.keyColumn, 1);
  data::Table codes;
  codes.rows = {{"", S("人口")}};
  for (int i = 1; i <= 47; ++i) codes.rows.push_back({(i < 10 ? "0" : "") + std::to_string(i), "5"});
  o = data::GuessJoinOptions(codes, f.ws);
  EXPECT_EQ(o.keyKind, data::KeyKind::Code);
  EXPECT_EQ(o.headerRows, 1);
  // A column of names that match beats a column of codes, wherever they stand.
  data::Table both;
  both.rows = {{S("コード"), S("県"), S("人口")}, {"01", S("北海道"), "5"}, {"02", S("青森"), "1"}};
  o = data::GuessJoinOptions(both, f.ws);
  EXPECT_EQ(o.keyKind, data::KeyKind::Name);
  EXPECT_EQ(o.keyColumn, 2);
  EXPECT_EQ(o.valueColumn, 3);
}

TEST(JoinCommands, NothingChangesUntilTheDialogsOk) {
  datatest::DataFixture f(3);
  data::DataContext ctx = f.Context();
  f.ws.ValueText[1] = f.view.value = "5";  // the value field shows row 1
  f.ws.DataModified = true;
  ScriptedJoinDialogs dialogs;
  FixedClipboard clipboard;
  // The TAB separates the cells, so the comma in 1,200 stays inside its cell and is dropped only
  // when the value is read.
  clipboard.text = S("区域\t値\r\n区域2\t1,200\r\n区域9\t3\r\n");

  // choice is still empty here, so the dialog was shown once and the discard question, which
  // follows its OK, was not.
  data::PasteJoin(ctx, dialogs, clipboard);  // cancelled in the dialog
  ASSERT_EQ(dialogs.offered.size(), 1u);
  EXPECT_TRUE(dialogs.fromClipboard[0]);
  EXPECT_EQ(f.ws.ValueText[1], "5");
  EXPECT_TRUE(f.host.boxes.empty());

  dialogs.choice = data::JoinChoice{dialogs.offered[0], S("値")};
  f.host.answers = {platform::Answer::Ok};  // the discard question
  data::PasteJoin(ctx, dialogs, clipboard);
  EXPECT_EQ(f.host.boxes.size(), 1u);
  // Row 1 is not in the pasted table, and the join replaces the old values as a whole instead of
  // merging into them.
  EXPECT_EQ(f.ws.ValueText[1], "");
  EXPECT_EQ(f.ws.ValueText[2], "1200");
  EXPECT_EQ(f.ws.DataTitle, S("値"));
  EXPECT_EQ(f.nextChild, 1);
}

TEST(JoinCommands, TablesThatCannotBeReadAreReportedAndChangeNothing) {
  datatest::DataFixture f(3);
  data::DataContext ctx = f.Context();
  f.ws.ValueText[1] = "5";
  ScriptedJoinDialogs dialogs;
  dialogs.choice = data::JoinChoice{{data::KeyKind::Name, 1, 2, 0}, ""};
  struct Case {
    std::string bytes;
    const char* message;
  } cases[] = {
      {"", "表を読めません: 表が空です"},
      {std::string("a,\0", 3), "表を読めません: 表ではありません (1 行目に NUL があります)"},
      {"a,\"b\n", "表を読めません: 引用符 (\") が閉じていません (1 行目から)"},
      {S("区域1"), "2 列目がありません (この表は 1 列です)"},
  };
  int boxes = 0;
  for (const Case& c : cases) {
    dialogs.file = f.dir.Write("table.csv", c.bytes);
    data::JoinTableFile(ctx, dialogs);
    ASSERT_EQ(f.host.boxes.size(), static_cast<std::size_t>(++boxes)) << c.message;
    EXPECT_NE(platform::SjisToUtf8(f.host.boxes.back().text).find(c.message), std::string::npos)
        << platform::SjisToUtf8(f.host.boxes.back().text);
    EXPECT_EQ(f.ws.ValueText[1], "5");
  }
  // A key column that matches nothing changes nothing, as the command line writes nothing.
  dialogs.file = f.dir.Write("table.csv", "Tokyo,1\nOsaka,2\n");
  data::JoinTableFile(ctx, dialogs);
  EXPECT_EQ(platform::SjisToUtf8(f.host.boxes.back().text),
            "表のどの行も地図の区域に入りません (区域名かコードの列を指定してください)");
  EXPECT_EQ(f.ws.ValueText[1], "5");
  boxes = static_cast<int>(f.host.boxes.size());
  dialogs.file = f.dir.Path() + "missing.csv";
  data::JoinTableFile(ctx, dialogs);
  EXPECT_EQ(platform::SjisToUtf8(f.host.boxes.back().text), "表を読めません: ファイルを開けません");
  // A map without areas is said before any table is asked for.
  f.ws.AreaCount = 0;
  dialogs.file.reset();
  data::JoinTableFile(ctx, dialogs);
  EXPECT_EQ(platform::SjisToUtf8(f.host.boxes.back().text), "データの地図に区域がありません");
}
