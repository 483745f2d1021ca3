/*
 * Runs the statistics command inside the test process on small data files and compares its exit
 * status and its two output streams with the expected text. Each test gets a program folder, which
 * TIRUMA2_HOME names while the test runs and which is deleted afterwards. Data writes a file into
 * that folder and Run hands its path to the command. A data file names its map on the first line,
 * has a title on the second and then one value for each area of the map.
 */
#include "map/stats_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/file_io.h"
#include "platform/text_codec.h"

using namespace map;

namespace {

// A program folder with the two-area map and a data file for it.
class StatsCommand : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folders. Tests
    // within one process use the same name in turn, which works because TearDown removes the
    // folder.
    dir_ = testing::TempDir() + "stats_command_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir_);
    std::string map = *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt");
    platform::SaveAtomically(dir_ + "kanto.idt", map);
    // The 1 replaces a value already set in the environment. The folder holds no settings file, so
    // the program's defaults apply.
    setenv("TIRUMA2_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TIRUMA2_HOME");
    std::filesystem::remove_all(dir_);
  }

  // Takes the lines in UTF-8 and saves them in Shift-JIS, the encoding of data files. A second
  // call with the same name replaces the file.
  std::string Data(const std::string& name, const std::string& utf8Lines) {
    platform::SaveAtomically(dir_ + name, platform::Utf8ToSjis(utf8Lines));
    return dir_ + name;
  }

  // Zero classes means that no count was given, so the settings or the default decide.
  int Run(const std::string& data, std::string* out, std::string* err, bool circle = false, int classes = 0,
          const MapChoices& choices = {}) {
    std::ostringstream o, e;
    // The request takes the class count before the circle flag, the other way round than this
    // helper's parameters.
    int rc = RunStatsCommand({dir_ + "tiruma2", data, classes, circle, choices}, o, e);
    *out = o.str();
    *err = e.str();
    return rc;
  }

  std::string dir_;
};

}  // namespace

TEST_F(StatsCommand, PrintsTheDialogTextsOfADataFile) {
  std::string path = Data("a.dat", "kanto.idt\r\n関東\r\n12.50\r\n-3\r\n");
  std::string out, err;
  // Five classes, the default without a settings file.
  ASSERT_EQ(Run(path, &out, &err), 0) << err;
  // The mean is 4.75 and each value lies 7.75 from it, so the squares add up to 120.125; divided
  // by n - 1 = 1 that is the variance. The limits are -3, -3, 12.5 and 12.5, and a value on a
  // limit goes up: -3 falls in class 3 and 12.5 in class 5.
  EXPECT_EQ(out,
            "有効データ数\t2\n合計\t 9.50\n最大値\t12.50\n最小値\t-3.00\n中央値\t-3.00\n"
            "平均値\t4.7500\n分散\t120.1250\n標準偏差\t10.9602\n無効データ数\t0\n"
            "10％Tile:\t-3.00\n20％Tile:\t-3.00\n30％Tile:\t-3.00\n40％Tile:\t-3.00\n50％Tile:\t-3.00\n"
            "60％Tile:\t-3.00\n70％Tile:\t-3.00\n80％Tile:\t-3.00\n90％Tile:\t-3.00\n"
            "区分値1\t-3.00\n区分値2\t-3.00\n区分値3\t12.50\n区分値4\t12.50\n区分値5\t\n区分値6\t\n区分値7\t\n"
            "区分1の区域数\t0\n区分2の区域数\t0\n区分3の区域数\t1\n区分4の区域数\t0\n区分5の区域数\t1\n");
}

TEST_F(StatsCommand, CircleTexts) {
  std::string path = Data("c.dat", "kanto.idt\r\n\r\n13\r\n962\r\n");
  std::string out, err;
  ASSERT_EQ(Run(path, &out, &err, true), 0) << err;
  EXPECT_EQ(out, "最大\t 962\n最小\t  13\n基準円の半径\t10\n基準円のデータ値\t480\nデータの基底値\t0\n");
}

TEST_F(StatsCommand, FailuresGoToStderrWithStatusOne) {
  struct Case {
    const char* lines;
    bool circle;
    const char* message;
  } cases[] = {
      {"kanto.idt\r\n\r\n1e3\r\n2\r\n", false, "指数表示形式(例 2.0E15)のデータがあります。\n"},
      {"kanto.idt\r\n\r\n\r\n\r\n", false, "データがありません\n"},
      {"kanto.idt\r\n\r\n5\r\n\r\n", false, "データが少なすぎます。\n"},
      {"kanto.idt\r\n\r\n0\r\nx\r\n", true, "データがありません\n"},
      {"missing.idt\r\n\r\n1\r\n2\r\n", false, "ＩＤＴファイル：missing.idt の読み込みに失敗しました！\n"},
  };
  for (const auto& c : cases) {
    std::string path = Data("f.dat", c.lines);
    std::string out, err;
    EXPECT_EQ(Run(path, &out, &err, c.circle), 1) << c.lines;
    // A failed run must leave standard output empty, so that a script never takes part of a table
    // for a result.
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, c.message);
  }
  std::string out, err;
  EXPECT_EQ(Run(dir_ + "none.dat", &out, &err), 1);
  EXPECT_EQ(err, "ファイル：" + dir_ + "none.dat が見つかりません。\n");

  // A map file, and a data file saved in UTF-8, are told as such instead of as a missing map
  // named in garbled characters.
  platform::SaveAtomically(dir_ + "map.dat", *platform::ReadFileBytes(dir_ + "kanto.idt"));
  EXPECT_EQ(Run(dir_ + "map.dat", &out, &err), 1);
  EXPECT_EQ(err, "ファイル：" + dir_ + "map.dat は地図情報ファイル (IDT) で、データファイルではありません。\n");
  // Saved directly and not through Data, which would convert the text to Shift-JIS.
  platform::SaveAtomically(dir_ + "utf8.dat", "kanto.idt\r\n関東の人口\r\n1\r\n2\r\n");
  EXPECT_EQ(Run(dir_ + "utf8.dat", &out, &err), 1);
  EXPECT_EQ(err, "ファイル：" + dir_ + "utf8.dat は UTF-8 で書かれています。データファイルはシフトJISです。シフトJIS で保存し直してください。\n");
  EXPECT_EQ(out, "");
}

TEST_F(StatsCommand, ClassCount) {
  std::string path = Data("k.dat", "kanto.idt\r\n\r\n1\r\n2\r\n");
  std::string out, err;
  ASSERT_EQ(Run(path, &out, &err, false, 3), 0);
  EXPECT_NE(out.find("区分値1\t 1\n区分値2\t 2\n区分値3\t\n"), std::string::npos) << out;
}

TEST_F(StatsCommand, ChoicesOfTheCommandLine) {
  std::string path = Data("m.dat", "kanto.idt\r\n\r\n1234\r\n5678\r\n");
  auto choices = [](std::vector<std::string> settings, std::optional<core::ProposalMethod> method, bool nice,
                    std::vector<std::string> limits = {}) {
    MapChoices c;
    c.settings = std::move(settings);
    c.method = method;
    c.nice = nice;
    c.limits = std::move(limits);
    return c;
  };
  // Between 1234 and 5678 two equal classes meet at 3456, or 3000 when rounded. Three classes are
  // 1481.33 wide, which gives 2715 and 4197; neither value lies between these, hence the note
  // about class 2.
  struct Case {
    MapChoices choices;
    const char* limits;
    const char* err;
  } cases[] = {
      {choices({}, core::ProposeEqualInterval, false), "区分値1\t 3456\n区分値2\t\n", ""},
      {choices({}, core::ProposeEqualInterval, true), "区分値1\t 3000\n区分値2\t\n", ""},
      {choices({}, {}, false, {"2000.5"}), "区分値1\t2000.5\n区分値2\t\n区分値3\t\n", ""},
      // A setting for this run only: three classes, for two values.
      {choices({"division=3"}, core::ProposeEqualInterval, false), "区分値1\t 2715\n区分値2\t 4197\n区分値3\t\n",
       "tiruma2: 区域のない区分があります: 区分2\n"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    // A class count is passed only when the case has no settings; with division=3 it stays 0 so
    // that the setting decides. The note on an empty class does not change the status 0.
    ASSERT_EQ(Run(path, &out, &err, false, c.choices.settings.empty() ? 2 : 0, c.choices), 0) << err;
    EXPECT_NE(out.find(c.limits), std::string::npos) << out;
    EXPECT_EQ(err, c.err);
  }
  // Nothing of --set reaches the settings file.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "tiruma2.INI"));
}

TEST_F(StatsCommand, NaturalBreaksOnFewDistinctValuesSayHowManyClasses) {
  std::string path = Data("n.dat", "kanto.idt\r\n\r\n7\r\n7\r\n");
  std::string out, err;
  MapChoices natural;
  natural.method = core::ProposeNatural;
  // Both values are 7, so one class is all that natural breaks can form of the four asked for. The
  // first limit stays empty, and the run still succeeds with a note on the error stream.
  ASSERT_EQ(Run(path, &out, &err, false, 4, natural), 0);
  EXPECT_NE(out.find("区分値1\t\n"), std::string::npos) << out;
  EXPECT_NE(err.find("1 区分"), std::string::npos) << err;
}
