// What zuconv prints holds names and bytes from files; none of their control characters may
// reach the terminal raw.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/command_line.h"
#include "convert/gis/import_command.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class PrintedMessages : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) { return temp_.Write(name, text); }
  // Runs zuconv; stdout and stderr together.
  std::string Run(const std::vector<std::string>& args, int* rc) {
    // Both streams go into one string because the check covers whatever reaches the terminal, by
    // either route.
    std::ostringstream out, err;
    *rc = convert::RunCommandLine(args, out, err, nullptr, convert::gis::RunImport);
    return out.str() + err.str();
  }
  testing_support::TempFolder temp_{"printed_messages"};
  // Must stay declared after temp_: members are initialised in declaration order, and this
  // reference is taken from temp_.
  const fs::path& dir_ = temp_.Path();
};

// Newline is the one control character let through; tab, carriage return and DEL count as raw.
bool HasRawControl(const std::string& text) {
  for (char c : text) {
    // Where char is signed, the bytes of Japanese text are negative and would pass for values
    // below 0x20 without this cast.
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && b != '\n') || b == 0x7F) return true;
  }
  return false;
}

}  // namespace

TEST_F(PrintedMessages, ShowControlCharactersEscaped) {
  const std::string text = Write("a\x1b[2J.txt", "MAP\nA = 2,2\n@STARTOFPOINTS\n0,0\n1,1\n");
  // The control characters are written as JSON escapes, so they come into being only when the file
  // is parsed. The feature carrying them has no geometry, while B has a polygon, so the import
  // still succeeds.
  const std::string geojson = Write(
      "names.geojson",
      "{\"type\":\"FeatureCollection\",\"features\":["
      "{\"type\":\"Feature\",\"properties\":{\"name\":\"\\u001b]0;x\\u0007\"},\"geometry\":null},"
      "{\"type\":\"Feature\",\"properties\":{\"name\":\"B\"},\"geometry\":{\"type\":\"Polygon\","
      "\"coordinates\":[[[139,35],[139.5,35],[139.5,35.5],[139,35]]]}}]}");
  struct Case {
    std::vector<std::string> args;
    // The cases with 1 fail on purpose, on an input file that was not created and a field name the
    // data lacks, so error messages are covered too.
    int rc;
    std::string shown;
  } cases[] = {
      {{"--to-idt", text, (dir_ / "out.IDT").string()}, 0, "a\\x1b[2J.txt -> "},
      {{"--to-text", (dir_ / "no\x07.IDT").string()}, 1, "no\\x07.IDT"},
      {{"--import", geojson, "-o", (dir_ / "names.IDT").string()}, 0, "\\x1b]0;x\\x07"},
      {{"--import", geojson, "--name-field", "\x1b[1m", "-o", (dir_ / "names.IDT").string()}, 1, "\\x1b[1m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    int rc = -1;
    const std::string printed = Run(c.args, &rc);
    EXPECT_EQ(rc, c.rc) << printed;
    EXPECT_NE(printed.find(c.shown), std::string::npos) << printed;
    // Needed besides the search above, since an escaped copy in one message would not rule out a
    // raw one in another.
    EXPECT_FALSE(HasRawControl(printed)) << printed;
  }
}
