// TIRUMA2's option table: help, version and the refusals of a wrong command line.
#include "frame/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "version.h"

using frame::RunCommandLine;

namespace {

struct Result {
  int status;
  std::string out, err;
};

Result Tiruma2(std::vector<std::string> args) {
  args.insert(args.begin(), "tiruma2");
  std::ostringstream out, err;
  int status = RunCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace

TEST(Tiruma2CommandLine, HelpListsEveryOptionAndVersionPrintsTheVersion) {
  for (const char* help : {"--help", "-h"}) {
    Result r = Tiruma2({help});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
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
      {{"--version=1"}, "--version は値をとりません"},
      {{"--render=a.idt", "-o", "a.png"}, "--render は値をとりません"},
      {{"--render", "a.idt", "-ho"}, "--output に値がありません"},
  };
  for (const Case& c : cases) {
    Result r = Tiruma2(c.args);
    EXPECT_EQ(r.status, 2) << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("tiruma2 --help"), std::string::npos) << r.err;
    // The refusal is worded in Japanese, never in the parser's own English.
    EXPECT_EQ(r.err.find("value after"), std::string::npos) << r.err;
  }
}

TEST(Tiruma2CommandLine, FileNamesAloneOpenTheWindow) {
  EXPECT_EQ(Tiruma2({}).status, -1);
  EXPECT_EQ(Tiruma2({"a.dat", "b.idt"}).status, -1);
}
