#pragma once
// A device that accepts every call and draws nothing: the base of devices that only watch
// what the drawing does (fuzz targets, benchmarks).
#include "platform/device.h"

namespace platform {

class NullDevice : public Device {
 public:
  void SelectPen(const PenSpec&) override {}
  void SelectBrush(const BrushSpec&) override {}
  void SelectFont(const FontSpec&) override {}
  void SetBackMode(BackMode) override {}
  void SetBackColour(Rgb) override {}
  void SetTextColour(Rgb) override {}
  void SetTextAlign(TextAlign) override {}
  void SetFillMode(FillMode) override {}
  void SetRasterOp(RasterOp) override {}
  void MoveTo(std::int32_t, std::int32_t) override {}
  void LineTo(std::int32_t, std::int32_t) override {}
  void Polygon(const DevicePoint*, int) override {}
  void Polyline(const DevicePoint*, int) override {}
  void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void TextOut(std::int32_t, std::int32_t, const std::string&) override {}
  TextSize GetTextExtent(const std::string&) override { return {0, 0}; }
};

}  // namespace platform
