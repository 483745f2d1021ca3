#pragma once
// The meaning of each metafile record on a Device: the state, the object table and the
// drawing records, with the picture's window mapped onto a box of the device. Every read of a
// record's parameters stays inside the record.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/device.h"
#include "platform/wmf_format.h"
#include "platform/wmf_player.h"

namespace platform::wmf {

// The parameters of one record.
struct Params {
  const unsigned char* p;
  std::size_t words;
  bool Has(std::size_t n) const { return n <= words; }
  std::int16_t S(std::size_t i) const { return static_cast<std::int16_t>(GetWord(p + 2 * i)); }
  std::uint16_t U(std::size_t i) const { return GetWord(p + 2 * i); }
  std::uint32_t L(std::size_t i) const { return GetLong(p + 2 * i); }
};

// The brush of a pattern-brush record: a two-colour tile kept exactly, other bitmaps as the
// mean colour of their pixels.
BrushSpec DibBrush(Params a);

enum class ObjKind : std::uint8_t { Free, Pen, Brush, Font, Other };
struct Object {
  ObjKind kind = ObjKind::Free;
  PenSpec pen;
  BrushSpec brush;
  FontSpec font;
};

struct State {
  PenSpec pen;
  BrushSpec brush{BrushKind::Solid, 0xFFFFFF};
  std::optional<FontSpec> font;
  BackMode mode = BackMode::Opaque;
  Rgb back = 0xFFFFFF, text = 0;
  std::uint16_t align = 0;
  FillMode fill = FillMode::Alternate;
  RasterOp op = RasterOp::Copy;
  double orgX = 0, orgY = 0, extX = 1, extY = 1;  // the window
};

class Player {
 public:
  // The frame (logical units) shows as the pixel box `pixels` of a picture unitsX x unitsY
  // large, which is fitted into `box` of the device.
  Player(Device& dev, const WmfBox& frame, const WmfBox& pixels, WmfBox box, double unitsX,
         double unitsY)
      : dev_(dev), pixels_(pixels), box_(box) {
    // Pixel units of the picture to the box.
    scaleX_ = unitsX > 0 ? (box.right - box.left) / unitsX : 1.0;
    scaleY_ = unitsY > 0 ? (box.bottom - box.top) / unitsY : 1.0;
    s_.orgX = frame.left;
    s_.orgY = frame.top;
    s_.extX = frame.right - frame.left;
    s_.extY = frame.bottom - frame.top;
    if (s_.extX == 0) s_.extX = 1;
    if (s_.extY == 0) s_.extY = 1;
  }

  void Start() { Reset(s_.brush); }

  // The state of a fresh device context, for the layers drawn over the picture.
  void End() { Reset(BrushSpec{}); }

  void Record(std::uint16_t function, Params a);

 private:
  // A fresh device context's state with `brush` selected.
  void Reset(const BrushSpec& brush) {
    dev_.SelectPen(PenSpec{});
    dev_.SelectBrush(brush);
    dev_.SetBackMode(BackMode::Opaque);
    dev_.SetBackColour(0xFFFFFF);
    dev_.SetTextColour(0);
    dev_.SetTextAlign(TextAlign::LeftTop);
    dev_.SetFillMode(FillMode::Alternate);
    dev_.SetRasterOp(RasterOp::Copy);
  }

  double FactorX() const { return (pixels_.right - pixels_.left) / s_.extX * scaleX_; }
  double FactorY() const { return (pixels_.bottom - pixels_.top) / s_.extY * scaleY_; }
  // Logical coordinates to the device, limited to what a device can still draw.
  std::int32_t X(std::int16_t x) const;
  std::int32_t Y(std::int16_t y) const;
  // Pens and fonts as large as the mapping makes them.
  PenSpec ScaledPen(PenSpec pen) const;
  // Pen widths and font heights follow the window extent: selected again when it changes.
  void SelectScaledPenAndFont();
  FontSpec ScaledFont(FontSpec font) const;
  void Create(const Object& o);
  void Select(std::uint16_t index);
  void Points(Params a, std::size_t at, std::size_t count, std::vector<DevicePoint>* out) const;
  void PolyPolygon(Params a);
  void Text(std::int32_t x, std::int32_t y, const unsigned char* text, std::size_t n);
  void ApplyState();

  Device& dev_;
  WmfBox pixels_, box_;
  double scaleX_ = 1, scaleY_ = 1;
  State s_;
  std::vector<Object> objects_;
  std::set<std::size_t> freeSlots_;  // deleted slots below objects_.size()
  std::vector<State> saved_;
  std::vector<DevicePoint> points_;
};

}  // namespace platform::wmf
