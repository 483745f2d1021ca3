#pragma once
// A device that writes an SVG picture. The toolkit's own SVG output drops texture brushes, so
// hatches and pattern tiles are written here as <pattern> elements aligned to the origin, and
// texts as <text>. NOT-XOR has no SVG form: such drawing is written as plain drawing.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/device.h"

namespace platform {

class SvgDevice : public Device {
 public:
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
  // Without fonts at hand a text is measured as the map maker lays texts out: a double-byte
  // character as wide as the font is high, a single-byte one half as wide.
  TextSize GetTextExtent(const std::string& sjis) override;

  // The whole document, width x height pixels, on a white background when `white` is set.
  std::string Finish(std::int32_t width, std::int32_t height, bool white = true);

 private:
  void FlushRun();
  std::string Fill();
  std::string Stroke() const;
  // A dotted cosmetic pen on an opaque background: its gaps are painted too.
  bool DottedOverGaps() const;
  void Points(std::string& out, const DevicePoint* points, int count) const;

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
  std::string body_;
  std::string defs_;
  std::map<std::tuple<std::uint8_t, Rgb, std::uint8_t, std::uint64_t, Rgb, Rgb>, std::string> patterns_;
};

}  // namespace platform
