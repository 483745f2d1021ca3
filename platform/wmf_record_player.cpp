/*
 * Turns metafile records, handed over one at a time in file order, into calls on a Device. State
 * records update s_ and the device together; s_ keeps pens and fonts in the picture's own units,
 * and they are scaled only on their way to the device. Created objects go into a table whose slot
 * numbers later records refer to, so the numbering has to follow the file. Drawing records check
 * that their parameters are present, map the points through the current window and draw with what
 * is selected.
 */
#include "platform/wmf_record_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::wmf {
namespace {

constexpr std::size_t MaxObjects = 65535;
constexpr std::size_t MaxSavedStates = 256;
// Beyond these a picture could only make the device work without showing more.
constexpr double MaxCoordinate = 1 << 20;
constexpr std::int32_t MaxPenWidth = 1024;
constexpr std::int32_t MaxFontHeight = 4096;

Object Make(ObjKind kind) {
  Object o;
  o.kind = kind;
  return o;
}

// Clamped before rounding, so the cast to 32 bits cannot overflow.
std::int32_t Fit(double v) { return static_cast<std::int32_t>(std::lround(std::clamp(v, -MaxCoordinate, MaxCoordinate))); }

}  // namespace

// Goes from window units to the picture's pixels, then to the target box. With origin 0, extent
// 1000, pixels 0 to 200, scale 2 and box left 10, x = 500 gives 10 + 100 * 2 = 210. The extent
// must not be 0; a negative one mirrors the axis.
std::int32_t Player::X(std::int16_t x) const {
  return Fit(box_.left + (pixels_.left + (x - s_.orgX) * (pixels_.right - pixels_.left) / s_.extX) * scaleX_);
}

std::int32_t Player::Y(std::int16_t y) const {
  return Fit(box_.top + (pixels_.top + (y - s_.orgY) * (pixels_.bottom - pixels_.top) / s_.extY) * scaleY_);
}

// Widths 0 and 1 pass unchanged; a wider pen never falls below 1, so width 4 at factor 0.1 becomes
// 1, not 0. The pen is a copy: scaling the stored one would add up over repeated selections.
PenSpec Player::ScaledPen(PenSpec pen) const {
  if (pen.width > 1)
    pen.width = std::clamp(static_cast<std::int32_t>(std::lround(pen.width * std::fabs(FactorX()))), 1, MaxPenWidth);
  return pen;
}

// Only the size of the factor counts, so a mirrored axis leaves the sign of the height as the file
// gave it.
FontSpec Player::ScaledFont(FontSpec font) const {
  const double h = std::clamp(font.height * std::fabs(FactorY()), -double(MaxFontHeight), double(MaxFontHeight));
  font.height = static_cast<std::int32_t>(std::lround(h));
  return font;
}

// With slots 0 to 2 in use and 1 deleted, the next object gets 1 and the one after it 3. Later
// select and delete records count on exactly these numbers.
void Player::Create(const Object& o) {
  // The lowest free slot: a freed one, else the next never used.
  if (!freeSlots_.empty()) {
    objects_[*freeSlots_.begin()] = o;
    freeSlots_.erase(freeSlots_.begin());
  } else if (objects_.size() < MaxObjects) {
    objects_.push_back(o);
  }  // a full table takes no more objects
}

// The object is copied into s_, so deleting or replacing its slot later does not change what is
// selected. Empty slots and undrawn kinds leave the selection alone.
void Player::Select(std::uint16_t index) {
  if (index >= objects_.size()) return;
  const Object& o = objects_[index];
  if (o.kind == ObjKind::Pen) {
    s_.pen = o.pen;
    dev_.SelectPen(ScaledPen(s_.pen));
  } else if (o.kind == ObjKind::Brush) {
    s_.brush = o.brush;
    dev_.SelectBrush(s_.brush);
  } else if (o.kind == ObjKind::Font) {
    s_.font = o.font;
    dev_.SelectFont(ScaledFont(o.font));
  }
}

// Scaled pen widths and font heights depend on the window, so they are sent again whenever it
// changes.
void Player::SelectScaledPenAndFont() {
  dev_.SelectPen(ScaledPen(s_.pen));
  if (s_.font) dev_.SelectFont(ScaledFont(*s_.font));
}

// Sends the state again after a restore, because saved states live only in this player and the
// device knows nothing of them.
void Player::ApplyState() {
  SelectScaledPenAndFont();
  dev_.SelectBrush(s_.brush);
  dev_.SetBackMode(s_.mode);
  dev_.SetBackColour(s_.back);
  dev_.SetTextColour(s_.text);
  dev_.SetTextAlign((s_.align & 0x06) == wmf::TaCenter ? TextAlign::CenterTop : TextAlign::LeftTop);
  dev_.SetFillMode(s_.fill);
  dev_.SetRasterOp(s_.op);
}

// Here x comes before y, unlike in the records that hold a single point. The caller must have
// checked that all 2 * count words are present.
void Player::Points(Params a, std::size_t at, std::size_t count, std::vector<DevicePoint>* out) const {
  out->clear();
  out->reserve(count);
  for (std::size_t i = 0; i < count; ++i) out->push_back({X(a.S(at + 2 * i)), Y(a.S(at + 2 * i + 1))});
}

void Player::PolyPolygon(Params a) {
  if (!a.Has(1)) return;
  const std::size_t n = a.U(0);
  if (!a.Has(1 + n)) return;
  std::size_t total = 0;
  for (std::size_t i = 0; i < n; ++i) total += a.U(1 + i);
  if (!a.Has(1 + n + 2 * total)) return;
  // One fill over all rings, joined by bridges walked there and back so that they cancel
  // under either fill rule; then each ring's outline.
  std::vector<DevicePoint> all, ring;
  std::vector<DevicePoint> starts;
  std::size_t at = 1 + n;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t c = a.U(1 + i);
    Points(a, at, c, &ring);
    at += 2 * c;
    if (ring.empty()) continue;
    all.insert(all.end(), ring.begin(), ring.end());
    all.push_back(ring.front());
    starts.push_back(ring.front());
  }
  if (starts.empty()) return;
  // Rings starting at A, B and C give A..A B..B C..C and then B; closing the polygon leads back to
  // A. So the bridges A-B and B-C are each walked once in both directions. With two rings the
  // closing edge alone is the way back.
  for (std::size_t i = starts.size() - 1; i > 1; --i) all.push_back(starts[i - 1]);
  // Without a pen the bridges leave no lines. Only the device is changed here; s_ still holds the
  // picture's own pen and brush to put back.
  dev_.SelectPen(PenSpec{PenStyle::Null, 0, 0});
  dev_.Polygon(all.data(), static_cast<int>(all.size()));
  dev_.SelectPen(ScaledPen(s_.pen));
  if (s_.pen.style == PenStyle::Null) return;
  dev_.SelectBrush(BrushSpec{});
  at = 1 + n;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t c = a.U(1 + i);
    Points(a, at, c, &ring);
    at += 2 * c;
    if (!ring.empty()) dev_.Polygon(ring.data(), static_cast<int>(ring.size()));
  }
  dev_.SelectBrush(s_.brush);
}

void Player::Text(std::int32_t x, std::int32_t y, const unsigned char* text, std::size_t n) {
  std::string sjis(reinterpret_cast<const char*>(text), n);
  // The device places the top of a text: a baseline or bottom alignment moves it up by
  // about the text's height.
  const double h = s_.font ? std::fabs(s_.font->height * FactorY()) : 12.0;
  // The moved top stays in range, as every coordinate does.
  if (s_.align & 0x18) y = Fit(static_cast<double>(y) - std::lround((s_.align & 0x08) ? h : h * 0.85));
  dev_.TextOut(x, y, sjis);
}

// Parameters mostly stand in the reverse order of the drawing call, so y is read before x and
// bottom before left. A record too short for the words it needs draws nothing.
void Player::Record(std::uint16_t function, Params a) {
  switch (function) {
    case wmf::SetBkMode:
      if (a.Has(1) && (a.U(0) == wmf::Transparent || a.U(0) == wmf::Opaque)) {
        s_.mode = a.U(0) == wmf::Opaque ? BackMode::Opaque : BackMode::Transparent;
        dev_.SetBackMode(s_.mode);
      }
      break;
    case wmf::SetBkColor:
      if (a.Has(2)) dev_.SetBackColour(s_.back = wmf::FromColorRef(a.L(0)));
      break;
    case wmf::SetTextColor:
      if (a.Has(2)) dev_.SetTextColour(s_.text = wmf::FromColorRef(a.L(0)));
      break;
    case wmf::SetTextAlign:
      if (a.Has(1)) {
        s_.align = a.U(0);
        dev_.SetTextAlign((s_.align & 0x06) == wmf::TaCenter ? TextAlign::CenterTop : TextAlign::LeftTop);
      }
      break;
    case wmf::SetPolyFillMode:
      if (a.Has(1)) dev_.SetFillMode(s_.fill = a.U(0) == wmf::WindingFill ? FillMode::Winding : FillMode::Alternate);
      break;
    case wmf::SetRop2:
      if (a.Has(1)) dev_.SetRasterOp(s_.op = a.U(0) == wmf::R2NotXorPen ? RasterOp::NotXor : RasterOp::Copy);
      break;
    case wmf::SetWindowOrg:
      if (a.Has(2)) {
        s_.orgY = a.S(0);
        s_.orgX = a.S(1);
        SelectScaledPenAndFont();
      }
      break;
    case wmf::SetWindowExt:
      // A zero extent is ignored, since the mapping divides by it.
      if (a.Has(2) && a.S(0) != 0 && a.S(1) != 0) {
        s_.extY = a.S(0);
        s_.extX = a.S(1);
        SelectScaledPenAndFont();
      }
      break;
    case wmf::SaveDc:
      if (saved_.size() < MaxSavedStates) saved_.push_back(s_);
      break;
    case wmf::RestoreDc:
      if (a.Has(1) && !saved_.empty()) {
        const std::int16_t n = a.S(0);
        // A negative n counts back from the newest state, a positive one from the oldest. With 5
        // states saved, -1 restores index 4, -2 index 3 and 2 index 1; 0 or 9 takes the newest, -9
        // the oldest. The restored state and those above it are dropped.
        std::size_t keep = n < 0 ? (saved_.size() > std::size_t(-n) ? saved_.size() - std::size_t(-n) : 0)
                                 : std::min<std::size_t>(n > 0 ? n - 1 : saved_.size() - 1, saved_.size() - 1);
        s_ = saved_[keep];
        saved_.resize(keep);
        ApplyState();
      }
      break;
    case wmf::CreatePenIndirect:
      if (a.Has(5)) {
        Object o = Make(ObjKind::Pen);
        const std::uint16_t style = a.U(0) & 0x0F;
        // The dashed and dotted styles 1 to 4 are all drawn as Dot; the mask has removed the flags
        // above the low four bits.
        o.pen.style = style == wmf::PsNull ? PenStyle::Null : style >= 1 && style <= 4 ? PenStyle::Dot : PenStyle::Solid;
        o.pen.width = std::clamp<std::int32_t>(std::abs(a.S(1)), 0, MaxPenWidth);
        o.pen.colour = wmf::FromColorRef(a.L(3));
        Create(o);
      }
      break;
    case wmf::CreateBrushIndirect:
      if (a.Has(4)) {
        Object o = Make(ObjKind::Brush);
        const std::uint16_t style = a.U(0);
        o.brush.colour = wmf::FromColorRef(a.L(1));
        o.brush.kind = style == wmf::BsNull ? BrushKind::Hollow : style == wmf::BsHatched ? BrushKind::Hatch : BrushKind::Solid;
        o.brush.hatch = static_cast<HatchStyle>(a.U(3) <= 5 ? a.U(3) : 0);
        Create(o);
      }
      break;
    case wmf::DibCreatePatternBrush: {
      Object o = Make(ObjKind::Brush);
      o.brush = DibBrush(a);
      Create(o);
      break;
    }
    case wmf::CreateFontIndirect:
      if (a.Has(9)) {
        Object o = Make(ObjKind::Font);
        o.font.height = a.S(0);
        o.font.weight = a.S(4);
        o.font.italic = (a.U(5) & 0xFF) != 0;
        o.font.underline = (a.U(5) >> 8) != 0;
        o.font.strikeOut = (a.U(6) & 0xFF) != 0;
        o.font.pitchAndFamily = static_cast<std::uint8_t>(a.U(8) >> 8);
        const unsigned char* face = a.p + 18;
        // The name ends at a zero, at 32 bytes or at the end of the record, whichever comes first:
        // 12 parameter words leave 24 - 18 = 6 bytes.
        const std::size_t room = std::min<std::size_t>(2 * a.words - 18, wmf::FaceSize);
        std::size_t n = 0;
        while (n < room && face[n] != 0) ++n;
        o.font.face.assign(reinterpret_cast<const char*>(face), n);
        Create(o);
      } else {
        // A font record too short to read still takes a slot, so that the numbers of later objects
        // stay right.
        Create(Make(ObjKind::Other));
      }
      break;
    case wmf::CreatePalette:
    case wmf::CreatePatternBrush:
    case wmf::CreateRegion:
      // Objects this player does not draw still take their place in the table.
      Create(Make(ObjKind::Other));
      break;
    case wmf::SelectObject:
      if (a.Has(1)) Select(a.U(0));
      break;
    case wmf::DeleteObject:
      if (a.Has(1) && a.U(0) < objects_.size()) {
        // Only the slot is emptied; a selected copy stays in use in s_ and on the device.
        objects_[a.U(0)] = Object{};
        freeSlots_.insert(a.U(0));
      }
      break;
    case wmf::MoveTo:
      if (a.Has(2)) dev_.MoveTo(X(a.S(1)), Y(a.S(0)));
      break;
    case wmf::LineTo:
      if (a.Has(2)) dev_.LineTo(X(a.S(1)), Y(a.S(0)));
      break;
    case wmf::Polygon:
    case wmf::Polyline:
      if (a.Has(1) && a.Has(1 + 2 * std::size_t(a.U(0)))) {
        Points(a, 1, a.U(0), &points_);
        const int n = static_cast<int>(points_.size());
        if (function == wmf::Polygon) dev_.Polygon(points_.data(), n);
        else dev_.Polyline(points_.data(), n);
      }
      break;
    case wmf::PolyPolygon:
      PolyPolygon(a);
      break;
    case wmf::Ellipse:
    case wmf::Rectangle:
    case wmf::RoundRect: {
      // A rounded rectangle has its two corner sizes in front; they are skipped and it is drawn
      // with square corners.
      const std::size_t at = function == wmf::RoundRect ? 2 : 0;
      if (!a.Has(at + 4)) break;
      const std::int32_t l = X(a.S(at + 3)), t = Y(a.S(at + 2)), r = X(a.S(at + 1)), b = Y(a.S(at));
      if (function == wmf::Ellipse) dev_.Ellipse(l, t, r, b);
      else dev_.Rectangle(l, t, r, b);
      break;
    }
    case wmf::TextOut:
      if (a.Has(1)) {
        const std::size_t n = a.U(0);
        // The string is padded to whole words and the position follows it: 5 characters take 3
        // words, so y is word 4 and x word 5.
        const std::size_t w = 1 + (n + 1) / 2;
        if (a.Has(w + 2)) Text(X(a.S(w + 1)), Y(a.S(w)), a.p + 2, n);
      }
      break;
    case wmf::ExtTextOut:
      if (a.Has(4)) {
        const std::size_t n = a.U(2);
        const std::uint16_t options = a.U(3);
        const bool rect = (options & 0x0006) != 0;
        // The rectangle is stored only when one of the two option bits is set, and it pushes the
        // string from word 4 to word 8.
        const std::size_t at = rect ? 8 : 4;
        if (!a.Has(at + (n + 1) / 2)) break;
        if (rect && (options & 0x0002)) {
          // An opaque text paints its rectangle in the background colour first.
          dev_.SelectPen(PenSpec{PenStyle::Null, 0, 0});
          dev_.SelectBrush(BrushSpec{BrushKind::Solid, s_.back});
          dev_.Rectangle(X(a.S(4)), Y(a.S(5)), X(a.S(6)), Y(a.S(7)));
          dev_.SelectPen(ScaledPen(s_.pen));
          dev_.SelectBrush(s_.brush);
        }
        Text(X(a.S(1)), Y(a.S(0)), a.p + 2 * at, n);
      }
      break;
    default:
      break;  // records without a drawing meaning here
  }
}

}  // namespace platform::wmf
