#include "core/idt_area_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_utils.h"

using namespace core;

namespace {

// What the general split reads from the line at the start of bytes.
struct General {
  HeaderKind kind;
  std::string key;
  std::vector<XY> positions;
  std::size_t next;
  std::string code;
};

General ReadGenerally(std::string_view bytes) {
  LineReader lines(bytes);
  std::string_view line;
  lines.Next(&line);
  HeaderFields h = SplitHeaderFields(line);
  return {h.kind, std::string(h.key), ParseLabelPositions(h.value), lines.Position(), std::string(AreaCodeOf(h.comment))};
}

}  // namespace

// Every line the one walk takes must read as the general split reads it; the others are left
// to the split.
TEST(ScanAreaLine, TakesOnlyPlainAreaLinesAndReadsThemAsTheGeneralSplit) {
  std::string tenPairs = "a = 1,1/2,2/3,3/4,4/5,5/6,6/7,7/8,8/9,9/10,10";
  struct Case {
    std::string line;
    bool taken;
  } cases[] = {
      {"a = 1,2\r\nnext", true},
      {"  name\t =\t300,200/ 350,380  \r\n", true},
      {"a = -5,+7\n", true},
      {"a = 123456789,-123456789\r\n", true},  // clamped to 16 bits
      {"=1,1\n", true},                        // no name
      {"a\rb = 1,1\r\n", true},                // a CR inside the key is part of it
      {std::string("a\0b = 1,1\r\n", 11), true},
      {tenPairs + "\r\n", true},
      {tenPairs + "/11,11\r\n", false},  // the eleventh is dropped
      {"a = 1234567890,1\r\n", false},   // ten digits may pass 32 bits
      {"a = 1,1234567890\r\n", false},
      {"a = 5 ,6\r\n", false},           // a blank after x spoils it
      {"a = 5, 6\r\n", false},           // a blank in front of y does not
      {"a = 1,1 /2,2\r\n", false},
      {"a = 1,1/\r\n", false},
      {"a = 1\r\n", false},
      {"a = -,1\r\n", false},
      {"a = \r\n", false},
      {"a = 1,1;note\r\n", false},
      {"a = 1,1 ; 01101\r\n", true},   // a code
      {"a = 1,1/2,2;47  \n", true},
      {"a = 1,1 ; 01101 x\r\n", false},
      {"a = 1,1 ; 0a\r\n", false},
      {"a = 1,1 ;\r\n", false},
      {"a = 1,1 ; 1;2\r\n", false},
      {std::string(245, 'n') + "= 1,1 ; 01\r\n", true},   // 255 bytes before the line end
      {std::string(246, 'n') + "= 1,1 ; 01\r\n", false},
      {"a;b = 1,1\r\n", false},
      {"name only\r\n", false},
      {"@INDEXPOSITION = 1,1\r\n", false},
      {"  @x = 1,1\r\n", false},
      {"a = 1,1\r\r\n", false},
      {"a = 1,1\rx\n", false},
      {"a = 1,1", false},  // no line end
      {std::string(250, 'n') + "= 1,1\r\n", true},   // 255 bytes before the line end
      {std::string(251, 'n') + "= 1,1\r\n", false},  // a longer line is cut
  };
  for (const auto& c : cases) {
    std::string bytes = "x" + c.line;  // read from an offset, as within a header
    AreaLine area;
    std::size_t next = ScanAreaLine(bytes, 1, &area);
    ASSERT_EQ(next != std::string_view::npos, c.taken) << c.line;
    if (!c.taken) continue;
    General g = ReadGenerally(std::string_view(bytes).substr(1));
    EXPECT_EQ(g.kind, HeaderKind::Area) << c.line;
    EXPECT_EQ(std::string(area.name), g.key) << c.line;
    EXPECT_EQ(next, g.next + 1) << c.line;
    EXPECT_EQ(std::string(area.code), g.code) << c.line;
    ASSERT_EQ(static_cast<std::size_t>(area.count), g.positions.size()) << c.line;
    for (int k = 0; k < area.count; ++k) {
      EXPECT_EQ(area.positions[k].x, g.positions[k].x) << c.line;
      EXPECT_EQ(area.positions[k].y, g.positions[k].y) << c.line;
    }
  }
}
