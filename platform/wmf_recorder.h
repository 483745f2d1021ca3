#pragma once
// A device that records every drawing call as Windows Metafile records in memory. Pens,
// brushes and fonts become objects of the metafile when a drawing call first needs them and
// are reused while they stay in its object table; state records are written only when the
// state changes. Texts are not measured (0), as on any metafile.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device.h"

namespace platform {

class WmfRecorder : public Device {
 public:
  WmfRecorder();

  // The clipboard picture's mapping: anisotropic, window extent (width, height), origin 0, 0.
  // Call before drawing.
  void RecordWindow(std::int32_t width, std::int32_t height);

  // The metafile: header record, the records and the closing record. The recorder can draw on
  // afterwards and be finished again.
  std::string Finish() const;

  void SelectPen(const PenSpec& pen) override { pen_ = pen; }
  void SelectBrush(const BrushSpec& brush) override { brush_ = brush; }
  void SelectFont(const FontSpec& font) override { font_ = font; }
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
  TextSize GetTextExtent(const std::string&) override { return {0, 0}; }

 private:
  enum class Kind : std::uint8_t { Free, Pen, Brush, Font };
  struct Object {
    Kind kind = Kind::Free;
    PenSpec pen;
    BrushSpec brush;
    FontSpec font;
  };

  void Begin(std::uint16_t function, std::size_t paramWords);
  void Word(std::int32_t w);
  void State(std::uint16_t function, std::uint16_t value, std::uint16_t* last);
  void Colour(std::uint16_t function, Rgb colour, Rgb* last);
  void NeedPen();
  void NeedBrush();
  void NeedFont();
  // Selects the object equal to the wanted one, creating it first when the table lacks it.
  void Realize(Kind kind, int* selected);
  bool Matches(const Object& o, Kind kind) const;
  void WriteCreate(Kind kind);
  void PointsRecord(std::uint16_t function, const std::vector<DevicePoint>& points);

  std::string records_;
  std::vector<Object> objects_;
  std::uint32_t maxRecord_ = 0;
  PenSpec pen_;
  BrushSpec brush_;
  FontSpec font_;
  int selPen_ = -1;  // -1: the device's own default object
  int selBrush_ = -1;
  int selFont_ = -1;
  std::uint16_t bkMode_, align_, fill_, rop_;
  Rgb bkColour_ = 0xFFFFFF, textColour_ = 0x000000;
  std::vector<DevicePoint> scratch_;
};

}  // namespace platform
