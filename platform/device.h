#pragma once
// The drawing interface every map layer talks to. It keeps the meanings of the drawing calls
// the map maker was designed around: cosmetic width-0 pens, one-on-one-off dots, hatches that
// honour the background mode, text placed by the top of its cell, NOT-XOR rubber bands and
// winding fill. Pens, brushes and fonts are plain descriptions; a device turns them into its
// own objects (and may cache them). Texts are Shift-JIS bytes.
#include <array>
#include <cstdint>
#include <string>

namespace platform {

using Rgb = std::uint32_t;  // 0xRRGGBB

struct DevicePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct TextSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

enum class PenStyle : std::uint8_t { Solid, Dot, Null };

struct PenSpec {
  PenStyle style = PenStyle::Solid;
  std::int32_t width = 0;  // 0: one device pixel whatever the scale
  Rgb colour = 0;
  bool operator==(const PenSpec& o) const { return style == o.style && width == o.width && colour == o.colour; }
  bool operator!=(const PenSpec& o) const { return !(*this == o); }
};

enum class BrushKind : std::uint8_t { Solid, Hatch, Pattern, Hollow };
enum class HatchStyle : std::uint8_t { Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

// A pattern is an 8 x 8 tile: row 0 on top, bit 7 the leftmost pixel; set bits take `colour`,
// clear bits `clearColour`. Hatches draw `colour` on their lines; their gaps are left alone on
// a transparent background and painted in the background colour on an opaque one.
struct BrushSpec {
  BrushKind kind = BrushKind::Hollow;
  Rgb colour = 0;
  HatchStyle hatch = HatchStyle::Horizontal;
  std::array<std::uint8_t, 8> rows{};
  Rgb clearColour = 0xFFFFFF;
  bool operator==(const BrushSpec& o) const {
    return kind == o.kind && colour == o.colour && hatch == o.hatch && rows == o.rows && clearColour == o.clearColour;
  }
  bool operator!=(const BrushSpec& o) const { return !(*this == o); }
};

// "#RRGGBB", as logs and SVG write a colour.
std::string HexColour(Rgb colour);

// The 8 x 8 bits of a hatch, in the layout of a pattern tile.
std::array<std::uint8_t, 8> HatchRows(HatchStyle hatch);

// Height in device pixels: negative gives the character (em) height, positive the cell height.
struct FontSpec {
  std::string face;  // Shift-JIS
  std::int32_t height = 0;
  std::int32_t weight = 0;  // 0 or 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t pitchAndFamily = 0;  // as the font record has it, for metafiles; drawing ignores it
  bool operator==(const FontSpec& o) const {
    return face == o.face && height == o.height && weight == o.weight && italic == o.italic &&
           underline == o.underline && strikeOut == o.strikeOut && pitchAndFamily == o.pitchAndFamily;
  }
  bool operator!=(const FontSpec& o) const { return !(*this == o); }
};

enum class BackMode : std::uint8_t { Transparent = 1, Opaque = 2 };
enum class TextAlign : std::uint8_t { LeftTop, CenterTop };
enum class FillMode : std::uint8_t { Alternate, Winding };
enum class RasterOp : std::uint8_t { Copy, NotXor };

// State starts as a fresh device context: black cosmetic pen, hollow brush, opaque white
// background, black text, left/top alignment, alternate fill, copy.
class Device {
 public:
  virtual ~Device() = default;

  virtual void SelectPen(const PenSpec& pen) = 0;
  virtual void SelectBrush(const BrushSpec& brush) = 0;
  virtual void SelectFont(const FontSpec& font) = 0;
  virtual void SetBackMode(BackMode mode) = 0;
  virtual void SetBackColour(Rgb colour) = 0;
  virtual void SetTextColour(Rgb colour) = 0;
  virtual void SetTextAlign(TextAlign align) = 0;
  virtual void SetFillMode(FillMode mode) = 0;
  virtual void SetRasterOp(RasterOp op) = 0;

  // LineTo draws from the current position up to, but not including, the end point.
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
  // Filled with the brush and outlined with the pen; a polygon is closed implicitly.
  virtual void Polygon(const DevicePoint* points, int count) = 0;
  virtual void Polyline(const DevicePoint* points, int count) = 0;
  // Boxes are given as left, top, right, bottom; right and bottom lie just outside.
  virtual void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) = 0;
  virtual void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) = 0;
  virtual void TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) = 0;
  // Width and cell height of the text in the selected font; a device that cannot measure
  // (a metafile) answers 0.
  virtual TextSize GetTextExtent(const std::string& sjis) = 0;
};

}  // namespace platform
