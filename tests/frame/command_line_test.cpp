// TIRUMA2's option table: help, version and the refusals of a wrong command line.
#include "frame/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "version.h"

using frame::RunCommandLine;

namespace {

// Calls RunCommandLine as the program would and judges it by its status and its two streams.
// Status 0 means the line was answered, 2 that it was refused with a message on err, and -1 that
// the window is to be opened. Tiruma2 puts the program name in front, so the tests list only the
// arguments. Output goes to string streams, which lets a test check both the result and the
// wording.
struct Result {
  int status;
  std::string out, err;
};

Result Tiruma2(std::vector<std::string> args) {
  args.insert(args.begin(), "tiruma2");
  std::ostringstream out, err;
  // The last argument hands in the two print commands, so RunCommandLine gets them from its
  // caller.
  int status = RunCommandLine(args, out, err, {frame::RunPrintCommand, frame::RunPrintDataCommand});
  return {status, out.str(), err.str()};
}

}  // namespace

TEST(Tiruma2CommandLine, HelpListsEveryOptionAndVersionPrintsTheVersion) {
  for (const char* help : {"--help", "-h"}) {
    Result r = Tiruma2({help});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Walks the program's own option table, so an option added there without a help entry fails
    // here with no change to the test.
    for (const auto& entry : frame::ProgramOptions().entries)
      EXPECT_NE(r.out.find(platform::OptionName(entry.syntax)), std::string::npos) << entry.syntax.names.back();
  }
  // --help answers whatever else the line holds.
  EXPECT_EQ(Tiruma2({"--render", "--help"}).status, 0);
  Result v = Tiruma2({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, "tiruma2 " TIRUMA2_VERSION "\n");
}

TEST(Tiruma2CommandLine, WrongCommandLinesExitTwoNamingTheFault) {
  struct Case {
    std::vector<std::string> args;
    // Text that must occur in the message: the option, the wrong value or a whole sentence,
    // depending on what the user has to be told.
    const char* named;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"-x", "a.dat"}, "-x"},
      {{"a.dat", "--classes", "3"}, "--classes"},  // no option belongs to the window
      {{"--render", "a.idt"}, "-o OUTPUT"},
      {{"--render", "a.idt", "-o"}, "--output"},
      {{"--render", "-o", "a.png"}, "--render のファイル名が足りません"},
      {{"--render", "a.idt", "b.idt", "-o", "a.png"}, "--render"},
      {{"--render=a.idt", "-o", "a.png"}, "--render"},
      {{"--render", "a.dat", "-o", "a.png", "--kind", "square"}, "square"},
      {{"--render", "a.dat", "-o", "a.png", "--circle"}, "--circle"},
      {{"--render", "a.dat", "-o", "a.png", "--stats"}, "--stats"},
      {{"--stats"}, "--stats のファイル名が足りません"},
      {{"--stats", "a.dat", "--classes", "9"}, "--classes"},
      {{"--stats", "a.dat", "--classes", "x"}, "--classes"},
      {{"--stats", "a.dat", "--kind", "blank"}, "--kind"},
      {{"--stats", "a.dat", "--method", "median"}, "median"},
      {{"--render", "a.dat", "-o", "a.png", "--limits", "10,x"}, "x"},
      {{"--stats", "a.dat", "--limits", "20,10"}, "20,10"},
      {{"--stats", "a.dat", "--limits", "10,10"}, "10,10"},
      {{"--stats", "a.dat", "--limits", "1,2,3,4,5,6,7,8"}, "1,2,3,4,5,6,7,8"},
      {{"--stats", "a.dat", "--colours", "Rainbow"}, "Rainbow"},
      {{"--render", "a.dat", "-o", "a.png", "--colours", "#ff00zz"}, "#ff00zz"},
      {{"--stats", "a.dat", "--set", "Colour=1"}, "Colour"},
      {{"--stats", "a.dat", "--set", "Division"}, "KEY=VALUE"},
      {{"--stats", "a.dat", "--set", "FillColours=Rainbow"}, "Rainbow"},
      {{"--stats", "a.dat", "--set", "proposal=median"}, "median"},
      {{"--stats", "a.dat", "--set", "Division=99"}, "Division は 2 から 8 までの数です (99 は使えません)"},
      {{"--stats", "a.dat", "--set", "Division=abc"}, "(abc は使えません)"},
      {{"--stats", "a.dat", "--set", "Division=-3"}, "(-3 は使えません)"},
      {{"--stats", "a.dat", "--set", "Division=1"}, "(1 は使えません)"},
      {{"--stats", "a.dat", "--set", "TitleFont=garbage"}, "TitleFont は 書体名,高さ,X,Y の形です (garbage は使えません)"},
      {{"--stats", "a.dat", "--set", "IndexFont=ＭＳ 明朝,big"}, "IndexFont"},
      {{"--stats", "a.dat", "--set", "AreaFont=ＭＳ 明朝,12,3,4"}, "AreaFont"},
      {{"--stats", "a.dat", "--set", "FancyFont=,12"}, "FancyFont"},
      {{"--render", "a.dat", "-o", "a.png", "--set", "CircleLegend=3"}, "CircleLegend は nested か single です (3 は使えません)"},
      {{"--render", "a.dat", "-o", "a.png", "--set", "NameOverlap=yes"}, "NameOverlap は avoid か allow です (yes は使えません)"},
      {{"--stats", "a.dat", "--title", "caf\xC3\xA9 \xF0\x9F\x98\x80"}, "--title"},
      {{"a.dat", "--nice"}, "--nice"},
      {{"--render", "a.idt", "-o", "a.png", "--scale", "20"}, "20"},
      {{"--render", "a.idt", "-o", "a.png", "--scale", "0.05"}, "0.05"},
      {{"--render", "a.idt", "-o", "a.png", "--scale", "x"}, "--scale"},
      {{"--render", "a.idt", "-o", "a.png", "--dpi", "0"}, "--dpi"},
      {{"--stats", "a.dat", "--scale", "2"}, "--scale"},
      {{"--stats", "a.dat", "--no-text"}, "--no-text"},
      {{"--legend-text", "a.dat", "-o", "a.png"}, "--output"},
      {{"--legend-text"}, "--legend-text のファイル名が足りません"},
      {{"--legend-text", "a.dat", "--background", "b.wmf"}, "--background"},
      {{"--render", "a.dat", "-o", "a.png", "--background"}, "--background"},
      {{"--version=1"}, "--version は値をとりません"},
      {{"--render=a.idt", "-o", "a.png"}, "--render は値をとりません"},
      {{"--render", "a.idt", "-ho"}, "--output に値がありません"},
  };
  // Some cases turn on limits or order. Eight limits would part the values into nine classes, one
  // more than the 8 that the Division message allows. Limits must rise, so 10,10 is refused like
  // 20,10. And -ho is refused for the missing value of --output although -h stands in the same
  // group, whereas --help after an incomplete --render is answered.
  for (const Case& c : cases) {
    Result r = Tiruma2(c.args);
    EXPECT_EQ(r.status, 2) << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("tiruma2 --help"), std::string::npos) << r.err;
    // The refusal is worded in Japanese, never in the parser's own English.
    EXPECT_EQ(r.err.find("value after"), std::string::npos) << r.err;
  }
}

TEST(Tiruma2CommandLine, ResolutionAndSmoothingAreForPngOnly) {
  for (const char* option : {"--dpi", "--smooth"}) {
    std::vector<std::string> args{"--render", "a.idt", "-o", "a.svg", option};
    // --dpi needs a value and --smooth takes none. Without the 300 the line would be refused for
    // the missing value, with the same status and the same option named, and the SVG rule would go
    // untested.
    if (std::string(option) == "--dpi") args.push_back("300");
    Result r = Tiruma2(args);
    EXPECT_EQ(r.status, 2) << option;
    EXPECT_NE(r.err.find(option), std::string::npos) << r.err;
  }
}

TEST(Tiruma2CommandLine, FileNamesAloneOpenTheWindow) {
  EXPECT_EQ(Tiruma2({}).status, -1);
  EXPECT_EQ(Tiruma2({"a.dat", "b.idt"}).status, -1);
}

TEST(Tiruma2CommandLine, TheLegendTextTakesTheMapChoicesOfRender) {
  setenv("TIRUMA2_HOME", PROGRAM_DIR, 1);
  Result r = Tiruma2({"--legend-text", PROGRAM_DIR "/人口2020.DAT", "--limits", "1000000,5000000", "--title", "三区分"});
  // Unset before the ASSERT: a failing ASSERT leaves the test at once, and the variable would stay
  // set for the tests that follow.
  unsetenv("TIRUMA2_HOME");
  ASSERT_EQ(r.status, 0) << r.err;
  // rfind from position 0 can only match at the start, so this asks that the title given on the
  // line comes first.
  EXPECT_EQ(r.out.rfind("三区分\r\n", 0), 0u) << r.out;
  // Two limits make three classes; the middle one is written with both of them.
  EXPECT_NE(r.out.find("1000000 ～ 5000000"), std::string::npos) << r.out;
}
