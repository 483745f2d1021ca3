#pragma once
// A device that draws nothing and logs every call as one readable line, so a test can check
// what a drawing routine sent and in which order.
#include <string>
#include <vector>

#include "platform/device.h"

namespace platform {

class RecordingDevice : public Device {
 public:
  // Text is measured as `charWidth` per byte (and the font's |height| as cell height) so
  // layouts that depend on measuring stay predictable; 0 measures like a metafile.
  explicit RecordingDevice(int charWidth = 8) : charWidth_(charWidth) {}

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
  TextSize GetTextExtent(const std::string& sjis) override;

  // One line per call, e.g. "Polygon (1,2) (3,4) (5,6)", "TextOut 10,20 東京" (UTF-8).
  const std::vector<std::string>& Log() const { return log_; }
  // The lines that begin with `prefix`.
  std::vector<std::string> Calls(const std::string& prefix) const;
  void Clear() { log_.clear(); }

  // The state as last set, for tests that check what a routine leaves behind.
  const PenSpec& Pen() const { return pen_; }
  const BrushSpec& Brush() const { return brush_; }
  const FontSpec& Font() const { return font_; }
  BackMode Mode() const { return mode_; }
  TextAlign Align() const { return align_; }

  static std::string Describe(const PenSpec& pen);
  static std::string Describe(const BrushSpec& brush);
  static std::string Describe(const FontSpec& font);

 private:
  int charWidth_;
  std::vector<std::string> log_;
  PenSpec pen_;
  BrushSpec brush_;
  FontSpec font_;
  BackMode mode_ = BackMode::Opaque;
  TextAlign align_ = TextAlign::LeftTop;
  RasterOp op_ = RasterOp::Copy;
};

}  // namespace platform
