// tiruma2 --print and --print-data: the PDFs read back by poppler, and the refusals.
#include "frame/print_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <regex>
#include <sstream>

#include "frame/command_line.h"
#include "platform/paths.h"
#include "tests/support/listening_socket.h"
#include "tests/support/pdf_reader.h"
#include "test_dirs.h"

namespace {

const std::string kData = PROGRAM_DIR "/人口2020.DAT";  // the shipped 47 prefectures

// The outcome of one run inside the test process: the exit status and what went to the error
// stream. Standard output is dropped.
struct Result {
  int status;
  std::string err;
};

// The build folder is the program folder: its base map, sample data and settings.
Result Tiruma2(std::vector<std::string> args) {
  // Set with overwrite, so a value left in the environment by the shell or by another test cannot
  // point the run at another folder.
  setenv("TIRUMA2_HOME", PROGRAM_DIR, 1);
  // The program's own path goes first, as in argv, so the tests list just the options.
  args.insert(args.begin(), PROGRAM_DIR "/tiruma2");
  std::ostringstream out, err;
  int status = frame::RunCommandLine(args, out, err, {frame::RunPrintCommand, frame::RunPrintDataCommand});
  return {status, err.str()};
}

std::string Output(const std::string& command) { return test_support::CommandOutput(command); }

struct Word {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The first word of the PDF's text that is `text`, in points from the sheet's top left.
Word Find(const std::string& pdf, const std::string& text) {
  // pdftotext's own errors are dropped, so a PDF that is missing or broken shows up below as a
  // word not found.
  const std::string xml = Output("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  // The coordinates are taken as unsigned decimals. The pattern is static, so it is compiled once
  // for all the lookups.
  static const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto w = std::sregex_iterator(xml.begin(), xml.end(), word); w != std::sregex_iterator(); ++w) {
    // The whole word must be equal: a number that the layout joins to its neighbour counts as
    // another word and is not found.
    if ((*w)[5] == text) return {std::stod((*w)[1]), std::stod((*w)[2]), std::stod((*w)[3]), std::stod((*w)[4])};
  }
  ADD_FAILURE() << text << " not in " << pdf;
  // The zero box lets the caller go on. The failure is already recorded, so the checks that follow
  // may fail too without telling more.
  return {};
}

int Pages(const std::string& pdf) { return test_support::PdfPages(pdf); }

// One inch is 72 points, so at 600 dots per inch a dot is 0.12 points. The 72.0 keeps the division
// from being a whole one.
constexpr double kDotsToPoints = 72.0 / frame::PdfDotsPerInch;

}  // namespace

TEST(PrintCommand, FixedScaleTwoDrawsTheMapTwiceAsLargeFromTheMargin) {
  const std::string dir = FreshDir("cli_print_scale");
  for (const char* scale : {"1.0", "2.0"})
    ASSERT_EQ(Tiruma2({"--print", kData, "-o", dir + "s" + scale + ".pdf", "--scale", scale, "--margins", "10,10,10,10"}).status, 0);
  // 10 mm: 236 × 10 div 10 dots at 600 dpi.
  const double margin = 236 * kDotsToPoints;
  // Both texts must be found in both files, so they are words that do not depend on the scale.
  for (const char* text : {"～", "959502"}) {
    const Word one = Find(dir + "s1.0.pdf", text), two = Find(dir + "s2.0.pdf", text);
    // Within 2.5 points: the legend may lie near the margin, where a ratio says little.
    EXPECT_NEAR(two.xMin - margin, 2 * (one.xMin - margin), 2.5) << text;
    // The distances count from the margin, not from the sheet's corner. Enlarging about the corner
    // would put the word at 2 × one instead of 2 × one - margin, which is off by the margin of
    // 28.32 points and far outside the 2.5 allowed.
    EXPECT_NEAR(two.yMin - margin, 2 * (one.yMin - margin), 2.5) << text;
    // The height of the word does not depend on where it stands, so this ratio can be held much
    // tighter than the positions.
    EXPECT_NEAR((two.yMax - two.yMin) / (one.yMax - one.yMin), 2.0, 0.02) << text;
  }
}

TEST(PrintCommand, RenderedPdfTextSearchesAsDrawnToo) {
  const std::string dir = FreshDir("cli_render_text");
  ASSERT_EQ(Tiruma2({"--render", kData, "-o", dir + "r.pdf"}).status, 0);
  EXPECT_NE(Output("pdftotext '" + dir + "r.pdf' -").find("都道府県別人口"), std::string::npos);
}

TEST(PrintCommand, TheMapsChoicesOfTheCommandLineArePrinted) {
  const std::string dir = FreshDir("cli_print_choices");
  // Two limits make three classes, which the title typed here says as well.
  const Result r = Tiruma2({"--print", kData, "-o", dir + "c.pdf", "--limits", "1000000,5000000", "--title",
                            "人口の三区分", "--colours", "Blues"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = Output("pdftotext '" + dir + "c.pdf' -");
  EXPECT_NE(text.find("人口の三区分"), std::string::npos) << text;
  EXPECT_NE(text.find("5000000"), std::string::npos) << text;
  EXPECT_EQ(text.find("959502"), std::string::npos) << text;  // the settings' proposal is not used
}

TEST(PrintCommand, MapImagePrintsAsItWasSaved) {
  const std::string dir = FreshDir("cli_print_image");
  // The map is first saved as an image file and then printed from that file, so the second run has
  // no data file to read.
  ASSERT_EQ(Tiruma2({"--render", kData, "-o", dir + "map.trx"}).status, 0);
  ASSERT_EQ(Tiruma2({"--print", dir + "map.trx", "-o", dir + "map.pdf"}).status, 0);
  EXPECT_NE(Output("pdftotext '" + dir + "map.pdf' -").find("959502"), std::string::npos);
}

TEST(PrintCommand, CopiesArePagesAndTheTextSearchesAsDrawn) {
  const std::string dir = FreshDir("cli_print_copies");
  const Result r = Tiruma2({"--print", kData, "-o", dir + "m.pdf", "--copies", "3", "--page", "A3", "--landscape"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Pages(dir + "m.pdf"), 3);
  // A3 lying down is 420 × 297 mm, and 420 / 25.4 × 72 gives 1191 points, 297 / 25.4 × 72 gives
  // 842.
  EXPECT_NE(Output("pdfinfo '" + dir + "m.pdf'").find("1191 x 842 pts (A3)"), std::string::npos);
  const std::string text = Output("pdftotext '" + dir + "m.pdf' -");
  EXPECT_NE(text.find("都道府県別人口"), std::string::npos) << text;  // 人 and 口 share glyphs with radicals
  EXPECT_NE(text.find("～"), std::string::npos);                      // and ～ with 〜
}

TEST(PrintCommand, DataListRunsDownThreeColumnsWithTheValueColumnOffset) {
  const std::string dir = FreshDir("cli_print_data");
  const std::string pdf = dir + "d.pdf";
  ASSERT_EQ(Tiruma2({"--print-data", kData, "-o", pdf}).status, 0);
  ASSERT_EQ(Pages(pdf), 1);
  // A4 at 600 dpi, margins 20, 20, 25, 25 mm: 472 and 590 dots; 10 points: th = 83, L = 99.
  const double left = 472 * kDotsToPoints, column = (4960 - 944) / 3 * kDotsToPoints;
  // The left margin is 472 × 0.12 = 56.64 points. The column width is a whole division in dots,
  // 4016 / 3 = 1338, and becomes 160.56 points only afterwards.
  const Word first = Find(pdf, "北海道"), second = Find(pdf, "青森県"), top2 = Find(pdf, "富山県");
  const Word top3 = Find(pdf, "岡山県"), value = Find(pdf, "5224614");
  EXPECT_NEAR(first.xMin, left, 0.1);
  EXPECT_NEAR(second.yMin - first.yMin, 99 * kDotsToPoints, 0.05);
  // 47 rows: columns of 16, 16 and 15 (富山県 is row 16, 石川県 17, 岡山県 33).
  EXPECT_NEAR(top2.xMin, left, 0.1);
  // Row 16 stands 15 lines below row 1: 15 × 99 = 1485 dots, or 178.2 points.
  EXPECT_NEAR(top2.yMin, first.yMin + 15 * 99 * kDotsToPoints, 0.05);
  EXPECT_NEAR(Find(pdf, "石川県").xMin, left + column, 0.1);
  // Row 17 opens the second column, so it is back at the height of row 1.
  EXPECT_NEAR(Find(pdf, "石川県").yMin, first.yMin, 0.05);
  EXPECT_NEAR(top3.xMin, left + 2 * column, 0.1);
  // The last row is 47. The two columns before hold 32 rows, so it is the 15th of its column, 14
  // lines down.
  EXPECT_NEAR(Find(pdf, "沖縄県").yMin, first.yMin + 14 * 99 * kDotsToPoints, 0.05);
  // The value column: (ItemLength 8 + 1) × (83 div 2) dots right of the name, as wide as the
  // widest value; the values stand right-aligned in it.
  const Word widest = Find(pdf, "14047594");
  // 9 × 41 = 369 dots, or 44.28 points. The widest value fills its column, so its left edge is the
  // column's left edge.
  EXPECT_NEAR(widest.xMin - first.xMin, 9 * 41 * kDotsToPoints, 0.1);
  EXPECT_NEAR(value.xMax, widest.xMax, 0.3);
  // A value of seven digits must begin to the right of one with eight. Left-aligned values would
  // both start at the same place and fail here.
  EXPECT_GT(value.xMin, widest.xMin + 2);
}

TEST(PrintCommand, BadValuesExitTwoAndWriteNothing) {
  const std::string dir = FreshDir("cli_print_refused");
  const std::string pdf = dir + "never.pdf";
  struct Case {
    std::vector<std::string> args;
    // A part of the error text that must appear: the option at fault or a piece of the message.
    const char* named;
  };
  // The margins are left, right, top, bottom. 110 + 110 mm is more than the 210 mm width of A4,
  // and 150 + 150 mm more than its 297 mm height, so these are refused although each number alone
  // is valid.
  const Case cases[] = {
      {{"--print", kData, "-o", pdf, "--scale", "x"}, "--scale"},
      {{"--print", kData, "-o", pdf, "--scale", "0"}, "--scale"},
      {{"--print", kData, "-o", pdf, "--copies", "0"}, "--copies"},
      {{"--print", kData, "-o", pdf, "--margins", "1,2,3"}, "--margins"},
      {{"--print", kData, "-o", pdf, "--margins", "10,-1,0,0"}, "--margins"},
      {{"--print", kData, "-o", pdf, "--margins", "110,110,0,0"}, "印刷できる範囲"},
      {{"--print", kData, "-o", pdf, "--page", "A5"}, "--page"},
      {{"--print", PROGRAM_DIR "/全国２.IDT", "-o", pdf, "--kind", "circle"}, "--kind"},
      {{"--print", kData, "-o", pdf, "--method", "median"}, "--method"},
      {{"--print", kData, "-o", dir + "map.png"}, ".pdf"},
      {{"--print", kData}, "-o"},
      {{"--print-data", kData, "-o", pdf, "--columns", "0"}, "--columns"},
      {{"--print-data", kData, "-o", pdf, "--line-interval", "abc"}, "--line-interval"},
      {{"--print-data", kData, "-o", pdf, "--font-size", "0"}, "--font-size"},
      {{"--print-data", kData, "-o", pdf, "--font-size", "700"}, "１行も"},
      {{"--print-data", kData, "-o", pdf, "--margins", "0,0,150,150"}, "余白で印刷できる範囲がありません"},
      {{"--print-data", kData, "-o", pdf, "--scale", "2"}, "--scale"},
      {{"--print-data", dir + "map.2020.trx", "-o", pdf}, "データファイル (.DAT) を指定してください"},
      {{"--print-data", PROGRAM_DIR "/全国２.IDT", "-o", pdf}, "データファイル (.DAT) を指定してください"},
      {{"--print-data", kData, "-o", pdf, "--page", "B4"}, "--page"},
  };
  for (const Case& c : cases) {
    const Result r = Tiruma2(c.args);
    EXPECT_EQ(r.status, 2) << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_FALSE(platform::FileExists(pdf)) << c.named;
  }
  // An input that cannot be read fails with its message; no file appears.
  const Result missing = Tiruma2({"--print", dir + "none.DAT", "-o", pdf});
  // Status 1 is for work that failed, status 2 above for a command line that was refused.
  EXPECT_EQ(missing.status, 1);
  EXPECT_FALSE(missing.err.empty());
  EXPECT_FALSE(platform::FileExists(pdf));
  // The folder is never created, so the file cannot be opened for writing.
  const Result unwritable = Tiruma2({"--print", kData, "-o", dir + "no-folder/x.pdf"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("書き込めませんでした"), std::string::npos) << unwritable.err;
}

TEST(PrintCommand, TheOutputIsTheNameGivenByteForByte) {
  const std::string dir = FreshDir("cli_print_names");
  // Not UTF-8 (a name from an older system), and a name beside one in other letter case.
  const std::string latin1 = dir + "K\xf6ln.pdf";
  // This neighbour stays to the end of the test. Its text is compared there, so a command that
  // folded the letter case and wrote into it would be noticed.
  std::FILE* other = std::fopen((dir + "out.pdf").c_str(), "wb");
  std::fputs("other case", other);
  std::fclose(other);
  for (const char* mode : {"--print", "--print-data"}) {
    // The byte F6 followed by a plain letter is not valid UTF-8, so a name passed through a text
    // conversion on the way would come out changed.
    for (const std::string& pdf : {latin1, dir + "OUT.PDF"}) {
      ASSERT_EQ(Tiruma2({mode, kData, "-o", pdf}).status, 0) << mode << pdf;
      EXPECT_EQ(Output("head -c 5 '" + pdf + "'"), "%PDF-") << mode << pdf;
      // Removed after each run, so the next command has to create the file itself and cannot pass
      // on an old one.
      std::remove(pdf.c_str());
    }
  }
  // The picture of --render too.
  std::FILE* png = std::fopen((dir + "out.png").c_str(), "wb");
  std::fputs("other case", png);
  std::fclose(png);
  ASSERT_EQ(Tiruma2({"--render", kData, "-o", dir + "OUT.PNG"}).status, 0);
  EXPECT_EQ(Output("cat '" + dir + "out.pdf' '" + dir + "out.png'"), "other caseother case");
  // The -A option lists hidden files too, so a temporary file left behind would show. The expected
  // order is that of the bytes, capitals first.
  EXPECT_EQ(Output("ls -A '" + dir + "'"), "OUT.PNG\nout.pdf\nout.png\n");
}

// A print server that takes connections and never answers: a command that asked it anything
// would wait until the time limit below.
TEST(PrintCommand, WritingAPdfNeverAsksAPrintServer) {
  // Non-blocking, so that accept below returns at once when no connection is waiting instead of
  // holding the test.
  testing_support::ListeningSocket server(SOCK_NONBLOCK);
  const std::string dir = FreshDir("cli_print_server");
  // The real program runs in a process of its own, so the server's address and the time limit
  // apply to it alone.
  const std::string env = "CUPS_SERVER=" + server.Address() +
                          " TIRUMA2_HOME='" PROGRAM_DIR "' QT_QPA_PLATFORM=offscreen timeout 60 ";
  for (const char* mode : {"--print", "--print-data"}) {
    const std::string status =
        Output(env + "'" PROGRAM_DIR "/tiruma2' " + mode + " '" + kData + "' -o '" + dir + "p.pdf' 2>&1; echo $?");
    // The shell prints the exit status last, after the program's output. A run stopped by the time
    // limit ends with 124, so its last two characters are 4 and the line end.
    EXPECT_EQ(status.substr(status.size() - 2), "0\n") << mode << status;
    // A connection made during the run would still be queued here, even after the program ended,
    // and accept would return it.
    EXPECT_LT(::accept(server.Fd(), nullptr, nullptr), 0) << mode << " connected to the print server";
  }
}
