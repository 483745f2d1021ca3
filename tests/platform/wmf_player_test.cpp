// Metafiles from anywhere: damaged ones are refused before anything changes, odd records are
// skipped, object numbers outside the table are ignored, and files without a placeable header
// take their size from their window or their drawing.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/recording_device.h"
#include "platform/wmf_format.h"
#include "platform/wmf_player.h"
#include "platform/wmf_recorder.h"

using namespace platform;

namespace {

// Builds one record: its size, the function number and the parameters. The size counts 16-bit
// words and includes itself (two words) and the function (one), so a record with four parameters
// says 7 and takes 14 bytes.
std::string Record(std::uint16_t function, std::initializer_list<std::uint16_t> params) {
  std::string r;
  wmf::PutLong(r, static_cast<std::uint32_t>(3 + params.size()));
  wmf::PutWord(r, function);
  for (std::uint16_t w : params) wmf::PutWord(r, w);
  return r;
}

// The nine-word header: type 1, its own size, version, file size, room for 4 objects, largest
// record and an unused word. File size and largest record are zero unless given, so the reader has
// to manage without them.
std::string Header(std::uint32_t words = 0) {
  std::string h;
  for (std::uint16_t w : {1, 9, 0x0300}) wmf::PutWord(h, w);
  wmf::PutLong(h, words);
  wmf::PutWord(h, 4);
  wmf::PutLong(h, 0);
  wmf::PutWord(h, 0);
  return h;
}

const std::string kEof = Record(wmf::Eof, {});
// Parameters are stored last to first: bottom 40, right 30, top 20, left 10, which plays back as
// "Rectangle 10,20 30,40".
const std::string kRect = Record(wmf::Rectangle, {40, 30, 20, 10});

}  // namespace

TEST(WmfPlayer, RefusesBytesThatAreNoMetafile) {
  std::string sizeTwo = kRect;
  // The size is little-endian, so this byte turns 7 words into 2, less than the three every record
  // needs. A reader stepping by such sizes could lose its place or stand still.
  sizeTwo[0] = 2;
  std::string pastEnd = kRect;
  // 100 words are 200 bytes, while only 20 remain from the start of this record.
  pastEnd[0] = 100;
  std::string huge = kRect;
  // The top byte makes the size 0x7F000007 words. In bytes that is 0xFE00000E, beyond a signed
  // 32-bit number, so a careless bounds check could pass it.
  huge[3] = '\x7F';
  const std::string placeable = wmf::PlaceableHeader(0, 0, 10, 10);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"placeable header only", placeable},
      {"cut placeable header", placeable.substr(0, 12)},
      {"cut metafile header", placeable + Header().substr(0, 10)},
      {"wrong header size", placeable + std::string("\x01\x00\x08\x00", 4) + Header().substr(4)},
      {"wrong type", placeable + std::string("\x07\x00", 2) + Header().substr(2)},
      {"record shorter than its head", placeable + Header() + sizeTwo + kEof},
      {"record past the end", placeable + Header() + pastEnd + kEof},
      {"record of four gigabytes", placeable + Header() + huge},
      {"text", "Hello, this is no picture at all."},
  };
  for (const Case& c : cases) {
    WmfRead read = ReadWmf(c.bytes);
    EXPECT_FALSE(read.picture) << c.what;
    EXPECT_FALSE(read.error.empty()) << c.what;
    // The position reported with an error has to lie within the bytes, the end included, even when
    // a size pointed far past it.
    EXPECT_LE(read.position, c.bytes.size()) << c.what;
  }
}

TEST(WmfPlayer, SkipsUnknownAndShortRecordsAndIgnoresObjectsOutsideTheTable) {
  // The polygon claims 50 points and holds one; the text claims 200 bytes and holds none. The
  // failed select and delete use up no slot, so the brush lands in slot 0. Its colour 0x00FF has
  // red in the lowest byte, hence #FF0000 in the log.
  const std::string bytes = wmf::PlaceableHeader(0, 0, 100, 100) + Header() +
                            Record(0x0F43, {1, 2, 3, 4, 5, 6, 7, 8}) +  // a bitmap: not drawn
                            Record(wmf::Polygon, {50, 1, 2}) +          // counts more points than it holds
                            Record(wmf::SelectObject, {9}) +            // nothing created yet
                            Record(wmf::DeleteObject, {65535}) +        //
                            Record(wmf::CreateBrushIndirect, {0, 0x00FF, 0x0000, 0}) +
                            Record(wmf::SelectObject, {0}) + Record(wmf::TextOut, {200}) + kRect +
                            Record(wmf::CreatePenIndirect, {}) +  // too short to be a pen: skipped
                            kEof + Record(wmf::Rectangle, {1, 1, 1, 1});  // after the end: not drawn
  WmfRead read = ReadWmf(bytes);
  ASSERT_TRUE(read.picture) << read.error;
  RecordingDevice dev;
  read.picture->Play(dev);
  EXPECT_EQ(dev.Calls("Polygon").size(), 0u);
  EXPECT_EQ(dev.Calls("TextOut").size(), 0u);
  // Exactly one rectangle: the bad records before it do not stop the playing, and the one behind
  // the end record is not reached.
  EXPECT_EQ(dev.Calls("Rectangle"), std::vector<std::string>{"Rectangle 10,20 30,40"});
  EXPECT_NE(std::find(dev.Log().begin(), dev.Log().end(), "Brush solid #FF0000"), dev.Log().end());
  // The layers drawn next find a fresh device context.
  EXPECT_EQ(dev.Brush().kind, BrushKind::Hollow);
  EXPECT_EQ(dev.Mode(), BackMode::Opaque);
}

TEST(WmfPlayer, ObjectsTakeTheLowestFreeSlot) {
  // Two pens, the first deleted, a brush then takes its slot 0: selecting 0 gives the brush.
  const std::string bytes = wmf::PlaceableHeader(0, 0, 100, 100) + Header() +
                            Record(wmf::CreatePenIndirect, {0, 0, 0, 0x00FF, 0}) +
                            Record(wmf::CreatePenIndirect, {0, 0, 0, 0xFF00, 0}) +
                            Record(wmf::CreatePalette, {0x300, 0}) +  // slot 2, not drawn
                            Record(wmf::DeleteObject, {0}) + Record(wmf::CreateBrushIndirect, {0, 0, 0x00FF, 0}) +
                            Record(wmf::SelectObject, {0}) + Record(wmf::SelectObject, {1}) +
                            Record(wmf::SelectObject, {2}) + kRect + kEof;
  // The words of a colour are stored low first: the brush's 0x00FF stands in the high word and is
  // blue, the second pen's 0xFF00 in the low word and is green. The palette holds a slot like any
  // object, and selecting it must leave pen and brush alone.
  WmfRead read = ReadWmf(bytes);
  ASSERT_TRUE(read.picture);
  RecordingDevice dev;
  read.picture->Play(dev);
  const std::vector<std::string> calls(dev.Log().begin(), dev.Log().end());
  // Gives the place of a line's first appearance in the log, so comparing two places checks the
  // order of the calls.
  auto at = [&](const std::string& line) { return std::find(calls.begin(), calls.end(), line) - calls.begin(); };
  EXPECT_LT(at("Brush solid #0000FF"), at("Pen solid 0 #00FF00"));
  EXPECT_LT(at("Pen solid 0 #00FF00"), at("Rectangle 10,20 30,40"));
}

TEST(WmfPlayer, SizeOfFilesWithoutPlaceableHeader) {
  struct Case {
    const char* what;
    std::string records;
    int width, height;
    const char* rectangle;
  } cases[] = {
      // The window 100..300 x 50..150 is the picture.
      {"window", Record(wmf::SetWindowOrg, {50, 100}) + Record(wmf::SetWindowExt, {100, 200}) +
                     Record(wmf::Rectangle, {150, 300, 50, 100}),
       200, 100, "Rectangle 0,0 200,100"},
      {"drawing only", kRect, 31, 41, "Rectangle 10,20 30,40"},
  };
  for (const Case& c : cases) {
    // For the window, y comes before x: origin (100,50), extent 200 by 100. Subtracting the origin
    // moves the rectangle 100,50 300,150 to 0,0 200,100. With only a drawing, the size runs from
    // zero through the largest coordinates, so right 30 and bottom 40 give 31 by 41 and nothing is
    // moved.
    WmfRead read = ReadWmf(Header() + c.records + kEof);
    ASSERT_TRUE(read.picture) << c.what << read.error;
    EXPECT_FALSE(read.picture->Placeable());
    EXPECT_EQ(read.picture->Width(), c.width) << c.what;
    EXPECT_EQ(read.picture->Height(), c.height) << c.what;
    RecordingDevice dev;
    read.picture->Play(dev);
    EXPECT_EQ(dev.Calls("Rectangle"), std::vector<std::string>{c.rectangle}) << c.what;
  }
}

// The placeable box is signed: clip art reaching left of or above 0 shows whole, moved to 0;
// a box right of and below 0 keeps its margin. A missing Eof ends at the bytes.
TEST(WmfPlayer, PlaceableBoxIsSignedAndAMissingEofEndsAtTheBytes) {
  struct Case {
    std::int16_t left, top, right, bottom;
    int width, height;
    const char* rectangle;  // the record's rectangle (10,20)-(30,40) as played
  };
  const Case cases[] = {
      {0, 0, 640, 400, 640, 400, "Rectangle 10,20 30,40"},
      {-320, -200, 320, 200, 640, 400, "Rectangle 330,220 350,240"},
      {-100, -50, 40, 45, 140, 95, "Rectangle 110,70 130,90"},
      {-1000, -500, -5, -1, 995, 499, "Rectangle 1010,520 1030,540"},
      {5, 5, 100, 500, 100, 500, "Rectangle 10,20 30,40"},
      {0, 0, -1, 500, 1, 500, "Rectangle 11,20 31,40"},
  };
  for (const Case& c : cases) {
    WmfRead read = ReadWmf(wmf::PlaceableHeader(c.left, c.top, c.right, c.bottom) + Header() + kRect);
    ASSERT_TRUE(read.picture) << c.left;
    EXPECT_EQ(read.picture->Width(), c.width) << c.left;
    EXPECT_EQ(read.picture->Height(), c.height) << c.left;
    RecordingDevice dev;
    read.picture->Play(dev);
    EXPECT_EQ(dev.Calls("Rectangle"), std::vector<std::string>{c.rectangle}) << c.left;
  }
}

TEST(WmfPlayer, PolyPolygonFillsOnceAndOutlinesEachRing) {
  // Two squares, the inner one a hole: one fill without pen, then both outlines unfilled.
  const std::string bytes = wmf::PlaceableHeader(0, 0, 100, 100) + Header() +
                            Record(wmf::PolyPolygon, {2, 4, 4, 0, 0, 10, 0, 10, 10, 0, 10, 2, 2, 4, 2, 4, 4, 2, 4}) +
                            kEof;
  WmfRead read = ReadWmf(bytes);
  ASSERT_TRUE(read.picture);
  RecordingDevice dev;
  read.picture->Play(dev);
  // The fill is one polygon of ten points, each ring closed back to its first, so the inner square
  // can stay a hole. The outlines are drawn ring by ring, since a pen on the joined polygon would
  // also draw the line leading from one ring to the other.
  EXPECT_EQ(dev.Calls("Polygon"), (std::vector<std::string>{
                                      "Polygon (0,0) (10,0) (10,10) (0,10) (0,0) (2,2) (4,2) (4,4) (2,4) (2,2)",
                                      "Polygon (0,0) (10,0) (10,10) (0,10)", "Polygon (2,2) (4,2) (4,4) (2,4)"}));
}

TEST(WmfPlayer, ABottomAlignedTextAtTheEdgeStaysInRange) {
  // A one-unit window stretched to a page: the text's point lies far outside and is held at
  // the edge of the range; moving it up by a tall font's height must not leave the range.
  std::string font = Record(wmf::CreateFontIndirect, {4096, 0, 0, 0, 400, 0, 0, 0, 0, 'A', 0});
  const std::string records = Record(wmf::SetWindowExt, {1, 1}) + Record(wmf::SetTextAlign, {0x08}) + font +
                              Record(wmf::SelectObject, {0}) + Record(wmf::TextOut, {1, 'x', 0x8000, 0}) + kEof;
  WmfRead read = ReadWmf(Header() + records);
  ASSERT_TRUE(read.picture) << read.error;
  RecordingDevice dev;
  read.picture->Play(dev, 0, 0, 3000, 3000);
  const std::vector<std::string> texts = dev.Calls("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  int x = 0, y = 0;
  ASSERT_EQ(std::sscanf(texts[0].c_str(), "TextOut %d,%d", &x, &y), 2) << texts[0];
  EXPECT_GE(y, -(1 << 20)) << texts[0];
}
