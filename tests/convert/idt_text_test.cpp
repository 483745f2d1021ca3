#include "convert/idt_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "core/idt_file.h"
#include "platform/file_io.h"
#include "tests/support/idt_records.h"
#include "platform/text_codec.h"
#include "tests/support/load_map.h"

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
  ASSERT_TRUE(testing_support::LoadMap(*wa, a));
  ASSERT_TRUE(testing_support::LoadMap(*wb, b));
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

TEST(RoundTrip, EndsTheHeaderWhereTheMapReaderEndsIt) {
  // Line 1 is the comment even when it looks like the end; a line that only begins with the
  // letters of the end is an ordinary header line; the end is found in any case and position.
  const std::string points = Records({{0, 0}, {1, 1}, {3, 1}, {2, 3}, {0, 0}, {4, 4}, {6, 4}, {5, 6}, {0, 0}});
  for (const std::string header : {
           "@STARTOFPOINTS map\r\nA = 2,2\r\nB = 5,5\r\n@STARTOFPOINTS\r\n",
           "@STARTOFPOINTS\r\nA = 2,2\r\n@STARTOFPOINTS2\r\nB = 5,5\r\n@startofpoints\r\n",
           "MAP\r\nA = 2,2\r\n@STARTOFPOINTS here\r\nB = 5,5\r\n  @StartOfPoints ; end = 1\r\n",
       }) {
    SCOPED_TRACE(header);
    std::string txt, idt;
    ASSERT_TRUE(ToText(header + points, &txt).ok);
    EXPECT_EQ(txt.substr(0, header.size()), header);
    ASSERT_TRUE(ToIdt(txt, &idt).ok);
    ExpectSameMap(header + points, idt);
    auto ws = std::make_unique<core::Workspace>();
    ASSERT_TRUE(testing_support::LoadMap(*ws, idt));
    EXPECT_EQ(ws->MapAreaCount, 2);
  }
}

TEST(RoundTrip, KeepsWhatTheMapReaderTakesFromALineWithAComment) {
  // The reader splits at "=" first: a ";" before it cuts the key, not the label positions.
  const std::string map = "MAP\r\nA ; note = 2,2\r\n; = 5,5\r\nB;=9,9;x\r\n@STARTOFPOINTS\r\n" +
                          Records({{0, 0}, {1, 1}, {3, 1}, {2, 3}, {0, 0}, {4, 4}, {6, 4}, {5, 6},
                                   {0, 0}, {8, 8}, {9, 9}, {8, 9}, {0, 0}});
  std::string txt, idt;
  ASSERT_TRUE(ToText(map, &txt).ok);
  ASSERT_TRUE(ToIdt(txt, &idt).ok);
  EXPECT_EQ(idt.substr(0, idt.find("@STARTOFPOINTS")), "MAP\r\nA = 2,2\r\n= 5,5\r\nB = 9,9\r\n");
  ExpectSameMap(map, idt);
}

TEST(RoundTrip, KeepsAreaCodesByteForByte) {
  const std::string map = Utf8ToSjis("MAP\r\n札幌市中央区 = 12,34 ; 01101\r\n函館市 = 5,6/7,8;01202\r\n") +
                          std::string(237, 'n') + " = 1,1 ; 01203\r\n@STARTOFPOINTS\r\n" +
                          Records({{0, 0}, {1, 1}, {3, 1}, {2, 3}, {0, 0}});
  std::string txt, idt;
  ASSERT_TRUE(ToText(map, &txt).ok);
  EXPECT_EQ(txt.substr(0, txt.find("@STARTOFPOINTS")), map.substr(0, map.find("@STARTOFPOINTS")));
  ASSERT_TRUE(ToIdt(txt, &idt).ok);
  EXPECT_EQ(idt, map);
  auto ws = std::make_unique<core::Workspace>();
  ASSERT_TRUE(testing_support::LoadMap(*ws, idt));
  EXPECT_EQ(ws->MapArea[1].Code, "01101");
  EXPECT_EQ(ws->MapArea[3].Code, "01203");

  // A text line cut at 255 bytes may have lost digits of its code: the code is not kept.
  ASSERT_TRUE(ToIdt("MAP\r\n" + std::string(247, 'n') + " = 1,1 ; 01101\r\n@STARTOFPOINTS\r\n0,0\r\n", &idt).ok);
  EXPECT_EQ(idt.substr(0, idt.find("@STARTOFPOINTS")), "MAP\r\n" + std::string(247, 'n') + " = 1,1\r\n");
}

TEST(TextToIdt, CleansEveryHeaderLineAndKeepsTheComment) {
  struct Case {
    std::string line;
    std::optional<std::string> header;  // as another header line; nothing when dropped
    std::string comment;                // as line 1, never dropped
  } cases[] = {
      {"", std::nullopt, ""},
      {"  \t", std::nullopt, ""},
      {"; note", std::nullopt, ""},
      {" Map; 1990 map ", "Map", "Map"},
      {"@REM x; y = 1 ", "@REM x; y = 1", "@REM x; y = 1"},
      {"  @rem x; y", "@rem x", "@rem x"},
      {"A = 5,5 ; x", "A = 5,5", "A = 5,5"},
      {"A ; x = 5,5", "A = 5,5", "A"},
      {"; x = 5,5", "= 5,5", ""},
      {"A ; x =  ", "A", "A"},
      {"; x =", std::nullopt, ""},
      // An area's code stays as it is written.
      {"A = 5,5 ; 01101", "A = 5,5 ; 01101", "A = 5,5"},
      {"  A = 5,5/6,6;01  ", "A = 5,5/6,6;01", "A = 5,5/6,6"},
      {"only ; 01", "only ; 01", "only"},
      {"A ; x = 5,5 ; 02", "A = 5,5 ; 02", "A"},
      {"; x = 5,5 ; 02", "= 5,5 ; 02", ""},  // cleaned again, the same line
      {"= 5,5 ; 02", "= 5,5 ; 02", "= 5,5"},
      {"; 47", std::nullopt, ""},
      {"@REM 1 ; 47", "@REM 1 ; 47", "@REM 1 ; 47"},
      {"@INDEXPOSITION = 1,1 ; 47", "@INDEXPOSITION = 1,1", "@INDEXPOSITION = 1,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CleanHeaderLine(c.line), c.header);
    EXPECT_EQ(CleanCommentLine(c.line), c.comment);
  }
  // A ";" before the "=" of a line that fills its 255 bytes: the rebuilt line still fits.
  const std::string key(126, 'K'), value(127, '7');
  EXPECT_EQ(CleanHeaderLine(key + ";=" + value), key + "=" + value);

  // An empty comment stays as an empty line, so the first area keeps its place.
  std::string idt;
  ASSERT_TRUE(ToIdt(" ; only a note\nA = 2,2\n@STARTOFPOINTS\n", &idt).ok);
  EXPECT_EQ(idt, "\r\nA = 2,2\r\n@STARTOFPOINTS\r\n");
  auto ws = std::make_unique<core::Workspace>();
  ASSERT_TRUE(testing_support::LoadMap(*ws, idt));
  ASSERT_EQ(ws->MapAreaCount, 1);
  EXPECT_EQ(ws->MapArea[1].Name, "A");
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
                            "@startofpoints\r\n") +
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

TEST(TextToIdt, EndsTheHeaderAtTheLineTheMapReaderEndsIt) {
  struct Case {
    const char* text;
    const char* header;  // written header; nullptr when the text never ends its header
  } cases[] = {
      // Written cleaned as read: the map reader finds the end in any case.
      {"MAP\n  @startofpoints ; indented\n", "MAP\r\n@startofpoints\r\n"},
      {"MAP\n@STARTOFPOINTS = 1\n", "MAP\r\n@STARTOFPOINTS = 1\r\n"},
      // Lines that only begin with the letters of the end are ordinary header lines.
      {"MAP\n   @STARTOFPOINTS2\nA = 1,1\n@STARTOFPOINTS\n", "MAP\r\n@STARTOFPOINTS2\r\nA = 1,1\r\n@STARTOFPOINTS\r\n"},
      {"MAP\n@STARTOFPOINTS here\n@StartOfPoints\n", "MAP\r\n@STARTOFPOINTS here\r\n@StartOfPoints\r\n"},
      // Line 1 is the comment, whatever it holds.
      {"@STARTOFPOINTS\nA = 1,1\n@STARTOFPOINTS\n", "@STARTOFPOINTS\r\nA = 1,1\r\n@STARTOFPOINTS\r\n"},
      {"@STARTOFPOINTS\n0,0\n4,4\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string idt;
    const Outcome r = ToIdt(std::string(c.text) + "0,0\n", &idt);
    if (c.header == nullptr) {
      EXPECT_FALSE(r.ok);
      continue;
    }
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(idt, c.header + Records({{0, 0}}));
    // The text made from it again ends where the reader ends.
    std::string txt;
    ASSERT_TRUE(ToText(idt, &txt).ok);
    EXPECT_EQ(txt, std::string(c.header) + "0,0\r\n");
  }
}

TEST(TextToIdt, GivesThePointDataTheSeparatorItMustStartWith) {
  std::string idt;
  ASSERT_TRUE(ToIdt("MAP\nA = 2,2\n@STARTOFPOINTS\n1,1\n3,1\n2,3\n", &idt).ok);
  EXPECT_EQ(idt, "MAP\r\nA = 2,2\r\n@STARTOFPOINTS\r\n" + Records({{0, 0}, {1, 1}, {3, 1}, {2, 3}}));
  // A first record that begins with a 0 byte is found as it is: nothing is added.
  ASSERT_TRUE(ToIdt("MAP\nA = 2,2\n@STARTOFPOINTS\n256,1\n3,1\n", &idt).ok);
  EXPECT_EQ(idt, "MAP\r\nA = 2,2\r\n@STARTOFPOINTS\r\n" + Records({{256, 1}, {3, 1}}));
  std::string txt;
  ASSERT_TRUE(ToText(idt, &txt).ok);
  EXPECT_EQ(txt, "MAP\r\nA = 2,2\r\n@STARTOFPOINTS\r\n256,1\r\n3,1\r\n");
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
