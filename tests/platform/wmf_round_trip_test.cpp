// Metafiles recorded by the recorder and played back by the player: every drawing call
// arrives with the state it was drawn in; the header bytes are those a reader expects.
#include <gtest/gtest.h>

#include "platform/null_device.h"
#include "platform/recording_device.h"
#include "platform/text_codec.h"
#include "platform/wmf_format.h"
#include "platform/wmf_player.h"
#include "platform/wmf_recorder.h"

using namespace platform;

namespace {

// Logs each drawing call with the whole state it is drawn in.
class StateLog : public NullDevice {
 public:
  // The setters only store state and log nothing, so a selection shows up solely through the
  // drawing calls after it. A recording may therefore set the same state in a different order or
  // more than once and still give an equal log.
  void SelectPen(const PenSpec& p) override { pen_ = p; }
  void SelectBrush(const BrushSpec& b) override { brush_ = b; }
  void SelectFont(const FontSpec& f) override { font_ = f; }
  void SetBackMode(BackMode m) override { mode_ = m; }
  void SetBackColour(Rgb c) override { back_ = c; }
  void SetTextColour(Rgb c) override { text_ = c; }
  void SetTextAlign(TextAlign a) override { align_ = a; }
  void SetFillMode(FillMode f) override { fill_ = f; }
  void SetRasterOp(RasterOp o) override { op_ = o; }
  void MoveTo(std::int32_t x, std::int32_t y) override { Log("MoveTo", {{x, y}}, false); }
  void LineTo(std::int32_t x, std::int32_t y) override { Log("LineTo", {{x, y}}, false); }
  void Polygon(const DevicePoint* p, int n) override { Log("Polygon", {p, p + n}, true); }
  void Polyline(const DevicePoint* p, int n) override { Log("Polyline", {p, p + n}, false); }
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Log("Ellipse", {{l, t}, {r, b}}, true); }
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Log("Rectangle", {{l, t}, {r, b}}, true); }
  // Text bypasses Log because its line names the font and text colour instead of pen and brush.
  // The bytes arrive in Shift-JIS and are turned into UTF-8 so that a failed comparison can be
  // read.
  void TextOut(std::int32_t x, std::int32_t y, const std::string& s) override {
    lines.push_back("Text " + std::to_string(x) + "," + std::to_string(y) + " " + SjisToUtf8(s) + " font " +
                    RecordingDevice::Describe(font_) + " colour " + HexColour(text_) + Common());
  }
  std::vector<std::string> lines;

 private:
  std::string Common() const {
    return std::string(" back ") + (mode_ == BackMode::Opaque ? "opaque " : "transparent ") + HexColour(back_) +
           (align_ == TextAlign::CenterTop ? " centre" : " left") + (fill_ == FillMode::Winding ? " winding" : " alternate") +
           (op_ == RasterOp::NotXor ? " notxor" : " copy");
  }
  // Outlines and lines pass filled as false, which keeps the brush out of their entries: a brush
  // that differs during a Polyline is not a difference. Shapes with an inside name both pen and
  // brush.
  void Log(const char* what, std::vector<DevicePoint> pts, bool filled) {
    std::string s = what;
    for (const DevicePoint& p : pts) s += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    s += " pen " + RecordingDevice::Describe(pen_);
    if (filled) s += " brush " + RecordingDevice::Describe(brush_);
    lines.push_back(s + Common());
  }
  PenSpec pen_;
  BrushSpec brush_;
  FontSpec font_;
  // These starting values are what a call logs before its setter has run. Both logs in a
  // comparison begin from them, so a state that the playback never sets must agree with these
  // defaults.
  BackMode mode_ = BackMode::Opaque;
  Rgb back_ = 0xFFFFFF, text_ = 0;
  TextAlign align_ = TextAlign::LeftTop;
  FillMode fill_ = FillMode::Alternate;
  RasterOp op_ = RasterOp::Copy;
};

// Every kind of call the map makes, in one drawing.
void DrawSample(Device& d) {
  const DevicePoint tri[3] = {{10, 10}, {60, 12}, {30, 50}};
  BrushSpec hatch{BrushKind::Hatch, 0xFF0000, HatchStyle::DiagCross};
  BrushSpec tile{BrushKind::Pattern, 0x0000BF};
  tile.rows = {0x18, 0x30, 0x70, 0xD8, 0x8D, 0x07, 0x06, 0x0C};
  tile.clearColour = 0xFFFFFF;
  d.SetBackMode(BackMode::Transparent);
  d.SetFillMode(FillMode::Winding);
  d.SelectPen(PenSpec{PenStyle::Dot, 0, 0x102030});
  d.SelectBrush(hatch);
  d.Polygon(tri, 3);
  d.SelectBrush(tile);
  // The mode and colour change between two filled shapes: the first polygon must log transparent
  // on FFFFFF, this rectangle opaque on 00FF00. Moving these lines above the polygon would lose
  // that check.
  d.SetBackMode(BackMode::Opaque);
  d.SetBackColour(0x00FF00);
  d.Rectangle(5, 6, 70, 80);
  d.SelectPen(PenSpec{PenStyle::Solid, 3, 0x000000});
  d.SelectBrush(BrushSpec{BrushKind::Solid, 0xFFFF00});
  // The left edge is negative, so the sign has to survive the 16-bit field of the record.
  d.Ellipse(-5, 0, 20, 25);
  d.SelectBrush(BrushSpec{});
  d.Ellipse(1, 2, 3, 4);
  d.Polyline(tri, 3);
  d.MoveTo(100, 100);
  d.LineTo(120, 90);
  d.SelectBrush(hatch);  // reused from the table
  d.Polygon(tri, 3);
  d.SelectFont(FontSpec{Utf8ToSjis("ＭＳ 明朝"), -16, 700, true});
  d.SetTextColour(0x0000FF);
  d.SetTextAlign(TextAlign::CenterTop);
  d.TextOut(40, 60, Utf8ToSjis("東京都 abc"));
  d.SetRasterOp(RasterOp::NotXor);
  d.SetTextAlign(TextAlign::LeftTop);
  d.TextOut(1, 2, "x");
}

// Puts the placeable header, with a box from (0, 0) to (w, h), before the recorder's bytes, which
// start at the plain metafile header.
std::string Placeable(const std::string& records, std::int16_t w = 200, std::int16_t h = 100) {
  return wmf::PlaceableHeader(0, 0, w, h) + records;
}

}  // namespace

TEST(WmfRoundTrip, EveryCallPlaysBackWithItsState) {
  StateLog direct;
  DrawSample(direct);
  WmfRecorder recorder;
  DrawSample(recorder);
  WmfRead read = ReadWmf(Placeable(recorder.Finish()));
  ASSERT_TRUE(read.picture) << read.error;
  StateLog played;
  // Played without a target rectangle, the picture keeps its recorded coordinates, so this log can
  // be compared directly with the one drawn without a file.
  read.picture->Play(played);
  EXPECT_EQ(played.lines, direct.lines);
  // The recorder measures no text: an extent asked of it is zero wide even for a non-empty string.
  EXPECT_EQ(recorder.GetTextExtent("abc").width, 0);
}

TEST(WmfRoundTrip, StretchedPlayScalesCoordinatesPensAndFonts) {
  WmfRecorder recorder;
  recorder.SelectPen(PenSpec{PenStyle::Solid, 2, 0});
  recorder.Rectangle(10, 20, 100, 50);
  recorder.SelectFont(FontSpec{"A", -10});
  recorder.TextOut(0, 0, "A");
  WmfRead read = ReadWmf(Placeable(recorder.Finish(), 200, 100));
  ASSERT_TRUE(read.picture);
  RecordingDevice dev;
  // The target is given by its edges: 500 - 100 = 400 across a box 200 wide gives the factor 2,
  // and 250 - 50 = 200 over 100 gives the same. The corner (10, 20) lands on 100 + 2 * 10 = 120
  // and 50 + 2 * 20 = 90.
  read.picture->Play(dev, 100, 50, 500, 250);  // twice as large, moved by (100, 50)
  EXPECT_EQ(dev.Calls("Rectangle"), std::vector<std::string>{"Rectangle 120,90 300,150"});
  EXPECT_NE(std::find(dev.Log().begin(), dev.Log().end(), "Pen solid 4 #000000"), dev.Log().end());
  // The font height is scaled but keeps its minus sign, from -10 to -20.
  EXPECT_NE(std::find(dev.Log().begin(), dev.Log().end(), "Font A -20"), dev.Log().end());
}

TEST(WmfHeader, PlaceableHeaderHasKeyUnitsAndChecksum) {
  const std::string h = wmf::PlaceableHeader(0, 0, 640, 400);
  // Words are stored low byte first: 0x80, 0x02 is 640 and 0x90, 0x01 is 400. The last two zeros
  // only fill the array, since the comparison stops after 20 bytes.
  const unsigned char expected[22] = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0x80, 0x02,
                                      0x90, 0x01, 0x40, 0x02, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(h.size(), 22u);
  std::uint16_t sum = 0;
  // The checksum is the exclusive or of the ten words before it, bytes 0 to 19, and sits at byte
  // 20.
  for (int i = 0; i < 10; ++i) sum ^= wmf::GetWord(reinterpret_cast<const unsigned char*>(h.data()) + 2 * i);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(static_cast<unsigned char>(h[i]), expected[i]) << i;
  EXPECT_EQ(wmf::GetWord(reinterpret_cast<const unsigned char*>(h.data()) + 20), sum);
}

TEST(WmfHeader, MetafileHeaderCountsWordsObjectsAndLargestRecord) {
  WmfRecorder recorder;
  DrawSample(recorder);
  const std::string m = recorder.Finish();
  const auto* p = reinterpret_cast<const unsigned char*>(m.data());
  EXPECT_EQ(wmf::GetWord(p), 1);
  EXPECT_EQ(wmf::GetWord(p + 2), 9);
  EXPECT_EQ(wmf::GetWord(p + 4), 0x0300);
  EXPECT_EQ(wmf::GetLong(p + 6) * 2, m.size());
  // Words of each record, the largest, and the closing record.
  std::uint32_t largest = 0, words = 0;
  // The records begin after the header's 9 words, 18 bytes. Each starts with its own length in
  // words, then its function number, so stepping by the length lands exactly on the end only if
  // every length is right.
  std::size_t at = 18;
  std::uint16_t function = 1;
  while (at < m.size()) {
    words = wmf::GetLong(p + at);
    function = wmf::GetWord(p + at + 4);
    largest = std::max(largest, words);
    at += 2 * words;
  }
  EXPECT_EQ(at, m.size());
  EXPECT_EQ(function, wmf::Eof);
  // After the loop these variables hold the last record: two words of length and one of function,
  // with no parameters.
  EXPECT_EQ(words, 3u);
  EXPECT_EQ(wmf::GetLong(p + 12), largest);
  EXPECT_GE(wmf::GetWord(p + 10), 5);  // pens, brushes and the font all live
}

TEST(WmfHeader, OnlyTheClipboardPictureRecordsItsMapping) {
  for (bool window : {false, true}) {
    WmfRecorder recorder;
    if (window) recorder.RecordWindow(640, 400);
    DrawSample(recorder);
    const std::string m = recorder.Finish();
    const auto* p = reinterpret_cast<const unsigned char*>(m.data());
    std::vector<std::uint16_t> mapping;
    for (std::size_t at = 18; at < m.size(); at += 2 * wmf::GetLong(p + at)) {
      const std::uint16_t f = wmf::GetWord(p + at + 4);
      if (f == wmf::SetMapMode || f == wmf::SetWindowExt || f == wmf::SetWindowOrg) mapping.push_back(f);
    }
    const std::vector<std::uint16_t> expected =
        window ? std::vector<std::uint16_t>{wmf::SetMapMode, wmf::SetWindowExt, wmf::SetWindowOrg}
               : std::vector<std::uint16_t>{};
    EXPECT_EQ(mapping, expected);
    if (window) {
      // Parameters start 6 bytes into a record, after length and function. The first record has
      // one parameter and takes 8 bytes, so the second starts at 18 + 8 = 26; these offsets also
      // require the mapping to come before any drawing.
      EXPECT_EQ(wmf::GetWord(p + 18 + 6), wmf::MmAnisotropic);
      EXPECT_EQ(wmf::GetWord(p + 26 + 6), 400);  // extent: y, then x
      EXPECT_EQ(wmf::GetWord(p + 26 + 8), 640);
    }
  }
}

// The format holds 16-bit coordinates and at most 32767 points a record.
TEST(WmfRecorder, LongOutlinesAndFarPointsFitTheFormat) {
  std::vector<DevicePoint> many;
  // No two points are equal, so a coordinate pair tells which index it came from: 32766 gives
  // (766, 32).
  for (int i = 0; i < 70000; ++i) many.push_back({i % 1000, i / 1000});
  WmfRecorder recorder;
  recorder.Polyline(many.data(), static_cast<int>(many.size()));
  recorder.Polygon(many.data(), static_cast<int>(many.size()));
  // Each coordinate is held to the 16-bit range, which turns both far points into (32767, -32768),
  // and the repeat is dropped.
  const DevicePoint far[3] = {{40000, -40000}, {40000, -40000}, {5, 6}};  // the first two fall together
  recorder.Polygon(far, 3);
  WmfRead read = ReadWmf(Placeable(recorder.Finish()));
  ASSERT_TRUE(read.picture);
  RecordingDevice dev;
  read.picture->Play(dev);
  std::vector<std::string> lines = dev.Calls("Polyline");
  // The counts add up to 70002 because the two joining points are each written twice.
  ASSERT_EQ(lines.size(), 3u);  // 32767 + 32767 + 4468 points, each record starting where the last ended
  std::vector<std::string> polygons = dev.Calls("Polygon");
  ASSERT_EQ(polygons.size(), 2u);
  // A polygon is thinned, not split, since pieces would enclose other areas. Every second point
  // would still leave 35000, over the limit; every third leaves 23334. Each point prints one
  // bracket, so counting them counts points.
  EXPECT_EQ(std::count(polygons[0].begin(), polygons[0].end(), '('), 23334);  // every third point
  EXPECT_EQ(polygons[1], "Polygon (32767,-32768) (5,6)");
  EXPECT_EQ(lines[1].substr(0, lines[1].find(')') + 1), "Polyline (766,32)");  // point 32766
}
