#pragma once
// A device that writes an SVG picture. The toolkit's own SVG output drops texture brushes, so
// hatches and pattern tiles are written here as <pattern> elements aligned to the origin, each
// distinct one once, and texts as <text> measured as the painter device measures them. Shapes
// of one look that do not overlap share one <path> element (an area's islands, the free lines
// of a map), which keeps the file small. One-pixel outlines lie on the pixels an image device
// lights for them. NOT-XOR has no SVG form: such drawing is written as plain drawing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"

namespace platform {

class SvgTextMetrics;

class SvgDevice : public Device {
 public:
  SvgDevice();
  // Room for a document of about this many bytes, taken at once instead of growing (and
  // copying) a large map's megabytes step by step; memory that stays unwritten costs nothing.
  void Reserve(std::size_t bytes);
  ~SvgDevice() override;

  void SelectPen(const PenSpec& pen) override;
  void SelectBrush(const BrushSpec& brush) override;
  void SelectFont(const FontSpec& font) override;
  void SetBackMode(BackMode mode) override;
  void SetBackColour(Rgb colour) override;
  void SetTextColour(Rgb colour) override;
  void SetTextAlign(TextAlign align) override;
  void SetFillMode(FillMode mode) override;
  void SetRasterOp(RasterOp op) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polygon(const DevicePoint* points, int count) override;
  void Polyline(const DevicePoint* points, int count) override;
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) override;
  // With the metrics of the font the painter device would draw with (needs the application
  // object, as every toolkit font does).
  TextSize GetTextExtent(const std::string& sjis) override;

  // The whole document, width x height pixels, on a white background when `white` is set.
  // It takes the drawing with it: call it once, after the last drawing call.
  std::string Finish(std::int32_t width, std::int32_t height, bool white = true);
  // The same document with a physical size: width and height in millimetres, `millimetres`
  // for each unit of the picture.
  std::string Finish(std::int32_t width, std::int32_t height, bool white, double millimetres);

  // Hatches and tiles repeat every 8 x `scale` units, their cells `scale` units wide, as a
  // picture drawn at that scale needs. Call it before drawing.
  void SetPatternScale(double scale);

 private:
  struct Box {
    std::int64_t left, top, right, bottom;
    bool Meets(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
  };
  // The <path> being written: its outlines go straight into the body from `data` on, and
  // `look` (its fill and stroke) follows when it ends; each of `overlays` is a further element
  // over the same outlines (the thin outline over the fill, the dots over their painted gaps).
  struct OpenPath {
    bool open = false;
    std::size_t data = 0;
    std::string look;
    std::vector<std::string> overlays;
    std::vector<Box> filled;  // boxes of the filled outlines, which must not overlap
  };

  void FlushRun();
  void AddOutline(const DevicePoint* points, int count, bool closed, bool filled, const std::string& look,
                  const std::vector<std::string>& overlays);
  // The looks of an outline's stroke: the painted gaps of a dotted line first, then the line.
  std::vector<std::string> StrokeLooks() const;
  void FlushPath();
  void Write(const std::string& element);
  std::string Fill();
  std::string Stroke() const;
  // A dotted cosmetic pen on an opaque background: its gaps are painted too.
  bool DottedOverGaps() const;
  // A one-pixel line, drawn on the pixels right of and below its whole coordinates.
  bool ThinStroke() const;
  SvgTextMetrics& Text();

  PenSpec pen_;
  BrushSpec brush_;
  FontSpec font_;
  BackMode mode_ = BackMode::Opaque;
  Rgb back_ = 0xFFFFFF;
  Rgb text_ = 0x000000;
  TextAlign align_ = TextAlign::LeftTop;
  FillMode fill_ = FillMode::Alternate;
  DevicePoint current_;
  std::vector<DevicePoint> run_;
  OpenPath path_;
  std::vector<char> outline_;  // one outline's path data as it is written
  std::string body_;
  std::string defs_;
  std::map<std::string, std::string> patterns_;  // pattern content -> id
  struct CachedFill {
    BrushSpec brush;
    BackMode mode;
    Rgb back;
    std::string fill;
  };
  std::vector<CachedFill> fills_;
  double patternScale_ = 1.0;
  std::int64_t shapes_ = 0;  // outlines written for more than one look  // the fill attribute of each hatch and tile look made so far
  std::unique_ptr<SvgTextMetrics> metrics_;
};

}  // namespace platform
