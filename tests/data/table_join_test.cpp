// Tables joined to the areas of a map: which rows land where, which are reported, and what
// the data table holds after the user agrees.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "core/idt_file.h"
#include "data/data_file.h"
#include "data/join_commands.h"
#include "data/table_join.h"
#include "data_test_support.h"
#include "join_fixtures.h"
#include "platform/file_io.h"

using data::JoinOptions;
using data::JoinTable;
using data::KeyKind;
using data::RowOutcome;
using datatest::S;
using datatest::SampleMap;

namespace {

// Joins small tables, built in memory by Rows or read from fixtures, to the areas of a map and
// checks row outcomes, counts and the text kept for each area. JoinTable works on bare area names,
// JoinToMap on a workspace, and both take the same JoinOptions. A result can be ok and still be
// turned down by JoinRefusal; ApplyJoin puts an accepted one into the workspace. Values are
// indexed by area number from 1, with slot 0 left empty, while r.rows starts at the first row
// after the header.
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
  const data::Table table = datatest::JoinFixture("prefecture_population.csv");
  auto ws = SampleMap();
  // The options are the kind of key, the key column, the value column and the number of header
  // rows. Columns count from 1; -1 leaves the header to be found, which gives 2 here.
  data::JoinResult r = JoinTable(table, ws->AreaName, ws->AreaCount, JoinOptions{KeyKind::Name, 2, 3, -1});
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.headerRows, 2);  // the title line and the column heads
  EXPECT_EQ(r.headerTitle, S("人口（人）"));
  EXPECT_EQ(r.matched, 47);
  EXPECT_EQ(r.areasWithoutRow, 0);
  EXPECT_EQ(r.ambiguous + r.otherProblems, 0);
  // The total row and the notes after the table are reported, not counted against the join.
  std::vector<std::string> reported;
  // row.row is the line in the table, counted from 1 with the header included: after 2 header rows
  // the total is 3, the 47 prefectures are 4 to 50 and the notes 51 and 52.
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
  const data::Table table = datatest::JoinFixture("prefecture_population.csv");
  auto ws = SampleMap();
  data::JoinResult r = JoinTable(table, ws->AreaName, ws->AreaCount, JoinOptions{KeyKind::Code, 1, 4, 2});
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.matched, 47);
  EXPECT_EQ(r.totals, 1);  // 00000
  EXPECT_EQ(r.notes, 2);
  // A marker does not cost the row its match: all 47 areas are still found, but the area gets an
  // empty value, as area 4 does below.
  EXPECT_EQ(r.markers, 7);
  EXPECT_EQ(r.headerTitle, S("参考（百人）"));
  EXPECT_EQ(r.values[1], "52246");
  EXPECT_EQ(r.values[4], "");  // "X": a secret figure
  EXPECT_EQ(data::RowOutcomeText(r.rows[4], ws->AreaName), "都道府県コード (欠測の記号: 値なし)");
}

TEST(TableJoin, RowsThatFindAnAreaButCannotLandAreReported) {
  // 東京 and 府中 in the table lack their suffix. The first fits only 東京都, the second both 府中市 and
  // 府中町, so one lands and the other stays open.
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
      {RowOutcome::Unmatched, "地図にない名前です"},  // a name and a number: an area row all the same
  };
  // Nine rows follow the header and the blank one yields no entry, which leaves 8. The sizes must
  // agree before the loop indexes want by the same i.
  ASSERT_EQ(r.rows.size(), std::size(want));
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    EXPECT_EQ(r.rows[i].outcome, want[i].outcome) << i;
    EXPECT_EQ(data::RowOutcomeText(r.rows[i], names), want[i].text) << i;
  }
  // Only 東京都 and 府中町 receive a value. 123456789012 has 12 digits and becomes 1.23457E+11, exactly
  // the 11 bytes allowed; the duplicate's 2 does not replace the earlier 1000.
  EXPECT_EQ(r.values, (std::vector<std::string>{"", "1000", "", "1.23457E+11", "", ""}));
  EXPECT_EQ(r.matched, 2);
  EXPECT_EQ(r.rounded, 1);
  // Counts the duplicate, the ambiguous, the non-numeric, the missing cell and the unmatched row.
  // The note is left out.
  EXPECT_EQ(r.Problems(), 5);
  // Areas 2, 4 and 5: naming 大阪府 or 京都府 is not enough when the row brings no usable value.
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
    // All cases share one table of 3 rows, so a header of 3 leaves no data, and a map of one area
    // without codes, so KeyKind::Code has nothing to compare with.
    data::JoinResult r = JoinTable(t, names, 1, c.options);
    EXPECT_FALSE(r.ok) << c.message;
    EXPECT_EQ(r.message, c.message);
  }
  EXPECT_EQ(JoinTable(t, names, 0, JoinOptions{}).message, "データの地図に区域がありません");
}

TEST(TableJoin, ApplyingReplacesTheDataAsNewDataAfterTheDiscardQuestion) {
  datatest::DataFixture f(3);
  data::DataContext ctx = f.Context();
  // 区域1 has full-width digits and separator, which read as 1500. The x of 区域3 is a marker, so that
  // row matches but empties the value; 区域2 is missing altogether.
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
  // The joined data are in no file yet and so count as modified. The flag has to be cleared by
  // hand below to get past the question.
  EXPECT_TRUE(f.ws.DataModified);
  EXPECT_EQ(f.ws.DataFilePath, "");  // "上書き保存" must not overwrite the old file
  EXPECT_EQ(f.view.title, S("人口"));
  EXPECT_EQ(f.map.clears, 1);

  // On unchanged data nothing is asked.
  f.ws.DataModified = false;
  EXPECT_TRUE(data::ApplyJoin(ctx, r, {}, ""));
  // boxes keeps the earlier questions: one for Cancel, one for Ok, none added by this call.
  EXPECT_EQ(f.host.boxes.size(), 2u);
}

TEST(TableJoin, ARowThatNamesAnAreaIsNeverTakenAsHeader) {
  auto ws = SampleMap();
  struct Case {
    const char* what;
    std::vector<std::vector<const char*>> rows;
    int headerRows;
    const char* title;
    RowOutcome first;  // the first row after the header
  } cases[] = {
      {"a footnote mark on the first value", {{"都道府県", "人口"}, {"北海道", "5224614※"}, {"青森県", "1237984"}}, 1,
       "人口", RowOutcome::NotANumber},
      {"a percentage", {{"都道府県", "率"}, {"北海道", "12.5%"}, {"青森県", "3"}}, 1, "率", RowOutcome::NotANumber},
      {"a marker", {{"都道府県", "人口"}, {"北海道", "-"}, {"青森県", "1"}}, 1, "人口", RowOutcome::Matched},
      {"a text", {{"都道府県", "人口"}, {"北海道", "秘匿"}, {"青森県", "1"}}, 1, "人口", RowOutcome::NotANumber},
      {"a year above the values", {{"表", ""}, {"都道府県", "2020"}, {"北海道", "5224614"}}, 2, "2020",
       RowOutcome::Matched},
      {"a total before the areas", {{"都道府県", "人口"}, {"全国", "126146099"}, {"北海道", "5224614"}}, 1, "人口",
       RowOutcome::Total},
      {"a total column head", {{"地域", "総数", "男"}, {"", "全国", "61"}, {"北海道", "5", "2"}}, 1, "男",
       RowOutcome::Total},
  };
  for (const Case& c : cases) {
    // The first row sets the value column for the whole case, so it needs its full width; that is
    // why the title line 表 carries an empty second cell.
    const int value = static_cast<int>(c.rows[0].size());  // the last column
    // A row that names an area or is a total ends the header, however odd its value. 都道府県 with
    // 2020 does neither, so that number stays in the header and becomes the title. In the last
    // case 全国 stands in column 2 beside an empty key and still makes its row a total.
    data::JoinResult r = JoinTable(Rows(c.rows), ws->AreaName, ws->AreaCount, JoinOptions{KeyKind::Name, 1, value, -1});
    ASSERT_TRUE(r.ok) << c.what;
    EXPECT_EQ(r.headerRows, c.headerRows) << c.what;
    EXPECT_EQ(r.title, S(c.title)) << c.what;
    ASSERT_FALSE(r.rows.empty()) << c.what;
    EXPECT_EQ(r.rows[0].outcome, c.first) << c.what;
  }
}

TEST(TableJoin, AFinerTableIsRefusedUnlessSummed) {
  const data::Table table = datatest::JoinFixture("municipal_population.csv");
  auto ws = SampleMap();
  // Column 1 is the prefecture, not the municipality, so several rows share a key.
  JoinOptions o{KeyKind::Name, 1, 4, -1};
  data::JoinResult r = data::JoinToMap(table, *ws, o);
  // ok only says that the join could be carried out. Whether its result may be used is decided by
  // JoinRefusal, which also needs the options.
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.severalRows, 3);  // 北海道, 青森県, 東京都
  EXPECT_EQ(r.mostRows, 3);
  EXPECT_EQ(data::JoinRefusal(r, o),
            "表には区域ごとに行がいくつもあります (2 行以上の区域 3、最も多い区域 3 行)。地図より細かい表です: "
            "区域ごとに合計するなら「合計する」(--aggregate sum) を選んでください");

  o.aggregate = data::Aggregate::Sum;
  r = data::JoinToMap(table, *ws, o);
  EXPECT_EQ(data::JoinRefusal(r, o), "");
  EXPECT_EQ(r.values[1], "532590");
  EXPECT_EQ(r.values[2], "443658");
  EXPECT_EQ(r.values[7], "58240");
  EXPECT_EQ(r.values[13], "496133");
  EXPECT_EQ(r.areasWithValue, 4);
  EXPECT_EQ(data::RowOutcomeText(r.rows[0], ws->AreaName), "名前が一致 (北海道 の 3 行を合計)");
  EXPECT_EQ(data::JoinChoiceLines(r, o, false).back(), "合計: 3 区域で 2 行以上を合計 (1 区域に最も多くて 3 行)");

  // One repeated row stays a listed duplicate, as does a sum whose values were rounded.
  const data::Table once = Rows({{"都道府県", "値"}, {"北海道", "1"}, {"北海道", "2"}, {"青森県", "3"}});
  const JoinOptions plain{KeyKind::Name, 1, 2, -1};
  r = JoinTable(once, ws->AreaName, ws->AreaCount, plain);
  EXPECT_EQ(data::JoinRefusal(r, plain), "");
  EXPECT_EQ(r.rows[1].outcome, RowOutcome::Duplicate);
  EXPECT_EQ(r.values[1], "1");
  const data::Table thrice = Rows({{"都道府県", "値"}, {"北海道", "1"}, {"北海道", "2"}, {"北海道", "3"}});
  // Three rows for one area are enough to refuse, where two were let through above.
  EXPECT_NE(data::JoinRefusal(JoinTable(thrice, ws->AreaName, ws->AreaCount, plain), plain), "");
  const data::Table big = Rows({{"都道府県", "値"}, {"北海道", "99999999999"}, {"北海道", "0.5"}, {"青森県", "0.25"}, {"青森県", "0.5"}});
  JoinOptions summed = plain;
  summed.aggregate = data::Aggregate::Sum;
  r = JoinTable(big, ws->AreaName, ws->AreaCount, summed);
  // 99999999999 + 0.5 needs 13 characters and rounds to 1E+11. 0.25 + 0.5 is exact and fits, so
  // just one sum counts as rounded.
  EXPECT_EQ(r.values[1], "1E+11");
  EXPECT_EQ(r.values[2], "0.75");
  EXPECT_EQ(r.rounded, 1);
}

TEST(TableJoin, RatesDivideByAColumnAndCountMissingDivisors) {
  const data::Table table = datatest::JoinFixture("prefecture_area.csv");
  auto ws = SampleMap();
  JoinOptions o{KeyKind::Name, 2, 3, -1};
  o.perColumn = 4;
  o.perUnit = 1;
  data::JoinResult r = data::JoinToMap(table, *ws, o);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.values[1], "62.62689926");   // 5224614 / 83424.44
  EXPECT_EQ(r.values[13], "6402.586085");  // 14047594 / 2194.05
  EXPECT_EQ(r.title, S("人口（人）（1 あたり）"));
  EXPECT_EQ(r.rounded, 0);  // a rate is rounded by its nature
  EXPECT_EQ(r.StrictFailures(), 0);

  const data::Table t = Rows({{"区域", "人口", "面積"}, {"北海道", "100", "0"}, {"青森県", "100", "-"}, {"岩手県", "1", "3"}, {"宮城県", "-", "3"}});
  o = JoinOptions{KeyKind::Name, 1, 2, -1};
  o.perColumn = 3;
  o.perUnit = 100000;
  r = JoinTable(t, ws->AreaName, ws->AreaCount, o);
  EXPECT_EQ(r.values[1], "");
  EXPECT_EQ(r.values[2], "");
  EXPECT_EQ(r.values[3], "33333.33333");
  EXPECT_EQ(r.values[4], "");  // no value to divide
  // 北海道 with a divisor of 0 and 青森県 with a marker. 宮城県 has a divisor of 3 and lacks the value, so
  // it is not counted here.
  EXPECT_EQ(r.noDivisor, 2);
  EXPECT_EQ(r.title, S("人口（10万 あたり）"));
  EXPECT_NE(data::JoinSummaryText(r, 47).find("割る数のない区域 2"), std::string::npos);
  // Columns that cannot be a divisor, and a unit that is no unit.
  for (auto [column, unit, message] : {std::tuple{1, 1.0L, "割る数の列が名前の列か値の列と同じです"},
                                       std::tuple{5, 1.0L, "5 列目がありません (この表は 3 列です)"},
                                       std::tuple{3, 0.0L, "割合の単位は 0 より大きい数です"}}) {
    // Key column 1 and value column 2 stay set: divisor 1 collides with the key, 5 lies beyond the
    // 3 columns, and a unit of 0 would turn every rate into 0.
    o.perColumn = column;
    o.perUnit = unit;
    EXPECT_EQ(JoinTable(t, ws->AreaName, ws->AreaCount, o).message, message);
  }
}

TEST(TableJoin, MunicipalTableByEveryCodeFormAndByNameWithinThePrefecture) {
  const data::Table table = datatest::JoinFixture("municipal_population.csv");
  datatest::DataFixture f(5);
  const char* const areas[5][2] = {{"札幌市中央区", "01101"}, {"伊達市", "01233"}, {"伊達市", "07213"},
                                   {"府中市", "13206"},       {"千代田区", "13101"}};
  // Areas count from 1 and the array from 0. The two 伊達市 differ by code alone, 01 being 北海道 and 07
  // 福島県.
  for (int i = 1; i <= 5; ++i) f.ws.AreaName[i] = S(areas[i - 1][0]), f.ws.AreaCode[i] = areas[i - 1][1];
  const std::vector<std::string> want = {"", "248680", "32826", "58240", "260274", "66680"};

  data::JoinResult r = data::JoinToMap(table, f.ws, JoinOptions{KeyKind::Code, 2, 4, -1});
  EXPECT_EQ(r.values, want);
  EXPECT_EQ(r.byRule[static_cast<int>(data::MatchRule::MunicipalCode)], 5);
  // A prefecture's own row is the subtotal of its municipalities, as 全国 is of all.
  data::Table subtotals = table;
  subtotals.rows.insert(subtotals.rows.begin() + 1, {S("北海道"), "01000", S("北海道"), "5224614"});
  r = data::JoinToMap(subtotals, f.ws, JoinOptions{KeyKind::Code, 2, 4, -1});
  EXPECT_EQ(r.rows[0].outcome, RowOutcome::Total);
  // The fifth option is the prefecture column, here 1. By name, too, a row with 北海道 in both
  // columns is taken as the subtotal.
  r = data::JoinToMap(subtotals, f.ws, JoinOptions{KeyKind::Name, 3, 4, -1, 1});
  EXPECT_EQ(r.rows[0].outcome, RowOutcome::Total);
  EXPECT_EQ(r.values, want);
  // Six digits with the check digit, and four that lost the leading zero.
  data::Table forms = table;
  // The sixth digit checks the other five: 0×6 + 1×5 + 1×4 + 0×3 + 1×2 = 11, which leaves 0 on
  // division by 11, and 11 − 0 ends in 1.
  forms.rows[1][1] = "011011";
  forms.rows[3][1] = "1233";
  forms.rows[6][1] = "072133";
  // 13206 gives 41, remainder 8, so its check digit is 11 − 8 = 3. With a 4 the code is dropped
  // instead of being read by its first five digits, and 府中市 stays empty.
  forms.rows[9][1] = "132064";  // a wrong check digit: no code
  r = data::JoinToMap(forms, f.ws, JoinOptions{KeyKind::Code, 2, 4, -1});
  EXPECT_EQ(r.values, (std::vector<std::string>{"", "248680", "32826", "58240", "", "66680"}));
  EXPECT_EQ(data::RowOutcomeText(r.rows[8], f.ws.AreaName), "地図にないコードです");

  // By name: 伊達市 twice is told apart by the prefecture column, listed without it.
  JoinOptions byName{KeyKind::Name, 3, 4, -1};
  byName.prefectureColumn = 1;
  r = data::JoinToMap(table, f.ws, byName);
  EXPECT_EQ(r.values, want);
  // Only the two 伊達市 need the prefecture; the other three names are unique on the map and match by
  // another rule.
  EXPECT_EQ(r.byRule[static_cast<int>(data::MatchRule::InPrefecture)], 2);
  byName.prefectureColumn = 0;
  r = data::JoinToMap(table, f.ws, byName);
  EXPECT_EQ(r.ambiguous, 2);
  EXPECT_EQ(data::RowOutcomeText(r.rows[2], f.ws.AreaName), "区域が一つに決まりません: 伊達市 伊達市");
  // The dialog and the command line take the codes, which find more areas than the names.
  JoinOptions guessed = data::GuessJoinOptions(table, f.ws);
  EXPECT_EQ(guessed.keyKind, KeyKind::Code);
  EXPECT_EQ(guessed.keyColumn, 2);
  EXPECT_EQ(guessed.valueColumn, 4);  // not the names
  // Without the codes they find the prefecture column themselves.
  data::Table names = table;
  for (auto& row : names.rows) row.erase(row.begin() + 1);
  guessed = data::GuessJoinOptions(names, f.ws);
  EXPECT_EQ(guessed.keyColumn, 2);
  EXPECT_EQ(guessed.valueColumn, 3);
  EXPECT_EQ(guessed.prefectureColumn, 1);
  EXPECT_TRUE(guessed.prefectureGuessed);
  EXPECT_EQ(data::JoinToMap(names, f.ws, guessed).values, want);
}

TEST(TableJoin, AppliesNothingTheCommandLineWouldRefuse) {
  datatest::DataFixture f(3);
  data::DataContext ctx = f.Context();
  f.ws.ValueText[1] = "9";
  const data::Table t = Rows({{"区域", "値"}, {"Tokyo", "1"}, {"Osaka", "2"}});
  const JoinOptions o{KeyKind::Name, 1, 2, -1};
  data::JoinResult r = JoinTable(t, f.ws.AreaName, f.ws.AreaCount, o);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(data::JoinRefusal(r, o), "表のどの行も地図の区域に入りません (区域名かコードの列を指定してください)");
  // The reason that JoinRefusal states also stops ApplyJoin, and no box is shown for it.
  EXPECT_FALSE(data::ApplyJoin(ctx, r, o, S("値")));
  EXPECT_EQ(f.ws.ValueText[1], "9");
  EXPECT_TRUE(f.host.boxes.empty());
  // The last hint names the cause: here the value column holds no number.
  const data::Table words = Rows({{"区域", "値"}, {"区域1", "多い"}, {"区域2", "少ない"}});
  // Both names match areas here, so the message points at the value column and not at the key
  // column.
  EXPECT_EQ(data::JoinRefusal(JoinTable(words, f.ws.AreaName, f.ws.AreaCount, o), o),
            "値の列 (2 列目) に数がありません (値の列を確かめてください)");
}
