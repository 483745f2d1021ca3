/*
 * Runs a made-up program's option table through ApplyArguments and compares what comes out: the
 * error text, the chosen mode, the files and the values set in the request. Table() builds the
 * sample syntax and Apply() parses one command line into a fresh request, so no value carries over
 * between cases. An empty error means the line was accepted. The help, version and refusal texts
 * need only Table().Syntax(), with no request at all.
 */
#include "platform/command_options.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace platform;

namespace {

// A program with a run of its own and two modes: --draw FILE [-o OUT] [--size N], --list FILE...
struct Request {
  bool help = false, version = false, quiet = false;
  std::string output;
  long size = 0;
};

// A mode's two numbers are the fewest and most files it takes. In an entry, the number after the
// description is the index of the mode the option chooses, -1 for none; the bit set after it says
// which modes allow the option, so 1u << 1 means mode 1, --draw, alone.
OptionTable<Request> Table() {
  OptionTable<Request> t;
  t.program = "prog";
  t.modes = {{"[FILE]", "開きます", 0, 1}, {"--draw FILE [options]", "描きます", 1, 1}, {"--list FILE...", "", 1, 9}};
  // Each setter stores its value and returns an empty string, or returns the reason for refusing
  // it. The reason comes back behind the option's name, as in "--size: 1 から 16 です".
  t.entries = {
      HelpEntry<Request>(&Request::help),
      VersionEntry<Request>(&Request::version),
      {{{"q", "quiet"}, "", "黙って動きます"}, [](Request& r, const std::string&) { return r.quiet = true, std::string(); }},
      {{{"draw"}, "", "描く", 1}, nullptr},
      {{{"list"}, "", "一覧", 2}, nullptr},
      {{{"o", "output"}, "OUT", "書く先", -1, 1u << 1},
       [](Request& r, const std::string& v) { return r.output = v, std::string(); }},
      {{{"size"}, "N", "大きさ 1..16", -1, 1u << 1},
       [](Request& r, const std::string& v) { return ReadWholeNumber(v, 1, 16, &r.size) ? std::string() : "1 から 16 です"; }},
  };
  return t;
}

struct Applied {
  std::string error;
  ParsedArguments parsed;
  Request request;
};

Applied Apply(const std::vector<std::string>& args) {
  Applied a;
  a.error = ApplyArguments(Table(), args, &a.request, &a.parsed);
  return a;
}

}  // namespace

TEST(OptionTable, ChoosesTheModeAndAppliesValuesInOrder) {
  Applied a = Apply({"--draw", "map.idt", "-o", "a.png", "--size=4", "--output", "b.png", "-q"});
  ASSERT_EQ(a.error, "");
  EXPECT_EQ(a.parsed.mode, 1);
  EXPECT_EQ(a.parsed.files, std::vector<std::string>{"map.idt"});
  EXPECT_EQ(a.request.output, "b.png");  // the last of a repeated option wins
  EXPECT_EQ(a.request.size, 4);
  EXPECT_TRUE(a.request.quiet);
  // Bytes that are no UTF-8 reach the request as they were given.
  a = Apply({"--draw", "\x93\x8C\x8B\x9E.idt", "-o", "\xff.png"});
  ASSERT_EQ(a.error, "");
  EXPECT_EQ(a.parsed.files.front(), "\x93\x8C\x8B\x9E.idt");
  EXPECT_EQ(a.request.output, "\xff.png");
  EXPECT_EQ(Apply({}).parsed.mode, 0);
}

// A refusal names the option by its long name even when the short one was typed. In "-qo" the q is
// taken as a flag and o, last in the group, is left without a value.
TEST(OptionTable, RefusesWhatTheTableDoesNotAllow) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--nothing"}, "知らないオプションです: --nothing"},
      {{"--draw", "m", "-o"}, "--output に値がありません"},
      {{"--draw", "m", "-qo"}, "--output に値がありません"},
      {{"--quiet=1"}, "--quiet は値をとりません"},
      {{"-o", "a.png", "m"}, "--output はここでは使えません"},
      {{"--draw", "--list", "m"}, "--list はほかの動作と一緒には使えません"},
      {{"--draw"}, "--draw のファイル名が足りません"},
      {{"--draw", "a", "b"}, "--draw のファイル名が多すぎます"},
      {{"a", "b"}, "prog のファイル名が多すぎます"},
      {{"--draw", "m", "--size", "17"}, "--size: 1 から 16 です"},
  };
  for (const auto& c : cases) EXPECT_EQ(Apply(c.args).error, c.error) << c.args.front();
}

// The second file and the second mode would each be refused without -h.
TEST(OptionTable, HelpAndVersionAnswerWhateverElseIsOnTheLine) {
  Applied a = Apply({"--draw", "a", "b", "-h", "--list"});
  EXPECT_EQ(a.error, "");
  EXPECT_TRUE(a.request.help);
  std::ostringstream out;
  EXPECT_TRUE(AnswerHelpOrVersion(Table().Syntax(), false, true, "2.0", out));
  EXPECT_EQ(out.str(), "prog 2.0\n");
  // With neither asked for, the answer is false.
  EXPECT_FALSE(AnswerHelpOrVersion(Table().Syntax(), false, false, "2.0", out));
  EXPECT_EQ(RefusalText(Table().Syntax(), "x"), "prog: x\nprog --help で使い方を表示します\n");
}

// --list has an empty description, so no line follows its usage, and no options of its own, so it
// gets no heading.
TEST(OptionTable, HelpListsTheModesThenTheOptionsOfEveryRunThenEachModes) {
  EXPECT_EQ(HelpText(Table().Syntax()),
            "使い方:\n"
            "  prog [FILE]\n"
            "      開きます\n"
            "  prog --draw FILE [options]\n"
            "      描きます\n"
            "  prog --list FILE...\n"
            "オプション:\n"
            "  -h, --help              この使い方を表示します\n"
            "  --version               版を表示します\n"
            "  -q, --quiet             黙って動きます\n"
            "  --draw                  描く\n"
            "  --list                  一覧\n"
            "--draw のオプション:\n"
            "  -o, --output OUT        書く先\n"
            "  --size N                大きさ 1..16\n");
}

TEST(OptionTable, ValueReadersTakeWholeTextsOnly) {
  long n = -1;
  EXPECT_TRUE(ReadWholeNumber("16", 1, 16, &n));
  EXPECT_EQ(n, 16);
  // Empty, below the range, above it, trailing letters, an exponent, and a number too large for a
  // long.
  for (const char* bad : {"", "0", "17", "3x", "1e1", "99999999999999999999"})
    EXPECT_FALSE(ReadWholeNumber(bad, 1, 16, &n)) << bad;
  std::vector<double> v;
  EXPECT_TRUE(ReadNumberList("1.5,-2,3e2", 3, &v));
  EXPECT_EQ(v, (std::vector<double>{1.5, -2, 300}));
  // The count must match exactly: two or four numbers fail, as do an empty item and an infinity.
  for (const char* bad : {"1,2", "1,2,3,4", "1,,3", "1,2,x", "1,2,inf", ""})
    EXPECT_FALSE(ReadNumberList(bad, 3, &v)) << bad;
}
