// Tables joined to the areas of a map: which rows land where, which are reported, and what
// the data table holds after the user agrees.
#include <gtest/gtest.h>

#include <memory>

#include "core/idt_file.h"
#include "data/data_file.h"
#include "data/table_join.h"
#include "data_test_support.h"
#include "platform/file_io.h"

using data::JoinOptions;
using data::JoinTable;
using data::KeyKind;
using data::RowOutcome;
using datatest::S;

namespace {

data::Table ReadFixture() {
  std::optional<std::string> bytes = platform::ReadFileBytes(FIXTURE_DIR "/join/prefecture_population.csv");
  EXPECT_TRUE(bytes);
  data::TableReadResult r = data::ReadTable(bytes.value_or(""));
  EXPECT_TRUE(r.ok) << r.message;
  return r.table;
}

std::unique_ptr<core::Workspace> SampleMap() {
  auto ws = std::make_unique<core::Workspace>();
  ws->ProgramDir = SOURCE_DIR "/resources/maps/";
  EXPECT_TRUE(core::ReadAreaList(*ws, "全国２.IDT"));
  return ws;
}

data::Table Rows(const std::vector<std::vector<const char*>>& utf8) {
  data::Table t;
  for (const auto& r : utf8) {
    t.rows.emplace_back();
    for (const char* c : r) t.rows.back().push_back(S(c));
  }
  return t;
}

}  // namespace

TEST(TableJoin, OfficialPrefectureTableFillsEveryPrefectureAndReportsTotalAndFootnotes) {
  const data::Table table = ReadFixture();
  auto ws = SampleMap();
  data::JoinResult r = JoinTable(table, ws->AreaName, ws->AreaCount, JoinOptions{KeyKind::Name, 2, 3, -1});
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.headerRows, 2);  // the title line and the column heads
  EXPECT_EQ(r.headerTitle, S("人口（人）"));
  EXPECT_EQ(r.matched, 47);
  EXPECT_EQ(r.areasWithoutRow, 0);
  EXPECT_EQ(r.ambiguous + r.otherProblems, 0);
  // The total row and the notes after the table are reported, not counted against the join.
  std::vector<std::string> reported;
  for (const data::JoinRow& row : r.rows) {
    if (row.outcome != RowOutcome::Matched)
      reported.push_back(std::to_string(row.row) + ":" + row.label + ":" + data::RowOutcomeText(row, ws->AreaName));
  }
  EXPECT_EQ(reported, (std::vector<std::string>{"3:" + S("全国") + ":合計の行です (区域には入れません)",
                                                "51:" + S("注）人口は令和２年10月１日現在。") + ":表のあとの注です (区域には入れません)",
                                                "52:" + S("資料：総務省統計局「国勢調査」") + ":表のあとの注です (区域には入れません)"}));
  EXPECT_EQ(r.totals, 1);
  EXPECT_EQ(r.notes, 2);
  EXPECT_EQ(r.StrictFailures(), 0);
  // The sample data of the same census, value for value.
  auto sample = std::make_unique<core::Workspace>();
  sample->ProgramDir = ws->ProgramDir;
  ASSERT_TRUE(data::ParseDataFileAt(*sample, sample->ProgramDir + "人口2020.DAT").ok());
  for (int i = 1; i <= 47; ++i) EXPECT_EQ(r.values[i], sample->ValueText[i]) << i;
  // "北　海　道" is 北海道 once the blanks are gone.
  EXPECT_EQ(r.rows[1].area, 1);
  EXPECT_EQ(data::RowOutcomeText(r.rows[1], ws->AreaName), "名前が一致");
}

TEST(TableJoin, CodesAndMarkersOfTheSameTable) {
  const data::Table table = ReadFixture();
  auto ws = SampleMap();
  data::JoinResult r = JoinTable(table, ws->AreaName, ws->AreaCount, JoinOptions{KeyKind::Code, 1, 4, 2});
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.matched, 47);
  EXPECT_EQ(r.totals, 1);  // 00000
  EXPECT_EQ(r.notes, 2);
  EXPECT_EQ(r.markers, 7);
  EXPECT_EQ(r.headerTitle, S("参考（百人）"));
  EXPECT_EQ(r.values[1], "52246");
  EXPECT_EQ(r.values[4], "");  // "X": a secret figure
  EXPECT_EQ(data::RowOutcomeText(r.rows[4], ws->AreaName), "都道府県コード (欠測の記号: 値なし)");
}

TEST(TableJoin, RowsThatFindAnAreaButCannotLandAreReported) {
  const std::vector<std::string> names = {"", S("東京都"), S("府中市"), S("府中町"), S("大阪府"), S("京都府")};
  const data::Table t = Rows({{"区域", "値"},
                              {"東京", "1,000"},
                              {"東京都", "2"},
                              {"府中", "3"},
                              {"大阪府", "多い"},
                              {"京都府"},
                              {"府中町", "123456789012"},
                              {"", ""},
                              {"", "7"},
                              {"Tokyo", "8"}});
  data::JoinResult r = JoinTable(t, names, 5, JoinOptions{KeyKind::Name, 1, 2, 1});
  ASSERT_TRUE(r.ok) << r.message;
  struct Want {
    RowOutcome outcome;
    const char* text;
  } want[] = {
      {RowOutcome::Matched, "都道府県市区町村を除いて一致"},
      {RowOutcome::Duplicate, "東京都 は 2 行目で照合済みです"},
      {RowOutcome::Ambiguous, "区域が一つに決まりません: 府中市 府中町"},
      {RowOutcome::NotANumber, "値が数ではありません: 多い"},
      {RowOutcome::NoValueCell, "値の列がありません"},
      {RowOutcome::Matched, "名前が一致 (11 バイトに収まるよう丸めました)"},
      {RowOutcome::Note, "表のあとの注です (区域には入れません)"},  // the blank row before it is skipped
      {RowOutcome::Note, "表のあとの注です (区域には入れません)"},
  };
  ASSERT_EQ(r.rows.size(), std::size(want));
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    EXPECT_EQ(r.rows[i].outcome, want[i].outcome) << i;
    EXPECT_EQ(data::RowOutcomeText(r.rows[i], names), want[i].text) << i;
  }
  EXPECT_EQ(r.values, (std::vector<std::string>{"", "1000", "", "1.23457E+11", "", ""}));
  EXPECT_EQ(r.matched, 2);
  EXPECT_EQ(r.rounded, 1);
  EXPECT_EQ(r.Problems(), 4);
  EXPECT_EQ(r.areasWithoutRow, 3);
}

TEST(TableJoin, RefusesColumnsAndHeadersTheTableDoesNotHave) {
  const std::vector<std::string> names = {"", S("東京都")};
  const data::Table t = Rows({{"区域", "値"}, {"東京都", "1"}, {"注"}});
  struct Case {
    JoinOptions options;
    const char* message;
  } cases[] = {
      {{KeyKind::Name, 1, 3, 0}, "3 列目がありません (この表は 2 列です)"},
      {{KeyKind::Name, 0, 2, 0}, "0 列目がありません (この表は 2 列です)"},
      {{KeyKind::Name, 2, 2, 0}, "名前の列と値の列が同じです"},
      {{KeyKind::Code, 1, 2, 0}, "コードで照合できるのは、区域のコードを持つ地図か 47 都道府県がコード順に並ぶ地図だけです"},
      {{KeyKind::Name, 1, 2, 3}, "見出しの 3 行のあとに行がありません (この表は 3 行です)"},
  };
  for (const Case& c : cases) {
    data::JoinResult r = JoinTable(t, names, 1, c.options);
    EXPECT_FALSE(r.ok) << c.message;
    EXPECT_EQ(r.message, c.message);
  }
  EXPECT_EQ(JoinTable(t, names, 0, JoinOptions{}).message, "データの地図に区域がありません");
}

TEST(TableJoin, ApplyingReplacesTheDataAsNewDataAfterTheDiscardQuestion) {
  datatest::DataFixture f(3);
  data::DataContext ctx = f.Context();
  const data::Table t = Rows({{"区域", "値"}, {"区域1", "１，５００"}, {"区域3", "x"}});
  data::JoinResult r = JoinTable(t, f.ws.AreaName, f.ws.AreaCount, JoinOptions{KeyKind::Name, 1, 2, -1});
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.headerTitle, S("値"));
  f.ws.ValueText[2] = "9";
  f.ws.DataModified = true;
  f.ws.DataFilePath = "/old.DAT";

  // Declined: nothing changes.
  f.host.answers = {platform::Answer::Cancel};
  EXPECT_FALSE(data::ApplyJoin(ctx, r, {}, S("人口")));
  EXPECT_EQ(f.ws.ValueText[2], "9");
  EXPECT_EQ(f.ws.DataFilePath, "/old.DAT");
  ASSERT_EQ(f.host.boxes.size(), 1u);
  EXPECT_EQ(f.host.boxes[0].text, S("現在のデータを破棄してもよいですか？"));

  f.host.answers = {platform::Answer::Ok};
  EXPECT_TRUE(data::ApplyJoin(ctx, r, {}, S("人口")));
  EXPECT_EQ(f.ws.DataTitle, S("人口"));
  EXPECT_EQ(f.ws.ValueText[1], "1500");
  EXPECT_EQ(f.ws.ValueText[2], "");  // not in the table
  EXPECT_EQ(f.ws.ValueText[3], "");  // a marker
  EXPECT_TRUE(f.ws.DataModified);
  EXPECT_EQ(f.ws.DataFilePath, "");  // "上書き保存" must not overwrite the old file
  EXPECT_EQ(f.view.title, S("人口"));
  EXPECT_EQ(f.map.clears, 1);

  // On unchanged data nothing is asked.
  f.ws.DataModified = false;
  EXPECT_TRUE(data::ApplyJoin(ctx, r, {}, ""));
  EXPECT_EQ(f.host.boxes.size(), 2u);
}
