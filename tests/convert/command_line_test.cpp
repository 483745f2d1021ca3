// ZUCONV's option table: help, version, refusals of the command line, the import's values.
#include "convert/command_line.h"
#include "convert/gis/import_command.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/file_io.h"

using namespace convert;

namespace {

struct Result {
  int status;
  std::string out, err;
};

// Runs the command line in-process with both streams captured. The null pointer means no window
// file is asked for, and the real import is passed in, so its option checks take part.
Result Zuconv(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = RunCommandLine(args, out, err, nullptr, gis::RunImport);
  return {status, out.str(), err.str()};
}

}  // namespace

TEST(ZuconvCommandLine, HelpListsEveryOptionAndVersionPrintsTheVersion) {
  for (const char* help : {"--help", "-h"}) {
    Result r = Zuconv({help});
    EXPECT_EQ(r.status, 0);
    // Walks the program's own option table, so a new option that the help text leaves out fails
    // here without a change to the test.
    for (const auto& entry : ProgramOptions().entries)
      EXPECT_NE(r.out.find(platform::OptionName(entry.syntax)), std::string::npos) << entry.syntax.names.back();
  }
  // Help wins even though this import names neither input nor output.
  EXPECT_EQ(Zuconv({"--import", "--help"}).status, 0);
  Result v = Zuconv({"--version"});
  EXPECT_EQ(v.status, 0);
  // Searching backwards from position 0 can match only at the start of the text.
  EXPECT_EQ(v.out.rfind("zuconv ", 0), 0u);
}

TEST(ZuconvCommandLine, WrongCommandLinesExitTwoNamingTheFault) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--to-text"}, "--to-text のファイル名が足りません"},
      {{"--to-text", "a", "b", "c"}, "--to-text のファイル名が多すぎます"},
      {{"--to-text", "a", "--to-idt", "b"}, "--to-idt"},
      {{"--import", "in.shp", "-o"}, "-o"},
      {{"--import", "in.shp"}, "-o OUT.IDT"},
      {{"--to-text", "a.idt", "--layer", "x"}, "--layer"},
      {{"a.idt", "--title", "x"}, "--title"},
      {{"--to-text=a.idt"}, "--to-text は値をとりません"},
  };
  // Status 2 marks a fault in the command line itself, as opposed to 1 for a run that failed. The
  // message must contain the option or the sentence given in the table.
  for (const Case& c : cases) {
    Result r = Zuconv(c.args);
    EXPECT_EQ(r.status, 2) << c.named;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
  }
  std::string file;
  std::ostringstream out, err;
  // With a place for the file name, plain names give -1 instead of an exit status, and the last
  // name given is the one handed over.
  EXPECT_EQ(RunCommandLine({"a.idt", "b.idt"}, out, err, &file), -1);
  EXPECT_EQ(file, "b.idt");
  // Names that are not UTF-8 reach the window byte for byte.
  EXPECT_EQ(RunCommandLine({"\xff\x81\\.idt"}, out, err, &file), -1);
  EXPECT_EQ(file, "\xff\x81\\.idt");
}

TEST(ZuconvCommandLine, ImportRefusesValuesTheHeaderCannotHold) {
  struct Case {
    std::vector<std::string> extra;
    bool ok;
  } cases[] = {
      {{"--resolution", "640,400", "--index-position", "500,300"}, true},
      {{"--inset", "47", "--inset-box", "10,30,100,80", "--inset", "13", "--inset-box", "0,0,5,5"}, true},
      {{"--index-position", "70000,5"}, false},
      {{"--resolution", "1e20,400"}, false},
      {{"--resolution", "640.5,400"}, false},
      {{"--resolution", "640"}, false},
      {{"--margin", "-3e9"}, false},
      {{"--tolerance", "-1"}, false},
      {{"--window", "149,30,128,45"}, false},  // east before west
      {{"--inset", "47", "--inset-box", "10,30,100,80", "--inset-window", "122,27,128,24"}, false},
      {{"--inset-box", "10,30,100,80", "--inset", "47"}, false},  // a box before any inset
      {{"--inset", "47", "--inset", "13", "--inset-box", "0,0,5,5"}, false},  // the first has no box
  };
  for (const Case& c : cases) {
    // The base command is complete but its input does not exist. Status 2 therefore comes from the
    // added options alone, and also shows that they are checked before the input is opened.
    std::vector<std::string> args = {"--import", "/nonexistent/in.shp", "-o", "/nonexistent/o.IDT"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    Result r = Zuconv(args);
    // A good command line gets as far as the missing input.
    EXPECT_EQ(r.status, c.ok ? 1 : 2) << c.extra[0] << " " << r.err;
  }
}

TEST(ZuconvCommandLine, InputsThatAreNoRegularFilesAreRefusedAtOnce) {
  const std::string dir = testing::TempDir() + "zuconv_fifo_" + std::to_string(::getpid()) + "/";
  std::filesystem::create_directories(dir);
  // Opening a pipe for reading normally waits for a writer, and none exists here. A conversion
  // that simply opened its input would hang instead of failing.
  for (const char* name : {"pipe.idt", "pipe.txt", "pipe.geojson"}) ASSERT_EQ(::mkfifo((dir + name).c_str(), 0600), 0);
  const std::vector<std::vector<std::string>> runs = {
      {"--to-text", dir + "pipe.idt", dir + "out.txt"},
      {"--to-idt", dir + "pipe.txt", dir + "out.idt"},
      {"--import", dir + "pipe.geojson", "-o", dir + "out.idt"},
  };
  for (const auto& args : runs) {
    Result r = Zuconv(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_NE(r.err.find("通常のファイルではありません"), std::string::npos) << r.err;
  }
  // The refusal must come before an output file is created.
  EXPECT_FALSE(std::filesystem::exists(dir + "out.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir + "out.idt"));
  std::filesystem::remove_all(dir);
}

TEST(ZuconvCommandLine, ImportNeverWritesOverAFileReadWithItsInput) {
  namespace fs = std::filesystem;
  const fs::path dir = testing::TempDir() + "zuconv_companion_" + std::to_string(::getpid());
  // A folder left by an earlier run would make the copy throw on files that already exist.
  fs::remove_all(dir);
  fs::copy(FIXTURE_DIR "/convert/sjis_shape", dir);
  const std::string dbf = *platform::ReadFileBytes((dir / "areas.dbf").string());
  // Only the .shp file is named on the command line; the outputs are the files with the same stem
  // that belong to it.
  for (const char* output : {"areas.dbf", "areas.shx", "areas.prj"}) {
    Result r = Zuconv({"--import", (dir / "areas.shp").string(), "-o", (dir / output).string()});
    EXPECT_EQ(r.status, 1) << output;
    EXPECT_NE(r.err.find("入力と出力が同じファイルです"), std::string::npos) << r.err;
  }
  // The bytes are compared because a refusal reported after the file had been opened for writing
  // would come too late.
  EXPECT_EQ(*platform::ReadFileBytes((dir / "areas.dbf").string()), dbf);
  // The map beside its source is written, and written again.
  for (int run = 0; run < 2; ++run) {
    Result r = Zuconv({"--import", (dir / "areas.shp").string(), "-o", (dir / "areas.IDT").string()});
    EXPECT_EQ(r.status, 0) << r.err;
  }
  fs::remove_all(dir);
}
