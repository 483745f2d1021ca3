/*
 * Turns awkward titles into comment lines, puts each at the head of a one-area map, and requires
 * the written file to pass both the map reader and the IDT-to-text converter.
 */
#include "convert/gis/idt_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "convert/idt_text.h"
#include "core/idt_file.h"
#include "platform/text_codec.h"
#include "tests/support/load_map.h"

using namespace convert::gis;
using platform::Utf8ToSjis;

TEST(IdtWriter, CommentLineIsOneLineThatNeverEndsTheHeader) {
  // CR and LF each become one space, so "a\r\nb\n" keeps its five characters. Only a leading
  // @STARTOFPOINTS, after blanks and in either case, gets a full-width ＠; other @ lines stay as
  // they are.
  struct Case {
    const char* title;
    const char* line;
  } cases[] = {
      {"関東地方", "関東地方"},
      {"", "MAP"},
      {"a\r\nb\n", "a  b "},
      {"@REM x", "@REM x"},
      {"@STARTOFPOINTS", "＠STARTOFPOINTS"},
      {" \t@startofpoints2 map", " \t＠startofpoints2 map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string line = CommentLine(c.title);
    EXPECT_EQ(line, Utf8ToSjis(c.line));

    // The whole file reads back with its one area, in the map reader and in the converter.
    DrawnMap map;
    map.comment = line;
    map.areas.push_back({"A", {{2, 2}}, {{{1, 1}, {3, 1}, {2, 3}}}, {}});
    long long records = 0;
    const std::string idt = WriteIdt(map, &records);
    auto ws = std::make_unique<core::Workspace>();
    ASSERT_TRUE(testing_support::LoadMap(*ws, idt));
    EXPECT_EQ(ws->MapAreaCount, 1);
    std::istringstream in(idt);
    std::ostringstream txt;
    ASSERT_TRUE(convert::IdtToText(in, txt).ok);
    // Skips the comment by its Shift-JIS byte length. The 0,0 records bracket the ring, whose
    // three points come back without a closing repeat.
    EXPECT_EQ(txt.str().substr(line.size()), "\r\n@RESOLUTION = 640,400\r\n@INDEXPOSITION = 0,0\r\nA = 2,2\r\n"
                                             "@STARTOFPOINTS\r\n0,0\r\n1,1\r\n3,1\r\n2,3\r\n0,0\r\n");
  }
}
