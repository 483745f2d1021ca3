/*
 * Tests reading .idt map files: a Shift-JIS text header with a comment line, area lines and "@"
 * lines, followed by binary points of two 16-bit numbers each. Most inputs are put together in
 * memory from a header and records. Many go both through the parser for bytes and through the file
 * reader, whose chunk size decides where the header is cut, and the two must agree. One file feeds
 * two separate parts of a Workspace, the map with its points and the area list, and a failed read
 * must leave the old contents of both in place.
 */
#include "core/idt_file.h"
#include "core/idt_format.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "platform/file_io.h"
#include "tests/support/idt_records.h"
#include "platform/text_codec.h"
#include "tests/support/load_map.h"

using namespace core;
using platform::Utf8ToSjis;

using testing_support::Records;

namespace {

// Headers are written in UTF-8 in this source, while the reader expects Shift-JIS, where a kanji
// takes two bytes. Length limits checked below count bytes in that form.
std::string Header(const std::string& utf8Lines) { return Utf8ToSjis(utf8Lines); }

// FIXTURE_DIR must expand to a string literal, because it is joined to the file name by adjacency.
// The file is read again on each call, so a test always starts from unchanged bytes.
std::string Kanto() { return *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"); }

}  // namespace

TEST(ReadMapFile, ReadsTheExampleMap) {
  Workspace ws;
  ASSERT_TRUE(testing_support::LoadMap(ws, Kanto()));
  EXPECT_EQ(ws.MapAreaCount, 2);
  // Areas are numbered from 1, while label positions and points count from 0.
  EXPECT_EQ(ws.MapArea[1].Name, Utf8ToSjis("東京都"));
  EXPECT_EQ(ws.MapArea[1].LabelPositions[1].x, 350);
  EXPECT_EQ(ws.MapArea[1].LabelPositions[1].y, 380);
  EXPECT_EQ(ws.MapArea[1].LabelPositions[2].x, 0);
  EXPECT_EQ(ws.MapArea[2].LabelPositions[0].x, 280);
  EXPECT_EQ(ws.IndexPosition.x, 500);
  EXPECT_EQ(ws.MapResolution.y, 400);
  EXPECT_EQ(ws.LastPoint, 15);
  EXPECT_EQ(ws.Points[12].x, 0);
  // x = 0 makes a record a separator; its y is still kept as read, here -1.
  EXPECT_EQ(ws.Points[12].y, -1);
  EXPECT_EQ(ws.Points[14].x, 320);
}

TEST(ReadMapFile, HeaderRules) {
  Workspace ws;
  ws.IndexPosition = {7, 8};
  // Five lines follow the comment line, but three become areas: the "@rem" line is skipped
  // although it holds ";" and "=", and the lower-case "@startofpoints" ends the header. A name
  // without "=" is still an area, with its positions at 0.
  std::string file = Header(
                         "comment\r\n@rem a; b = 1\r\nnameonly\r\ntwelve = 1,1/2,2/3,3/4,4/5,5/6,6/7,7/8,8/9,9/10,10/"
                         "11,11/12,12\r\nblank = 5,6 /7,8\r\n@startofpoints\r\n") +
                     Records({{0, 0}, {1, 1}});
  ASSERT_TRUE(testing_support::LoadMap(ws, file));
  EXPECT_EQ(ws.MapAreaCount, 3);
  EXPECT_EQ(ws.MapArea[1].Name, "nameonly");
  EXPECT_EQ(ws.MapArea[1].LabelPositions[0].x, 0);
  // Indexes 0 to 9 take the first ten pairs, so 10,10 lands at 9. Index 10 exists as a slot but is
  // not filled from the line.
  EXPECT_EQ(ws.MapArea[2].LabelPositions[9].x, 10);
  EXPECT_EQ(ws.MapArea[2].LabelPositions[10].x, 0);  // the eleventh and twelfth are dropped
  EXPECT_EQ(ws.MapArea[3].LabelPositions[0].y, 0);   // a blank before "/" spoils the y
  EXPECT_EQ(ws.MapArea[3].LabelPositions[1].x, 7);
  EXPECT_EQ(ws.IndexPosition.x, 7);  // no @INDEXPOSITION keeps the earlier anchor
}

// Both readers take an area's code from its line's comment, and only a comment of digits.
TEST(ReadMapFile, AreaCodesComeFromTheLinesComment) {
  const std::string long255 = std::string(240, 'n') + " = 1,1 ; 01101";  // 254 bytes: whole
  // The part after the letters is 14 bytes, so this line is 245 + 14 = 259 bytes long. No code at
  // all is expected, not the digits left before the cut, since a shortened code would name a
  // different area.
  const std::string cut = std::string(245, 'n') + " = 1,1 ; 01101";     // cut inside the code
  const struct {
    std::string line;
    std::string name, code;
  } cases[] = {
      {"札幌市中央区 = 123,456 ; 01101", "札幌市中央区", "01101"},
      {"a = 1,1;47", "a", "47"},
      {"a = 1,1/2,2 ;  13  ", "a", "13"},
      {"only ; 01", "only", "01"},                      // no positions, still a code
      {"a = 1,1 ; note", "a", ""},                       // an ordinary comment
      {"a = 1,1 ; 01101 note", "a", ""},
      {"a = 1,1 ; 0110１", "a", ""},                     // a full-width digit is no code
      {"a = 1,1 ;", "a", ""},
      {"a ; 01 = 1,1", "a", ""},                         // the key's comment holds the "="
      {"a ; x = 1,1 ; 02", "a", "02"},
      {long255, std::string(240, 'n'), "01101"},
      {cut, std::string(245, 'n'), ""},
  };
  for (const auto& c : cases) {
    // The second area has no comment, so its code must be empty. A code carried over from the line
    // before would show there.
    const std::string file = Utf8ToSjis("comment\r\n" + c.line + "\r\nnext = 2,2\r\n@STARTOFPOINTS\r\n") + Records({{0, 0}});
    Workspace ws;
    ASSERT_TRUE(testing_support::LoadMap(ws, file)) << c.line;
    ASSERT_TRUE(testing_support::LoadAreaList(ws, file)) << c.line;
    // Names keep 18 bytes, counted after conversion: the 240 letters shrink to 18, while 札幌市中央区 is
    // 6 * 2 = 12 bytes and stays whole.
    const std::string name = Utf8ToSjis(c.name).substr(0, 18);
    EXPECT_EQ(ws.MapArea[1].Name, name) << c.line;
    EXPECT_EQ(ws.MapArea[1].Code, c.code) << c.line;
    EXPECT_EQ(ws.AreaCode[1], c.code) << c.line;
    EXPECT_EQ(ws.MapArea[2].Code, "") << c.line;
    EXPECT_EQ(ws.AreaCode[2], "") << c.line;
  }
}

TEST(ReadMapFile, PointPartRules) {
  std::string header = Header("c\r\na = 1,1\r\n@STARTOFPOINTS\r\n");
  // lastPoint is the index of the last stored point, not a count, so three points without an added
  // separator give 2 and an empty point part gives -1. lastX is the x expected at that index.
  struct Case {
    std::string points;
    int lastPoint;
    int lastX;
  } cases[] = {
      {Records({{0, 0}, {5, 5}, {6, 6}}) + "\x01\x02\x03", 3, 0},  // 4n+3 bytes: n points and a closing separator
      {Records({{0, 0}, {5, 5}, {0, 0}}), 2, 0},                   // already closed
      {Records({{0, 0}, {5, -5}, {-3, 6}}), 2, -3},               // negative x is not above 0: nothing appended
      {std::string(), -1, 0},
  };
  for (const auto& c : cases) {
    Workspace ws;
    ASSERT_TRUE(testing_support::LoadMap(ws, header + c.points));
    // A map whose last point has x above 0 gets a closing separator. In the first case three whole
    // records fill 0 to 2, the three loose bytes make no point, and because the last x is 6 a
    // separator with x = 0 becomes point 3.
    EXPECT_EQ(ws.LastPoint, c.lastPoint);
    // With no points LastPoint is -1, which must not be used as an index.
    if (c.lastPoint >= 0) {
      EXPECT_EQ(ws.Points[ws.LastPoint].x, c.lastX);
    }
  }
}

TEST(ReadMapFile, PointDataStartsAtFirstZeroByte) {
  // Stray text bytes between the header and the point data are skipped.
  Workspace ws;
  // The first record has x = 0, so it begins with the zero byte that the reader looks for, and
  // 0x1A is passed over. Were the stray byte taken as data, the records would shift by one byte
  // and y would not come out as -9.
  std::string file = Header("c\r\na = 1,1\r\n@STARTOFPOINTS\r\n") + "\x1a" + Records({{0, -9}, {300, 200}});
  ASSERT_TRUE(testing_support::LoadMap(ws, file));
  EXPECT_EQ(ws.Points[0].y, -9);
  EXPECT_EQ(ws.Points[1].x, 300);
}

// The loaded map and the area list of a workspace, field by field.
std::string Snapshot(const Workspace& ws) {
  std::string out = ws.LoadedMapFile + "|" + std::to_string(ws.MapAreaCount) + "|" + std::to_string(ws.LastPoint) +
                    "|" + std::to_string(ws.IndexPosition.x) + "," + std::to_string(ws.IndexPosition.y) + "|" +
                    std::to_string(ws.MapResolution.x) + "," + std::to_string(ws.MapResolution.y) + "|";
  // The fixture has two areas, so slot 3 also reveals a write just past the end of the table.
  for (int i = 1; i <= 3; ++i) {
    out += ws.MapArea[i].Name + ":" + ws.MapArea[i].Code + ":";
    for (const LabelPoint& p : ws.MapArea[i].LabelPositions) out += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    out += ws.AreaName[i] + ":" + ws.AreaCode[i] + "|";
  }
  // The lower bound of 0 keeps Points[0] in the snapshot even when LastPoint is -1.
  for (std::int32_t i = 0; i <= std::max(ws.LastPoint, 0); ++i) {
    out += std::to_string(ws.Points[i].x) + "," + std::to_string(ws.Points[i].y) + " ";
  }
  return out + "|" + std::to_string(ws.AreaCount) + "|" + std::to_string(ws.LongestName) + "|" +
         std::to_string(ws.DataMapResolution.x) + "|" + ws.MapComment;
}

TEST(ReadMapFile, FailuresSayWhyAndWhereAndChangeNothing) {
  std::string manyAreas = "c\r\n";
  // a0 to a3440 are 3441 areas, one more than the table takes.
  for (int i = 0; i < 3441; ++i) manyAreas += "a" + std::to_string(i) + " = 1,1\r\n";
  // The offset where the line of the first area that does not fit begins, which is the position
  // the error has to report.
  const std::size_t extraArea = manyAreas.rfind("a3440");
  manyAreas += "@STARTOFPOINTS\r\n" + Records({{0, 0}});
  const std::string pointsHeader = Header("c\r\na = 1,1\r\n@INDEXPOSITION = 5,5\r\n@STARTOFPOINTS\r\n");
  const std::string noStart = Header("c\r\na = 1,1\r\n@INDEXPOSITION = 5,5\r\n") + Records({{0, 0}});
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;  // a part of it
    // Byte offset expected in the error: the end of the input when the marker is never found, the
    // start of the surplus line for one area too many, and the start of the point data for too
    // many points.
    std::size_t position;
    // The area list comes from the header alone, so a fault in the points does not stop it from
    // being read.
    bool areaListFails;
  } cases[] = {
      {"empty", "", "@STARTOFPOINTS", 0, true},
      {"comment only", "c", "@STARTOFPOINTS", 1, true},
      {"no start of points", noStart, "@STARTOFPOINTS", noStart.size(), true},
      {"3441 areas", manyAreas, "3440", extraArea, true},
      {"too many points", pointsHeader + std::string(std::size_t(1536000) * 4, '\0'), "1535999", pointsHeader.size(),
       false},
  };
  Workspace ws;
  ws.ProgramDir = testing::TempDir();
  ASSERT_TRUE(testing_support::LoadMapFile(ws, FIXTURE_DIR "/kanto.idt"));
  ASSERT_TRUE(ReadAreaList(ws, FIXTURE_DIR "/kanto.idt"));
  // Taken after both the map and the area list are loaded, so a change to either by a failed read
  // shows up in the comparisons.
  const std::string before = Snapshot(ws);
  const std::string path = testing::TempDir() + "idt_broken.IDT";
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::SaveAtomically(path, c.bytes));
    for (int fromFile = 0; fromFile < 2; ++fromFile) {
      // The file is read in small chunks too, so that the header is cut everywhere.
      for (std::size_t chunk : {std::size_t(7), std::size_t(65536)}) {
        // ParseMapFile has no chunk size, so the in-memory half gives the same check twice; chunks
        // matter for the file half.
        MapFileRead read = fromFile ? ReadMapFile(ws, path, chunk) : ParseMapFile(ws, c.bytes);
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_NE(read.message.find(c.message), std::string::npos) << c.what << ": " << read.message;
        EXPECT_EQ(read.position, c.position) << c.what << " " << fromFile;
        EXPECT_EQ(read.map.AreaCount, 0) << c.what;
        // ReadMapFile hands back a result of its own, so the loading helper is run as well, to see
        // that a failed read does not reach the workspace.
        EXPECT_FALSE(testing_support::LoadMapFile(ws, path, chunk)) << c.what;
      }
    }
    EXPECT_EQ(ReadAreaList(ws, path), !c.areaListFails) << c.what;
    // Where the header was good, the call above has replaced the area list. The fixture's list
    // must be read back before the snapshots can be compared.
    if (!c.areaListFails) {
      ASSERT_TRUE(ReadAreaList(ws, FIXTURE_DIR "/kanto.idt"));
    }
    EXPECT_EQ(Snapshot(ws), before) << c.what;
  }
  // The second path is an existing folder, not a missing file, so the failure may come from
  // reading and not from opening.
  for (const std::string& missing : {std::string("/nonexistent/none.IDT"), testing::TempDir()}) {
    MapFileRead read = ReadMapFile(ws, missing);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.message.empty());
    EXPECT_FALSE(ReadAreaList(ws, missing));
  }
  EXPECT_EQ(Snapshot(ws), before);
  std::remove(path.c_str());
}

TEST(ReadMapFile, TooManyPointsFailsAndExactLimitFits) {
  std::string header = Header("c\r\na = 1,1\r\n@STARTOFPOINTS\r\n");
  Workspace ws;
  // 1535999 records are the most that fit. Being all zero, they end on x = 0 and need no closing
  // separator on top of that.
  std::string limit(static_cast<std::size_t>(1536000 - 1) * 4, '\0');
  EXPECT_TRUE(testing_support::LoadMap(ws, header + limit));
  // Blocks count from 0, so this is the hundredth.
  EXPECT_EQ(ws.Points.LastBlock(), 99);
  std::string over(static_cast<std::size_t>(1536000) * 4, '\0');
  EXPECT_FALSE(testing_support::LoadMap(ws, header + over));
}

TEST(ReadMapFile, SmallerMapReusesBlocks) {
  std::string header = Header("c\r\na = 1,1\r\n@STARTOFPOINTS\r\n");
  Workspace ws;
  ASSERT_TRUE(testing_support::LoadMap(ws, header + std::string(40000 * 4, '\0')));
  EXPECT_EQ(ws.Points.LastBlock(), 2);
  ASSERT_TRUE(testing_support::LoadMap(ws, Kanto()));
  // 40000 points reached the third block, and the fixture with its 16 points does not give blocks
  // back. LastPoint, not LastBlock, tells where the current map ends.
  EXPECT_EQ(ws.Points.LastBlock(), 2);
  EXPECT_EQ(ws.LastPoint, 15);
}

TEST(ReadAreaList, FillsNamesAndKeepsTableOnFailure) {
  Workspace ws;
  // A resolution the fixture does not have, so the 640 checked below must come from the read.
  ws.DataMapResolution = {1, 1};
  ASSERT_TRUE(testing_support::LoadAreaList(ws, Kanto()));
  EXPECT_EQ(ws.AreaCount, 2);
  EXPECT_EQ(ws.AreaName[2], Utf8ToSjis("神奈川県"));
  // Measured in Shift-JIS bytes: 神奈川県 is 4 * 2 = 8 and 東京都 is 6.
  EXPECT_EQ(ws.LongestName, 8);
  EXPECT_EQ(ws.DataMapResolution.x, 640);
  EXPECT_EQ(ws.MapComment, Utf8ToSjis("関東地方"));

  // There is no @STARTOFPOINTS, so the read fails, and the area "other", though well formed, must
  // not replace the first row.
  std::string truncated = Header("c\r\nother = 1,1\r\n");
  EXPECT_FALSE(testing_support::LoadAreaList(ws, truncated));
  EXPECT_EQ(ws.AreaCount, 2);
  EXPECT_EQ(ws.AreaName[1], Utf8ToSjis("東京都"));
}

TEST(ReadAreaList, LongNamesAreCutWithoutSplittingCharacters) {
  Workspace ws;
  // The name has 11 characters, or 22 bytes. The limit of 18 bytes keeps nine of them, and both
  // readers must cut at the same place so that names from the map and from the list still match.
  std::string file = Header("c\r\n鹿児島県鹿児島郡十島村 = 1,1\r\n@STARTOFPOINTS\r\n") + Records({{0, 0}});
  ASSERT_TRUE(testing_support::LoadAreaList(ws, file));
  EXPECT_EQ(ws.AreaName[1], Utf8ToSjis("鹿児島県鹿児島郡十"));
  ASSERT_TRUE(testing_support::LoadMap(ws, file));
  EXPECT_EQ(ws.MapArea[1].Name, Utf8ToSjis("鹿児島県鹿児島郡十"));
}

TEST(ReadAreaList, ReadsFromProgramFolder) {
  Workspace ws;
  std::string dir = testing::TempDir() + "idt_program/";
  system(("mkdir -p " + dir).c_str());
  // Stored in capitals, so on a case-sensitive file system the lower-case name below can be found
  // only through the fallback.
  platform::SaveAtomically(dir + "KANTO.IDT", Kanto());
  ws.ProgramDir = dir;
  EXPECT_TRUE(ReadAreaList(ws, "KANTO.IDT"));
  EXPECT_TRUE(ReadAreaList(ws, "kanto.idt"));  // case-insensitive fallback for DOS names
  EXPECT_TRUE(testing_support::LoadMapFile(ws, dir + "KANTO.IDT"));
  EXPECT_EQ(ReadMapComment(dir + "KANTO.IDT"), Utf8ToSjis("関東地方"));
  EXPECT_FALSE(ReadAreaList(ws, "NONE.IDT"));
  // Names are paths: a relative one is taken from the program folder.
  platform::SaveAtomically(dir + "十勝.IDT", Kanto());
  EXPECT_TRUE(ReadAreaList(ws, "十勝.IDT"));
}

TEST(ReadMapFile, HeaderReadInChunksGivesTheSameMap) {
  // Every chunk size cuts the header, the line end and the point data somewhere else.
  std::string dir = testing::TempDir() + "idt_chunks/";
  system(("mkdir -p " + dir).c_str());
  // The second file has "@STARTOFPOINTSX", which must not end the header although it begins with
  // the marker. A chunk may stop just before the X, so the reader has to see the rest of the word
  // before it decides.
  const std::string files[] = {
      Kanto(),
      Header("c\r\na = 1,2/3,4\r\n@STARTOFPOINTSX\r\nb = 5,6\r\n@STARTOFPOINTS\r\n") + "\x1a\x1a" +
          Records({{0, -1}, {7, 8}, {9, 10}}),
      Header("c\r\na = 1,1\r\n@STARTOFPOINTS"),  // no point data at all
  };
  int f = 0;
  for (const std::string& bytes : files) {
    std::string path = dir + "chunks" + std::to_string(f++) + ".IDT";
    platform::SaveAtomically(path, bytes);
    Workspace memory;
    // Parsing the whole bytes at once gives the reference that each chunked read is compared with.
    ASSERT_TRUE(testing_support::LoadMap(memory, bytes));
    for (std::size_t chunk : {1, 2, 3, 5, 16, 17, 64, 65536}) {
      Workspace ws;
      ASSERT_TRUE(testing_support::LoadMapFile(ws, path, chunk)) << path << " " << chunk;
      EXPECT_EQ(ws.MapAreaCount, memory.MapAreaCount);
      EXPECT_EQ(ws.MapArea[ws.MapAreaCount].Name, memory.MapArea[memory.MapAreaCount].Name);
      // An assertion that stops the test, because the loop below indexes both stores up to this
      // number. For the file without point data it is -1 and the loop does not run.
      ASSERT_EQ(ws.LastPoint, memory.LastPoint) << path << " " << chunk;
      for (std::int32_t i = 0; i <= ws.LastPoint; ++i) {
        EXPECT_EQ(ws.Points[i].x, memory.Points[i].x);
        EXPECT_EQ(ws.Points[i].y, memory.Points[i].y);
      }
    }
  }
}

TEST(ReadAreaList, StrayZeroByteInALongHeaderDoesNotEndIt) {
  // The file readers take the header in chunks; a 0 byte in it must not end the reading early,
  // or the file would read differently from its bytes.
  std::string file = std::string("c\r\nbroken") + '\0' + "name = 1,1\r\n";
  for (int i = 2; i <= 3440; ++i) file += "area number " + std::to_string(i) + " with a long name = 1,1\r\n";
  file += "@STARTOFPOINTS\r\n" + Records({{0, 0}, {1, 1}});
  // Makes sure that even the large chunk size needs more than two reads, so the header really is
  // taken in pieces.
  ASSERT_GT(file.size(), 65536u * 2);
  std::string path = testing::TempDir() + "stray_zero.IDT";
  platform::SaveAtomically(path, file);
  Workspace memory;
  ASSERT_TRUE(testing_support::LoadAreaList(memory, file));
  for (std::size_t chunk : {std::size_t{7}, std::size_t{65536}}) {
    Workspace ws;
    ASSERT_TRUE(testing_support::LoadAreaListFile(ws, path, chunk)) << chunk;
    EXPECT_EQ(ws.AreaCount, 3440);
    EXPECT_EQ(ws.AreaName[3440], memory.AreaName[3440]);
    ASSERT_TRUE(testing_support::LoadMapFile(ws, path, chunk)) << chunk;
    // The records fill points 0 and 1; the last has x = 1, so a closing separator becomes point 2.
    EXPECT_EQ(ws.LastPoint, 2);
  }
}

TEST(ReadMapFile, StartOfPointsIsFoundWhereverItsAtSignStands) {
  // The file reader looks for the end of the header from one "@" to the next: an "@" in the
  // comment line, inside a name, after a ";" or behind blanks must end it exactly where the
  // line-by-line rule does, whatever the chunks.
  std::string dir = testing::TempDir() + "idt_at_signs/";
  system(("mkdir -p " + dir).c_str());
  struct Case {
    std::string header;
    // In the second case the line beginning with ";" counts as an area too, which gives three. In
    // the fourth "@ STARTOFPOINTS", with a blank inside, neither ends the header nor becomes an
    // area.
    int areas;
  } cases[] = {
      {"@STARTOFPOINTS\r\na = 1,1\r\n@STARTOFPOINTS\r\n", 1},     // the comment line is never it
      {"c\r\nname@x = 1,1\r\n;@STARTOFPOINTS\r\nb@ = 2,2\r\n \t@startofpoints ; end\r\n", 3},
      {"c\r\n@rem@@\r\n@STARTOFPOINTS = 9\r\n", 0},               // a value does not matter
      {"c\r\na = 1,1\r\n@ STARTOFPOINTS\r\nb = 1,1\r\n@STARTOFPOINTS\r\n", 2},
  };
  int f = 0;
  for (const Case& c : cases) {
    std::string bytes = c.header + Records({{0, 0}, {4, 5}});
    std::string path = dir + "at" + std::to_string(f++) + ".IDT";
    platform::SaveAtomically(path, bytes);
    Workspace memory;
    ASSERT_TRUE(testing_support::LoadMap(memory, bytes)) << c.header;
    // Checked against a fixed number as well, because the two readers could otherwise agree on the
    // same wrong count.
    EXPECT_EQ(memory.MapAreaCount, c.areas) << c.header;
    for (std::size_t chunk : {1, 2, 3, 4, 7, 65536}) {
      Workspace ws;
      ASSERT_TRUE(testing_support::LoadMapFile(ws, path, chunk)) << c.header << " " << chunk;
      EXPECT_EQ(ws.MapAreaCount, c.areas) << c.header << " " << chunk;
      ASSERT_EQ(ws.LastPoint, memory.LastPoint);
      EXPECT_EQ(ws.Points[1].x, memory.Points[1].x);
    }
  }
}

TEST(ReadMapFile, StoreBeyondTheLastPointIsZeroInNewBlocks) {
  // New blocks are filled from the file; whatever the records do not reach reads (0, 0), as in
  // blocks made empty, and a smaller map read after a larger one leaves the larger map's
  // points alone.
  std::string header = Header("c\r\na = 1,1\r\n@STARTOFPOINTS\r\n");
  std::string records = Records({{0, 0}});
  // x runs from 1 to 7 and is never 0, so no record after the first is a separator and the last
  // one calls for a closing separator at index 20000.
  for (int i = 1; i < 20000; ++i) records += Records({{static_cast<std::int16_t>(1 + i % 7), 3}});
  std::string path = testing::TempDir() + "idt_tail.IDT";
  // The lone byte 5 begins a record that is never completed. It lies where point 20000 would be
  // read from, and must not show up in that point.
  platform::SaveAtomically(path, header + records + "\x05");
  Workspace ws;
  ASSERT_TRUE(testing_support::LoadMapFile(ws, path));
  ASSERT_EQ(ws.LastPoint, 20000);  // the closing separator
  EXPECT_EQ(ws.Points.LastBlock(), 1);
  // Starts at the last real record, whose x is 1 because 19999 is a multiple of 7, then covers the
  // separator and the unused rest of the second block.
  for (std::int32_t i = 19999; i < 2 * PointsPerBlock; ++i) {
    if (i == 19999) {
      EXPECT_EQ(ws.Points[i].x, 1 + 19999 % 7);
      continue;
    }
    ASSERT_EQ(ws.Points[i].x, 0) << i;
    ASSERT_EQ(ws.Points[i].y, 0) << i;
  }
  // Index 25000 lies in the second block, past the end of the fixture map, so loading that map
  // must neither clear nor free it.
  ws.Points[25000] = {9, 9};
  ASSERT_TRUE(testing_support::LoadMap(ws, Kanto()));
  EXPECT_EQ(ws.Points[25000].x, 9);
}

TEST(ReadMapFile, AFileLargerThanAnyMapIsRefusedBeforeItIsRead) {
  // A sparse file: a header with no end, then holes up to a size no map can have.
  const std::string path = testing::TempDir() + "idt_huge.IDT";
  ASSERT_TRUE(platform::SaveAtomically(path, Header("c\r\na = 1,1\r\n")));
  // truncate lengthens the file with zero bytes that need no disk space, to one byte above the
  // bound.
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(MaxMapFileBytes + 1)), 0);
  Workspace ws;
  ws.ProgramDir = testing::TempDir();
  EXPECT_FALSE(testing_support::LoadMapFile(ws, path));
  EXPECT_FALSE(ReadAreaList(ws, path));
  // The workspace is new, so a count of 0 shows that the refused read added no areas.
  EXPECT_EQ(ws.AreaCount, 0);
  // The largest map the store holds stays under the bound.
  const std::string largest =
      Header("c\r\na = 1,1\r\n@STARTOFPOINTS\r\n") + std::string(static_cast<std::size_t>(1536000 - 1) * 4, '\0');
  // 1535999 points take 6143996 bytes, to which the short header is added. This guards against a
  // bound set so low that it shuts out a full map.
  ASSERT_TRUE(platform::SaveAtomically(path, largest));
  EXPECT_TRUE(testing_support::LoadMapFile(ws, path));
  std::remove(path.c_str());
}
