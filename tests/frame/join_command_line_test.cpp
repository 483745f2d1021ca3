// `tiruma2 --join`: an official prefecture table joined to the shipped map, written as a data
// file, and every refusal leaving the output alone.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "frame/command_line.h"
#include "platform/file_io.h"
#include "test_dirs.h"

namespace {

// Runs the join command in process through frame::RunCommandLine and checks its exit status, its
// report on the error stream and the bytes of the data file. Join sets the program folder for the
// length of one run, puts the program name and --join before the test's arguments and expects
// standard output to stay empty. Bytes reads a file back, giving "(none)" for one that cannot be
// read, so presence and content are checked by one comparison. Tables and maps come from the
// fixture and resource folders, while outputs go to a fresh folder for each test.
const std::string kMaps = SOURCE_DIR "/resources/maps/";
const std::string kTable = FIXTURE_DIR "/join/prefecture_population.csv";
const std::string kMunicipal = FIXTURE_DIR "/join/municipal_population.csv";
const std::string kArea = FIXTURE_DIR "/join/prefecture_area.csv";

struct Result {
  int status;
  std::string err;
};

// Run as the program whose folder holds the shipped map, so the data file names it bare.
Result Join(std::vector<std::string> args) {
  ::setenv("TIRUMA2_HOME", kMaps.c_str(), 1);
  args.insert(args.begin(), {"tiruma2", "--join"});
  std::ostringstream out, err;
  // The two print commands are passed in because RunCommandLine takes them as parameters.
  int status = frame::RunCommandLine(args, out, err, {frame::RunPrintCommand, frame::RunPrintDataCommand});
  ::unsetenv("TIRUMA2_HOME");
  // Checked here so that it holds for successful and refused runs alike: messages belong on the
  // error stream.
  EXPECT_EQ(out.str(), "");
  return {status, err.str()};
}

std::string Bytes(const std::string& path) { return platform::ReadFileBytes(path).value_or("(none)"); }

}  // namespace

TEST(JoinCommandLine, WritesTheSampleDataFromTheOfficialTableAndListsWhatDidNotMatch) {
  const std::string dir = FreshDir("join_ok");
  Result r = Join({kTable, "--map", kMaps + "全国２.IDT", "-o", dir + "out.DAT", "--name-column", "2",
                   "--value-column", "3", "--title", "都道府県別人口（2020年国勢調査）"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Byte for byte the shipped sample, which is why --title is given: the title is part of the
  // file, and the table's own header cell would be used otherwise.
  EXPECT_EQ(Bytes(dir + "out.DAT"), Bytes(kMaps + "人口2020.DAT"));
  // Row numbers count from the top of the table, header included: 2 header rows, the total in row
  // 3, the 47 prefectures in rows 4 to 50, then the notes in rows 51 and 52. The whole report is
  // compared, so a change to its wording has to be made here too.
  EXPECT_EQ(r.err,
            "照合の列: 2 列目「都道府県」の区域名で (指定): 名前が一致 47\n"
            "見出しの行: 2 行 (最初の区域の行か数の行の前まで)\n"
            "タイトル: 指定のもの\n"
            "表の 3 行目「全国」: 合計の行です (区域には入れません)\n"
            "表の 51 行目「注）人口は令和２年10月１日現在。」: 表のあとの注です (区域には入れません)\n"
            "表の 52 行目「資料：総務省統計局「国勢調査」」: 表のあとの注です (区域には入れません)\n"
            "値の入る区域 47 / 47、欠測の記号 0、照合できない行 0、区域が決まらない行 0、値を入れられない行 0、表にない区域 0、"
            "合計の行 1、表のあとの注 2\n");
  // The total row and the notes do not fail --strict.
  r = Join({kTable, "--map", kMaps + "全国２.IDT", "-o", dir + "strict.DAT", "--value-column", "3", "--strict",
            "--title", "都道府県別人口（2020年国勢調査）"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Bytes(dir + "strict.DAT"), Bytes(kMaps + "人口2020.DAT"));
  // Here the key column was found by the program; in the first run the same line ends in 指定
  // because --name-column named it.
  EXPECT_NE(r.err.find("照合の列: 2 列目「都道府県」の区域名で (区域にいちばん多く当たる列を選びました)"), std::string::npos) << r.err;

  // Without a key column the one naming the most areas is taken, as the dialog offers it.
  r = Join({kTable, "--map", kMaps + "全国２.IDT", "-o", dir + "guessed.DAT", "--value-column", "3", "--title",
            "都道府県別人口（2020年国勢調査）"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Bytes(dir + "guessed.DAT"), Bytes(kMaps + "人口2020.DAT"));

  // By code, with the header cell as title and the markers left empty.
  r = Join({kTable, "--map", kMaps + "全国２.IDT", "-o", dir + "codes.DAT", "--code-column", "1", "--value-column",
            "4", "--header-rows", "2"});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string codes = Bytes(dir + "codes.DAT");
  // Takes what stands before the first value, 52246: the map's bare name and the title from the
  // header cell, both in Shift-JIS. If that value were missing, find would give npos, substr the
  // whole file, and the comparison would fail.
  EXPECT_EQ(codes.substr(0, codes.find("\r\n52246\r\n")), "\x91S\x8D\x91\x82Q.IDT\r\n" "\x8E\x51\x8Dl\x81i\x95S\x90l\x81j");
  EXPECT_NE(r.err.find("欠測の記号 7"), std::string::npos) << r.err;
}

TEST(JoinCommandLine, RefusalsWriteNothing) {
  const std::string dir = FreshDir("join_bad");
  const std::string out = dir + "out.DAT";
  const std::string empty = dir + "empty.csv", binary = dir + "binary.csv", short_table = dir + "short.csv";
  const std::string nothing = dir + "nothing.csv", words = dir + "words.csv";
  // Names in Latin letters match no area, by name or by code. Each stream is a temporary, so the
  // file is flushed and closed at the end of its statement, before Join reads it.
  std::ofstream(nothing) << "Hokkaido,1\nAomori,2\n";
  std::ofstream(words) << "\x96\x6b\x8a\x43\x93\xb9,many\n";  // 北海道 without a number
  std::ofstream(empty) << "\r\n";
  // The length 7 is given because the text holds a NUL, at which a plain literal would end after 4
  // characters.
  std::ofstream(binary) << std::string("a,b\n\0\x01\x02", 7);
  std::ofstream(short_table) << "Hokkaido,1\n\x96\x6b\x8a\x43\x93\xb9,2\n";  // 北海道: 46 areas left without a row
  const std::string map = kMaps + "全国２.IDT";
  struct Case {
    std::vector<std::string> args;
    // 2 is for a command line that is wrong in itself, such as a missing option or a column 0; 1
    // is for one that fails on its files or their contents, such as a column 9 in a table of 4.
    int status;
    // A part of the message is enough; the report may hold other lines around it.
    const char* says;
  } cases[] = {
      {{kTable, "--map", map, "-o", out}, 2, "--value-column M が要ります"},
      {{kTable, "-o", out, "--value-column", "3"}, 2, "--map MAP"},
      {{kTable, "--map", map, "-o", out, "--value-column", "0"}, 2, "--value-column: 1 以上の整数です"},
      {{kTable, "--map", map, "-o", out, "--name-column", "2", "--code-column", "1", "--value-column", "3"}, 2,
       "どちらか一つです"},
      {{kTable, "--map", map, "-o", out, "--value-column", "3", "--title", "\xF0\x9F\x98\x80"}, 2, "Shift-JIS"},
      {{kTable, "--map", map, "-o", out, "--value-column", "9"}, 1, "9 列目がありません (この表は 4 列です)"},
      {{dir + "missing.csv", "--map", map, "-o", out, "--value-column", "2"}, 1, "ファイルを開けません"},
      {{empty, "--map", map, "-o", out, "--value-column", "2"}, 1, "表が空です"},
      {{binary, "--map", map, "-o", out, "--value-column", "2"}, 1, "NUL"},
      {{kTable, "--map", dir + "none.IDT", "-o", out, "--value-column", "3"}, 1, "の読み込みに失敗しました"},
      {{kTable, "--map", FIXTURE_DIR "/kanto.idt", "-o", out, "--code-column", "1", "--value-column", "3"}, 1,
       "コードで照合できるのは"},
      {{short_table, "--map", map, "-o", out, "--value-column", "2", "--strict"}, 1, "--strict"},
      {{short_table, "--map", map, "-o", short_table, "--value-column", "2"}, 1, "出力が入力と同じファイルです"},
      {{nothing, "--map", map, "-o", out, "--value-column", "2"}, 1, "照合の列: 1 列目の区域名で (区域に当たる列がありません)"},
      {{nothing, "--map", map, "-o", out, "--value-column", "2"}, 1, "表のどの行も地図の区域に入りません"},
      {{nothing, "--map", map, "-o", out, "--code-column", "1", "--value-column", "2"}, 1, "表のどのコードも地図の区域に当たりません"},
      {{words, "--map", map, "-o", out, "--value-column", "2"}, 1, "値の列 (2 列目) に数がありません"},
      {{kTable, "--map", map, "-o", out, "--value-column", "3", "--aggregate", "mean"}, 2, "--aggregate: sum だけです (mean は使えません)"},
      {{kTable, "--map", map, "-o", out, "--value-column", "3", "--per", "100"}, 2, "--per には --per-column D が要ります"},
      {{kTable, "--map", map, "-o", out, "--value-column", "3", "--per-column", "4", "--per", "0"}, 2, "--per: 0 より大きい数です (0 は使えません)"},
      {{kTable, "--map", map, "-o", out, "--value-column", "3", "--per-column", "x"}, 2, "--per-column: 1 以上の整数です"},
      {{kTable, "--map", map, "-o", out, "--value-column", "3", "--per-column", "3"}, 1, "割る数の列が名前の列か値の列と同じです"},
      {{kTable, "--map", map, "-o", out, "--value-column", "3", "--prefecture-column", "0"}, 2, "--prefecture-column: 1 以上の整数です"},
      {{kMunicipal, "--map", map, "-o", out, "--value-column", "4"}, 1, "表には区域ごとに行がいくつもあります"},
  };
  for (const Case& c : cases) {
    // Written anew for each case, so that a refusal which emptied, replaced or deleted the output
    // shows up as a difference from "previous".
    std::ofstream(out, std::ios::binary) << "previous";
    Result r = Join(c.args);
    EXPECT_EQ(r.status, c.status) << c.says << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(Bytes(out), "previous") << c.says;
  }
  // One case names this table as its own output. The check on out in the loop says nothing about
  // that file, so it is compared here.
  EXPECT_EQ(Bytes(short_table), "Hokkaido,1\n\x96\x6b\x8a\x43\x93\xb9,2\n");
}

TEST(JoinCommandLine, CodesAreSpokenOfAsCodes) {
  const std::string dir = FreshDir("join_codes");
  const std::string table = dir + "codes.csv";
  // Three codes with three outcomes: 00 is taken as a total, 01 matches an area, 99 is not on the
  // map. The header is row 1, so they are reported as rows 2 to 4, and the count of matched codes
  // is 1.
  std::ofstream(table) << "code,value\n00,1\n01,5\n99,7\n";
  Result r = Join({table, "--map", kMaps + "全国２.IDT", "-o", dir + "out.DAT", "--code-column", "1", "--value-column", "2"});
  // One filled area is enough for success; without --strict the areas that have no row do not
  // count against it.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("照合の列: 1 列目「code」のコードで (指定): 都道府県コード 1\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("表の 2 行目「00」: 合計の行です"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("表の 4 行目「99」: 地図にないコードです\n"), std::string::npos) << r.err;
}

TEST(JoinCommandLine, SumsAFinerTableAndSaysHowManyRowsWentIntoEachArea) {
  const std::string dir = FreshDir("join_sum");
  // The same table and value column are refused without --aggregate, because several municipal
  // rows fall into one prefecture.
  Result r = Join({kMunicipal, "--map", kMaps + "全国２.IDT", "-o", dir + "out.DAT", "--value-column", "4", "--aggregate", "sum"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("北海道: 3 行を合計\n青森県: 2 行を合計\n東京都: 3 行を合計\n"), std::string::npos) << r.err;
  const std::string bytes = Bytes(dir + "out.DAT");
  // The title line, then the areas in map order: two sums, four areas without a row kept as empty
  // lines, and the seventh area's sum. An empty line has to stay, since a value belongs to its
  // area by position.
  const std::string sums = std::string("\x90l\x8C\xFB\x81i\x90l\x81j\r\n") + "532590\r\n443658\r\n\r\n\r\n\r\n\r\n58240\r\n";
  // The first line is the map's name; the comparison starts after it and covers just the length of
  // the expected text.
  EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2, sums.size()), sums);
  // --strict: the areas the table leaves without a row fail it.
  r = Join({kMunicipal, "--map", kMaps + "全国２.IDT", "-o", dir + "strict.DAT", "--value-column", "4", "--aggregate", "sum", "--strict"});
  EXPECT_EQ(r.status, 1);
  // The failure is found before the output is written, so not even a partial file is left.
  EXPECT_EQ(Bytes(dir + "strict.DAT"), "(none)");
}

TEST(JoinCommandLine, RatesPerAColumn) {
  const std::string dir = FreshDir("join_rate");
  Result r = Join({kArea, "--map", kMaps + "全国２.IDT", "-o", dir + "out.DAT", "--value-column", "3", "--per-column", "4", "--strict"});
  EXPECT_EQ(r.status, 0) << r.err;
  // With --per left out the factor is 1, and the same 1 appears in the title, which gains （1 あたり）.
  EXPECT_NE(r.err.find("割合: 3 列目 ÷ 4 列目 × 1、割る数がないか 0 の区域 0 (値なし)"), std::string::npos) << r.err;
  const std::string bytes = Bytes(dir + "out.DAT");
  // The quotient is written with ten significant digits, 62.62689926 for the first area.
  const std::string rates = std::string("\x90l\x8C\xFB\x81i\x90l\x81j\x81i1 \x82\xA0\x82\xBD\x82\xE8\x81j\r\n") + "62.62689926\r\n";
  EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2, rates.size()), rates);
}

TEST(JoinCommandLine, AnOutputNamedAsAPictureOrMapIsAWrongCommandLine) {
  const std::string dir = FreshDir("join_picture_name");
  const std::string map = kMaps + "全国２.IDT";
  // The ending decides, in either letter case (OUT.PDF), and it is the last one that counts:
  // map.2020.svg is a picture in spite of the dot before 2020.
  for (const char* name : {"out.png", "OUT.PDF", "map.2020.svg", "x.wmf", "x.trx", "x.IDT"}) {
    Result r = Join({kTable, "--map", map, "-o", dir + name, "--name-column", "2", "--value-column", "3"});
    // Status 2, as for other mistakes in the command line, and nothing is written under the
    // refused name.
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_NE(r.err.find("データファイルの名前"), std::string::npos) << r.err;
    EXPECT_EQ(Bytes(dir + name), "(none)") << name;
  }
  // Any other name is the user's choice of a data file's name.
  EXPECT_EQ(Join({kTable, "--map", map, "-o", dir + "population.txt", "--name-column", "2", "--value-column", "3"}).status,
            0);
}

TEST(JoinCommandLine, AnOutputInAnotherLetterCaseIsAnotherFile) {
  const std::string dir = FreshDir("join_case");
  // The existing file differs from the output name in letter case alone. The test needs a file
  // system that tells the two apart.
  ASSERT_TRUE(platform::SaveAtomically(dir + "out.dat", "other case"));
  ASSERT_EQ(Join({kTable, "--map", kMaps + "全国２.IDT", "-o", dir + "OUT.DAT", "--value-column", "3"}).status, 0);
  // A join that looked up its output without regard to case would have replaced this file.
  EXPECT_EQ(Bytes(dir + "out.dat"), "other case");
  EXPECT_NE(Bytes(dir + "OUT.DAT"), "(none)");
}

TEST(JoinCommandLine, MunicipalMapByCodeAndByNameWithinThePrefecture) {
  const std::string dir = FreshDir("join_municipal");
  const std::string map = FIXTURE_DIR "/join/municipal.idt";
  // 10 areas, 伊達市 and 府中市 twice each; the table has no row for 広島県's 府中市.
  const std::string values = "248680\r\n251084\r\n32826\r\n275192\r\n168466\r\n58240\r\n66680\r\n169179\r\n260274\r\n\r\n";
  // Drops the first two lines, the map's name and the title, so that runs with different options
  // can be compared by their values alone.
  auto valuesOf = [](const std::string& bytes) {
    const std::size_t title = bytes.find("\r\n") + 2;
    return bytes.substr(bytes.find("\r\n", title) + 2);
  };
  Result r = Join({kMunicipal, "--map", map, "-o", dir + "codes.DAT", "--code-column", "2", "--value-column", "4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(valuesOf(Bytes(dir + "codes.DAT")), values);
  // 9 of the 10 areas are matched; the tenth is the 府中市 without a row, the empty line at the end
  // of values.
  EXPECT_NE(r.err.find("のコードで (指定): 市区町村コード 9"), std::string::npos) << r.err;
  r = Join({kMunicipal, "--map", map, "-o", dir + "strict.DAT", "--code-column", "2", "--value-column", "4", "--strict"});
  EXPECT_EQ(r.status, 1) << r.err;  // an area without a row

  // Without a key column the codes are taken: they find more areas than the names.
  r = Join({kMunicipal, "--map", map, "-o", dir + "guessed.DAT", "--value-column", "4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("照合の列: 2 列目「市区町村コード」のコードで (区域にいちばん多く当たる列を選びました)"), std::string::npos)
      << r.err;
  r = Join({kMunicipal, "--map", map, "-o", dir + "names.DAT", "--name-column", "3", "--value-column", "4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(valuesOf(Bytes(dir + "names.DAT")), values);
  // The names arrive at the same 9 areas: 6 are unique on the map, and 3 need the prefecture, the
  // two 伊達市 and the one 府中市 that has a row.
  EXPECT_NE(r.err.find("照合の列: 3 列目「市区町村名」の区域名で (指定): 名前が一致 6、都道府県の中で名前が一致 3\n"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("都道府県の列: 1 列目 (都道府県名の並ぶ列を選びました)"), std::string::npos) << r.err;

  // Without the prefecture, the names of two areas are listed, never guessed.
  const std::string bare = dir + "bare.csv";
  // 伊達市 stands for two areas and fills neither. The run still succeeds, which it could not do with
  // no row matched, so 函館市 has found its area.
  std::ofstream(bare) << "\x88\xc9\x92\x42\x8e\x73,5\n\x94\x9f\x8a\xd9\x8e\x73,7\n";  // 伊達市, 函館市
  r = Join({bare, "--map", map, "-o", dir + "bare.DAT", "--value-column", "2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("表の 1 行目「伊達市」: 区域が一つに決まりません: 伊達市 伊達市\n"), std::string::npos) << r.err;
  // The table has two columns, so a prefecture column 3 is reported as missing rather than
  // ignored.
  r = Join({bare, "--map", map, "-o", dir + "bare.DAT", "--value-column", "2", "--prefecture-column", "3"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("3 列目がありません"), std::string::npos) << r.err;
}

TEST(JoinCommandLine, MessagesStayShortForHugeTables) {
  const std::string dir = FreshDir("join_huge");
  // The prefectures, then 300 rows that match nothing, one of them with a name of a megabyte.
  std::string table = Bytes(kTable);
  // The first cell runs from 990 to 99299 and the name from none0 to none299, so neither the code
  // nor the name finds an area.
  for (int i = 0; i < 300; ++i) table += "99" + std::to_string(i) + ",none" + std::to_string(i) + ",1,1\n";
  table += "99999," + std::string(1 << 20, 'x') + ",1,1\n";
  std::ofstream(dir + "many.csv", std::ios::binary) << table;
  Result r = Join({dir + "many.csv", "--map", kMaps + "全国２.IDT", "-o", dir + "many.DAT", "--value-column", "3"});
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 2000);
  // The long name alone is 1048576 bytes, so a report that repeated it would be far beyond this
  // bound.
  EXPECT_LT(r.err.size(), 40000u);
  // The 301 added rows with the original table's total and two notes make 304 rows to tell of: 200
  // are listed and the other 104 are counted in one line.
  EXPECT_NE(r.err.find("ほかに 104 行 (一覧は省きました)"), std::string::npos) << r.err.substr(r.err.size() - 2000);
  EXPECT_EQ(r.err.find("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"),
            std::string::npos);

  // A table of more rows than any map can take is refused before its cells are read.
  std::string lines;
  // The rows are short on purpose: it is their number that is refused, and the message gives it
  // back as 34401.
  for (int i = 0; i < 34401; ++i) lines += "a,1\n";
  std::ofstream(dir + "rows.csv", std::ios::binary) << lines;
  r = Join({dir + "rows.csv", "--map", kMaps + "全国２.IDT", "-o", dir + "rows.DAT", "--value-column", "2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("表の行が多すぎます (34401 行)"), std::string::npos) << r.err;
  EXPECT_EQ(Bytes(dir + "rows.DAT"), "(none)");
}
