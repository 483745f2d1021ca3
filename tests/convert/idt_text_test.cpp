#include "convert/idt_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/idt_file.h"
#include "platform/file_io.h"
#include "tests/support/idt_records.h"
#include "platform/text_codec.h"

using namespace convert;
using platform::Utf8ToSjis;

using testing_support::Records;

namespace {

Outcome ToText(const std::string& idt, std::string* txt) {
  std::istringstream in(idt);
  std::ostringstream out;
  Outcome r = IdtToText(in, out);
  *txt = out.str();
  return r;
}

Outcome ToIdt(const std::string& txt, std::string* idt) {
  std::istringstream in(txt);
  std::ostringstream out;
  Outcome r = TextToIdt(in, out);
  *idt = out.str();
  return r;
}

std::string Fixture(const std::string& name) { return *platform::ReadFileBytes(std::string(FIXTURE_DIR) + "/" + name); }

// Two IDT files that TIRUMA2 reads alike: same areas, label positions, directives and points.
void ExpectSameMap(const std::string& a, const std::string& b) {
  auto wa = std::make_unique<core::Workspace>();
  auto wb = std::make_unique<core::Workspace>();
  ASSERT_TRUE(core::ParseMapFile(*wa, a));
  ASSERT_TRUE(core::ParseMapFile(*wb, b));
  ASSERT_EQ(wa->MapAreaCount, wb->MapAreaCount);
  for (int i = 1; i <= wa->MapAreaCount; ++i) {
    EXPECT_EQ(wa->MapArea[i].Name, wb->MapArea[i].Name);
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(wa->MapArea[i].LabelPositions[k].x, wb->MapArea[i].LabelPositions[k].x);
      EXPECT_EQ(wa->MapArea[i].LabelPositions[k].y, wb->MapArea[i].LabelPositions[k].y);
    }
  }
  EXPECT_EQ(wa->MapResolution.x, wb->MapResolution.x);
  EXPECT_EQ(wa->MapResolution.y, wb->MapResolution.y);
  EXPECT_EQ(wa->IndexPosition.x, wb->IndexPosition.x);
  EXPECT_EQ(wa->IndexPosition.y, wb->IndexPosition.y);
  ASSERT_EQ(wa->LastPoint, wb->LastPoint);
  for (int i = 0; i <= wa->LastPoint; ++i) {
    ASSERT_EQ(wa->Points[i].x, wb->Points[i].x) << "point " << i;
    ASSERT_EQ(wa->Points[i].y, wb->Points[i].y) << "point " << i;
  }
}

}  // namespace

TEST(IdtToText, WritesTheHeaderAsItIsAndOnePointPerLine) {
  std::string txt;
  ASSERT_TRUE(ToText(Fixture("kanto.idt"), &txt).ok);
  EXPECT_EQ(txt, Fixture("convert/kanto.txt"));
}

TEST(IdtToText, StopsAtTheLastWholeRecordAndAtAMissingPointPart) {
  const std::string header = "MAP\r\nA = 5,5\r\n@STARTOFPOINTS\r\n";
  std::string txt;
  ASSERT_TRUE(ToText(header + Records({{0, 0}, {3, -4}, {-32768, 32767}}) + "\x07\x07\x07", &txt).ok);
  EXPECT_EQ(txt, header + "0,0\r\n3,-4\r\n-32768,32767\r\n");
  // A file cut after its header has no points; nothing beyond the input is read.
  ASSERT_TRUE(ToText(header, &txt).ok);
  EXPECT_EQ(txt, header);
}

TEST(IdtToText, FailsWhenTheHeaderNeverEnds) {
  std::string txt;
  Outcome r = ToText("MAP\r\nA = 1,1\r\n", &txt);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("@STARTOFPOINTS"), std::string::npos);
}

TEST(RoundTrip, ShippedMapAndFixturesReadBackPointForPoint) {
  struct Case {
    std::string path;
    bool sameBytes;  // CR LF header without comments and no stray bytes at the end
  } cases[] = {
      {std::string(FIXTURE_DIR) + "/kanto.idt", true},
      {std::string(SOURCE_DIR) + "/resources/maps/全国２.IDT", true},
      {std::string(FIXTURE_DIR) + "/convert/lines.idt", false},  // LF lines, "@REM", 2 stray bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto bytes = platform::ReadFileBytes(c.path);
    ASSERT_TRUE(bytes);
    std::string txt, idt;
    ASSERT_TRUE(ToText(*bytes, &txt).ok);
    ASSERT_TRUE(ToIdt(txt, &idt).ok);
    if (c.sameBytes) {
      EXPECT_EQ(idt, *bytes);
    }
    ExpectSameMap(*bytes, idt);
  }
}

TEST(RoundTrip, KeepsTheCommentLineAsItIs) {
  // An empty comment must not vanish (the first area would become the comment), and a ";"
  // in it is no comment marker.
  for (const std::string comment : {"", "  ", "Map; 1990 ", "@REM x"}) {
    SCOPED_TRACE(comment);
    const std::string map = comment + "\r\nA = 2,2\r\nB = 5,5\r\n@STARTOFPOINTS\r\n" +
                            Records({{0, 0}, {1, 1}, {3, 1}, {2, 3}, {0, 0}, {4, 4}, {6, 4}, {5, 6}, {0, 0}});
    std::string txt, idt;
    ASSERT_TRUE(ToText(map, &txt).ok);
    ASSERT_TRUE(ToIdt(txt, &idt).ok);
    EXPECT_EQ(idt, map);
  }
}

TEST(TextToIdt, CleansAHandMadeText) {
  const std::string txt = Utf8ToSjis(
      "関東地方\n"
      "\n"
      "; a comment line\r\n"
      "@rem ; kept as it is  \r\n"
      "  @rem ; not in the first column\r\n"
      "@RESOLUTION = 640,400   ; size\n"
      "東京都 = 300,200/350,380 ; the capital\r\n"
      "\t \n"
      "@startofpoints\r\n"
      "0,0\n"
      "290 ,180\n"      // a blank before the comma: skipped
      "290, 180\n"      // a blank after it: harmless
      "  -5,7 ; note\r\n"
      "\n"
      "abc\n"
      "1,x\n"
      "310,220");
  std::string idt;
  ASSERT_TRUE(ToIdt(txt, &idt).ok);
  EXPECT_EQ(idt, Utf8ToSjis("関東地方\r\n@rem ; kept as it is\r\n@rem\r\n@RESOLUTION = 640,400\r\n東京都 = 300,200/350,380\r\n"
                            "@STARTOFPOINTS\r\n") +
                     Records({{0, 0}, {290, 180}, {-5, 7}, {310, 220}}));
}

TEST(TextToIdt, PointLines) {
  struct Case {
    const char* line;
    PointLine kind;
    int x, y;
  } cases[] = {
      {"12,34", PointLine::Record, 12, 34},       {"0,-1", PointLine::Record, 0, -1},
      {"-32768,32767", PointLine::Record, -32768, 32767},
      {"7,\t 8 ; c", PointLine::Record, 7, 8},    {"+3,4", PointLine::Record, 3, 4},
      {"32768,0", PointLine::OutOfRange, 0, 0},   {"0,-32769", PointLine::OutOfRange, 0, 0},
      {"99999999999999999999999,1", PointLine::OutOfRange, 0, 0},
      {"1 ,2", PointLine::Skipped, 0, 0},         {"1,2 3", PointLine::Skipped, 0, 0},
      {"1.5,2", PointLine::Skipped, 0, 0},        {",", PointLine::Skipped, 0, 0},
      {"; 1,2", PointLine::Skipped, 0, 0},        {"\x82\xa0,1", PointLine::Skipped, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::int16_t x = 0, y = 0;
    ASSERT_EQ(ReadPointLine(c.line, &x, &y), c.kind);
    if (c.kind == PointLine::Record) {
      EXPECT_EQ(x, c.x);
      EXPECT_EQ(y, c.y);
    }
  }
}

TEST(TextToIdt, RefusesWhatWouldCorruptTheMap) {
  struct Case {
    std::string text;
    std::string inMessage;
  } cases[] = {
      {"MAP\nA = 1,1\n", "@STARTOFPOINTS"},
      {"MAP\n@STARTOFPOINTS\n0,0\n1,2\n70000,3\n", "5 行目"},
      {std::string("MAP\nA\0B = 1,1\n@STARTOFPOINTS\n", 27), "2 行目"},
  };
  for (const Case& c : cases) {
    std::string idt;
    Outcome r = ToIdt(c.text, &idt);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(c.inMessage), std::string::npos) << r.message;
  }
}

TEST(TextToIdt, GivesThePointDataTheSeparatorItMustStartWith) {
  std::string idt;
  ASSERT_TRUE(ToIdt("MAP\nA = 2,2\n@STARTOFPOINTS\n1,1\n3,1\n2,3\n", &idt).ok);
  EXPECT_EQ(idt, "MAP\r\nA = 2,2\r\n@STARTOFPOINTS\r\n" + Records({{0, 0}, {1, 1}, {3, 1}, {2, 3}}));
  // A header end with more after the key is written so that readers end the header there too.
  for (const char* end : {"@STARTOFPOINTS here", "  @startofpoints ; indented", "@STARTOFPOINTS = 1"}) {
    ASSERT_TRUE(ToIdt(std::string("MAP\n") + end + "\n0,0\n", &idt).ok) << end;
    EXPECT_EQ(idt, "MAP\r\n@STARTOFPOINTS\r\n" + Records({{0, 0}})) << end;
  }
  // A text that starts with its header end still gets the comment line readers skip.
  ASSERT_TRUE(ToIdt("@STARTOFPOINTS\n0,0\n4,4\n6,4\n", &idt).ok);
  EXPECT_EQ(idt, "\r\n@STARTOFPOINTS\r\n" + Records({{0, 0}, {4, 4}, {6, 4}}));
  auto ws = std::make_unique<core::Workspace>();
  ASSERT_TRUE(core::ParseMapFile(*ws, idt));
  EXPECT_EQ(ws->MapAreaCount, 0);
  EXPECT_EQ(ws->LastPoint, 3);
}

TEST(TextToIdt, CutsLongHeaderLinesAt255BytesAndReadsLongPointLinesWhole) {
  const std::string name(300, 'N');
  const std::string blanks(251, ' ');
  const std::string text = "MAP\n" + name + "\n@STARTOFPOINTS\n0,0\n5,6" + std::string(400, ' ') + "; x\n" +
                           blanks + "12,345\r\n" +                  // cut at 255 bytes it would read 12,34
                           "1," + blanks + "7 ;" + name + "\n" +     // blanks before y are allowed
                           "8,9" + std::string(300, 'x') + "\n";     // junk after y: skipped
  std::string idt;
  ASSERT_TRUE(ToIdt(text, &idt).ok);
  EXPECT_EQ(idt, "MAP\r\n" + std::string(255, 'N') + "\r\n@STARTOFPOINTS\r\n" +
                     Records({{0, 0}, {5, 6}, {12, 345}, {1, 7}}));
  const Outcome r = ToIdt(text + "7,8" + std::string(300, '0') + "\n", &idt);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("9 行目"), std::string::npos) << r.message;
}
