/*
 * Draws nothing: each drawing or selecting call is turned into a line of text and appended to log_
 * in call order. The Describe overloads word the pens, brushes and fonts, and Calls picks lines by
 * how they begin, so a change of wording here changes what callers find. Several settings are also
 * kept in members, and GetTextExtent measures with the font selected last.
 */
#include "platform/recording_device.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text_codec.h"

namespace platform {
namespace {

std::string Pair(std::int32_t x, std::int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

// Each point brings its own leading space, as in "Polygon (0,0) (10,0) (10,5)". With a count of 0
// the line is the bare word.
std::string Points(const DevicePoint* points, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += " (" + Pair(points[i].x, points[i].y) + ")";
  return s;
}

const char* HatchName(HatchStyle h) {
  switch (h) {
    case HatchStyle::Horizontal: return "horizontal";
    case HatchStyle::Vertical: return "vertical";
    case HatchStyle::FDiagonal: return "fdiagonal";
    case HatchStyle::BDiagonal: return "bdiagonal";
    case HatchStyle::Cross: return "cross";
    case HatchStyle::DiagCross: return "diagcross";
  }
  return "?";
}

}  // namespace

std::string RecordingDevice::Describe(const PenSpec& pen) {
  // Any style other than Solid and Dot is written as "null".
  const char* style = pen.style == PenStyle::Solid ? "solid" : pen.style == PenStyle::Dot ? "dot" : "null";
  return std::string(style) + " " + std::to_string(pen.width) + " " + HexColour(pen.colour);
}

std::string RecordingDevice::Describe(const BrushSpec& brush) {
  switch (brush.kind) {
    case BrushKind::Solid: return "solid " + HexColour(brush.colour);
    case BrushKind::Hatch: return std::string("hatch ") + HatchName(brush.hatch) + " " + HexColour(brush.colour);
    case BrushKind::Pattern: {
      std::string s = "pattern " + HexColour(brush.colour) + "/" + HexColour(brush.clearColour);
      // Room for a space, two hex digits and the terminating zero; the cast to unsigned keeps each
      // row within two digits.
      char buffer[4];
      for (std::uint8_t row : brush.rows) {
        std::snprintf(buffer, sizeof buffer, " %02X", static_cast<unsigned>(row));
        s += buffer;
      }
      return s;
    }
    case BrushKind::Hollow: return "hollow";
  }
  return "?";
}

std::string RecordingDevice::Describe(const FontSpec& font) {
  std::string s = SjisToUtf8(font.face) + " " + std::to_string(font.height);
  // Weights from 600 up are written as bold, so 700 is marked and 400 is not.
  if (font.weight >= 600) s += " bold";
  if (font.italic) s += " italic";
  return s;
}

// Compares leading characters, not whole words: "Poly" returns both Polygon and Polyline lines,
// and an empty prefix returns the whole log. The lines are copies in the order they were logged.
std::vector<std::string> RecordingDevice::Calls(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& line : log_)
    if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
  return out;
}

// Logged even when the pen equals the current one, so repeated selections stay visible in the log.
void RecordingDevice::SelectPen(const PenSpec& pen) {
  pen_ = pen;
  log_.push_back("Pen " + Describe(pen));
}
void RecordingDevice::SelectBrush(const BrushSpec& brush) {
  brush_ = brush;
  log_.push_back("Brush " + Describe(brush));
}
void RecordingDevice::SelectFont(const FontSpec& font) {
  // Kept for GetTextExtent, which takes the text height from it.
  font_ = font;
  log_.push_back("Font " + Describe(font));
}
void RecordingDevice::SetBackMode(BackMode mode) {
  mode_ = mode;
  log_.push_back(mode == BackMode::Opaque ? "BackMode opaque" : "BackMode transparent");
}
// The two colours are only logged; no member holds them.
void RecordingDevice::SetBackColour(Rgb colour) { log_.push_back("BackColour " + HexColour(colour)); }
void RecordingDevice::SetTextColour(Rgb colour) { log_.push_back("TextColour " + HexColour(colour)); }
void RecordingDevice::SetTextAlign(TextAlign align) {
  align_ = align;
  log_.push_back(align == TextAlign::CenterTop ? "Align center-top" : "Align left-top");
}
void RecordingDevice::SetFillMode(FillMode mode) {
  log_.push_back(mode == FillMode::Winding ? "FillMode winding" : "FillMode alternate");
}
void RecordingDevice::SetRasterOp(RasterOp op) {
  op_ = op;
  log_.push_back(op == RasterOp::NotXor ? "RasterOp notxor" : "RasterOp copy");
}
void RecordingDevice::MoveTo(std::int32_t x, std::int32_t y) { log_.push_back("MoveTo " + Pair(x, y)); }
// No current position is tracked, so the line holds the end point alone; the start is found in the
// preceding MoveTo or LineTo.
void RecordingDevice::LineTo(std::int32_t x, std::int32_t y) { log_.push_back("LineTo " + Pair(x, y)); }
void RecordingDevice::Polygon(const DevicePoint* points, int count) {
  log_.push_back("Polygon" + Points(points, count));
}
void RecordingDevice::Polyline(const DevicePoint* points, int count) {
  log_.push_back("Polyline" + Points(points, count));
}
void RecordingDevice::Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  log_.push_back("Ellipse " + Pair(l, t) + " " + Pair(r, b));
}
void RecordingDevice::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  log_.push_back("Rectangle " + Pair(l, t) + " " + Pair(r, b));
}
// The position is logged as passed in, without applying the alignment; the text is converted so
// that the log is UTF-8 throughout.
void RecordingDevice::TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) {
  log_.push_back("TextOut " + Pair(x, y) + " " + SjisToUtf8(sjis));
}
TextSize RecordingDevice::GetTextExtent(const std::string& sjis) {
  // Every byte has the same width, so a two-byte character counts double: with charWidth_ 8, two
  // kanji are 4 bytes and 32 wide. A font height of -16 gives 16, and a charWidth_ of 0 makes both
  // sizes 0.
  return {static_cast<std::int32_t>(sjis.size()) * charWidth_, charWidth_ == 0 ? 0 : std::abs(font_.height)};
}

}  // namespace platform
