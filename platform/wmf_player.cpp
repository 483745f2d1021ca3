#include "platform/wmf_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/null_device.h"
#include "platform/wmf_format.h"

namespace platform {
namespace {

constexpr std::size_t MaxObjects = 65535;
constexpr std::size_t MaxSavedStates = 256;
// Beyond these a picture could only make the device work without showing more.
constexpr double MaxCoordinate = 1 << 20;
constexpr std::int32_t MaxPenWidth = 1024;
constexpr std::int32_t MaxFontHeight = 4096;

std::int16_t S16(const unsigned char* p) { return static_cast<std::int16_t>(wmf::GetWord(p)); }

// The parameters of one record, read only within its own bytes.
struct Params {
  const unsigned char* p;
  std::size_t words;
  bool Has(std::size_t n) const { return n <= words; }
  std::int16_t S(std::size_t i) const { return S16(p + 2 * i); }
  std::uint16_t U(std::size_t i) const { return wmf::GetWord(p + 2 * i); }
  std::uint32_t L(std::size_t i) const { return wmf::GetLong(p + 2 * i); }
};

enum class ObjKind : std::uint8_t { Free, Pen, Brush, Font, Other };
struct Object {
  ObjKind kind = ObjKind::Free;
  PenSpec pen;
  BrushSpec brush;
  FontSpec font;
};

Object Make(ObjKind kind) {
  Object o;
  o.kind = kind;
  return o;
}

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

BrushSpec DibBrush(Params a) {
  // Style, colour use, then a device-independent bitmap; two-colour 8 x 8 tiles are kept
  // exactly, other bitmaps fill with the mean colour of their pixels.
  BrushSpec solid{BrushKind::Solid, 0x808080};
  if (!a.Has(2 + 20)) return solid;
  const unsigned char* dib = a.p + 4;
  const std::size_t bytes = 2 * a.words - 4;
  const std::uint32_t headerSize = wmf::GetLong(dib);
  const auto width = static_cast<std::int32_t>(wmf::GetLong(dib + 4));
  const auto height = static_cast<std::int32_t>(wmf::GetLong(dib + 8));
  const std::uint16_t bits = wmf::GetWord(dib + 14);
  const std::uint32_t compression = wmf::GetLong(dib + 16);
  std::uint32_t colours = wmf::GetLong(dib + 32);
  if (headerSize < 40 || headerSize > bytes || width <= 0 || width > 4096 || height == 0 || std::abs(height) > 4096 ||
      compression != 0 || a.U(1) != 0)
    return solid;
  if (bits <= 8 && colours == 0) colours = 1u << bits;
  if (bits > 8) colours = 0;
  const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  const std::size_t table = headerSize;
  const std::size_t pixels = table + 4 * static_cast<std::size_t>(colours);
  const std::size_t rows = static_cast<std::size_t>(std::abs(height));
  if (colours > 256 || pixels + stride * rows > bytes) return solid;
  auto paletteColour = [&](std::uint32_t i) -> Rgb {
    if (i >= colours) return 0;
    const unsigned char* q = dib + table + 4 * i;
    return (Rgb(q[2]) << 16) | (Rgb(q[1]) << 8) | q[0];
  };
  // Row r from the top of the picture.
  auto row = [&](std::size_t r) { return dib + pixels + stride * (height > 0 ? rows - 1 - r : r); };
  if (bits == 1) {
    BrushSpec tile{BrushKind::Pattern, paletteColour(1)};
    tile.clearColour = paletteColour(0);
    for (int r = 0; r < 8; ++r) {
      const unsigned char* q = row(static_cast<std::size_t>(r) % rows);
      std::uint8_t byte = 0;
      for (int c = 0; c < 8; ++c) {
        const int x = c % width;
        if (q[x / 8] & (0x80 >> (x % 8))) byte |= static_cast<std::uint8_t>(0x80 >> c);
      }
      tile.rows[r] = byte;
    }
    return tile;
  }
  if (bits != 4 && bits != 8 && bits != 24 && bits != 32) return solid;
  std::uint64_t sum[3] = {0, 0, 0};
  const std::size_t w = static_cast<std::size_t>(std::min(width, 64)), h = std::min<std::size_t>(rows, 64);
  for (std::size_t r = 0; r < h; ++r) {
    const unsigned char* q = row(r);
    for (std::size_t x = 0; x < w; ++x) {
      Rgb c = bits == 4   ? paletteColour((q[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F)
              : bits == 8 ? paletteColour(q[x])
                          : (Rgb(q[x * bits / 8 + 2]) << 16) | (Rgb(q[x * bits / 8 + 1]) << 8) | q[x * bits / 8];
      sum[0] += c >> 16;
      sum[1] += (c >> 8) & 0xFF;
      sum[2] += c & 0xFF;
    }
  }
  const std::uint64_t n = w * h;
  return BrushSpec{BrushKind::Solid, Rgb((sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n))};
}

class Player {
 public:
  Player(Device& dev, const WmfBox& frame, const WmfBox& pixels, WmfBox box, double unitsX,
         double unitsY)
      : dev_(dev), frame_(frame), pixels_(pixels), box_(box) {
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

  void Start() {
    dev_.SelectPen(PenSpec{});
    dev_.SelectBrush(s_.brush);
    dev_.SetBackMode(BackMode::Opaque);
    dev_.SetBackColour(0xFFFFFF);
    dev_.SetTextColour(0);
    dev_.SetTextAlign(TextAlign::LeftTop);
    dev_.SetFillMode(FillMode::Alternate);
    dev_.SetRasterOp(RasterOp::Copy);
  }

  // The state of a fresh device context, for the layers drawn over the picture.
  void End() {
    dev_.SelectPen(PenSpec{});
    dev_.SelectBrush(BrushSpec{});
    dev_.SetBackMode(BackMode::Opaque);
    dev_.SetBackColour(0xFFFFFF);
    dev_.SetTextColour(0);
    dev_.SetTextAlign(TextAlign::LeftTop);
    dev_.SetFillMode(FillMode::Alternate);
    dev_.SetRasterOp(RasterOp::Copy);
  }

  void Record(std::uint16_t function, Params a);

 private:
  double FactorX() const { return (pixels_.right - pixels_.left) / s_.extX * scaleX_; }
  double FactorY() const { return (pixels_.bottom - pixels_.top) / s_.extY * scaleY_; }
  static std::int32_t Fit(double v) { return static_cast<std::int32_t>(std::lround(std::clamp(v, -MaxCoordinate, MaxCoordinate))); }
  std::int32_t X(std::int16_t x) const { return Fit(box_.left + (pixels_.left + (x - s_.orgX) * (pixels_.right - pixels_.left) / s_.extX) * scaleX_); }
  std::int32_t Y(std::int16_t y) const { return Fit(box_.top + (pixels_.top + (y - s_.orgY) * (pixels_.bottom - pixels_.top) / s_.extY) * scaleY_); }
  PenSpec ScaledPen(PenSpec pen) const {
    if (pen.width > 1) pen.width = std::clamp(static_cast<std::int32_t>(std::lround(pen.width * std::fabs(FactorX()))), 1, MaxPenWidth);
    return pen;
  }
  FontSpec ScaledFont(FontSpec font) const {
    const double h = std::clamp(font.height * std::fabs(FactorY()), -double(MaxFontHeight), double(MaxFontHeight));
    font.height = static_cast<std::int32_t>(std::lround(h));
    return font;
  }
  void Create(const Object& o);
  void Select(std::uint16_t index);
  void Points(Params a, std::size_t at, std::size_t count, std::vector<DevicePoint>* out) const;
  void PolyPolygon(Params a);
  void Text(std::int32_t x, std::int32_t y, const unsigned char* text, std::size_t n);
  void ApplyState();

  Device& dev_;
  WmfBox frame_, pixels_, box_;
  double scaleX_ = 1, scaleY_ = 1;
  State s_;
  std::vector<Object> objects_;
  std::size_t firstFree_ = 0;
  std::vector<State> saved_;
  std::vector<DevicePoint> points_;
};

void Player::Create(const Object& o) {
  while (firstFree_ < objects_.size() && objects_[firstFree_].kind != ObjKind::Free) ++firstFree_;
  if (firstFree_ >= MaxObjects) return;  // a full table takes no more objects
  if (firstFree_ == objects_.size()) objects_.emplace_back();
  objects_[firstFree_] = o;
  ++firstFree_;
}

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

void Player::ApplyState() {
  dev_.SelectPen(ScaledPen(s_.pen));
  dev_.SelectBrush(s_.brush);
  if (s_.font) dev_.SelectFont(ScaledFont(*s_.font));
  dev_.SetBackMode(s_.mode);
  dev_.SetBackColour(s_.back);
  dev_.SetTextColour(s_.text);
  dev_.SetTextAlign((s_.align & 0x06) == wmf::TaCenter ? TextAlign::CenterTop : TextAlign::LeftTop);
  dev_.SetFillMode(s_.fill);
  dev_.SetRasterOp(s_.op);
}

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
  for (std::size_t i = starts.size() - 1; i > 1; --i) all.push_back(starts[i - 1]);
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
  if (s_.align & 0x18) y -= static_cast<std::int32_t>(std::lround((s_.align & 0x08) ? h : h * 0.85));
  dev_.TextOut(x, y, sjis);
}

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
        dev_.SelectPen(ScaledPen(s_.pen));
        if (s_.font) dev_.SelectFont(ScaledFont(*s_.font));
      }
      break;
    case wmf::SetWindowExt:
      if (a.Has(2) && a.S(0) != 0 && a.S(1) != 0) {
        s_.extY = a.S(0);
        s_.extX = a.S(1);
        dev_.SelectPen(ScaledPen(s_.pen));
        if (s_.font) dev_.SelectFont(ScaledFont(*s_.font));
      }
      break;
    case wmf::SaveDc:
      if (saved_.size() < MaxSavedStates) saved_.push_back(s_);
      break;
    case wmf::RestoreDc:
      if (a.Has(1) && !saved_.empty()) {
        const std::int16_t n = a.S(0);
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
        const unsigned char* face = a.p + 18;
        const std::size_t room = std::min<std::size_t>(2 * a.words - 18, wmf::FaceSize);
        std::size_t n = 0;
        while (n < room && face[n] != 0) ++n;
        o.font.face.assign(reinterpret_cast<const char*>(face), n);
        Create(o);
      } else {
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
        objects_[a.U(0)] = Object{};
        firstFree_ = std::min<std::size_t>(firstFree_, a.U(0));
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
        const std::size_t w = 1 + (n + 1) / 2;
        if (a.Has(w + 2)) Text(X(a.S(w + 1)), Y(a.S(w)), a.p + 2, n);
      }
      break;
    case wmf::ExtTextOut:
      if (a.Has(4)) {
        const std::size_t n = a.U(2);
        const std::uint16_t options = a.U(3);
        const bool rect = (options & 0x0006) != 0;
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

// The reach of a picture's drawing, for files that state no size.
class BoundsDevice : public NullDevice {
 public:
  void MoveTo(std::int32_t x, std::int32_t y) override { Add(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { Add(x, y); }
  void Polygon(const DevicePoint* p, int n) override { for (int i = 0; i < n; ++i) Add(p[i].x, p[i].y); }
  void Polyline(const DevicePoint* p, int n) override { Polygon(p, n); }
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Add(l, t), Add(r, b); }
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Add(l, t), Add(r, b); }
  void TextOut(std::int32_t x, std::int32_t y, const std::string&) override { Add(x, y); }
  std::int32_t right = 0, bottom = 0;

 private:
  void Add(std::int32_t x, std::int32_t y) {
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
};

std::uint16_t Size16(std::int32_t v) { return static_cast<std::uint16_t>(std::clamp(v, 0, 65535)); }

}  // namespace

struct WmfReader {
  static WmfRead Read(std::string bytes);
};

void WmfPicture::Play(Device& dev, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const {
  Player player(dev, frame_, pixels_, WmfBox{left, top, right, bottom}, width_, height_);
  player.Start();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
  // Every record was checked to lie inside the bytes when they were read.
  for (std::size_t at = first_; at + 6 <= bytes_.size();) {
    const std::size_t size = 2 * std::size_t(wmf::GetLong(data + at));
    const std::uint16_t function = wmf::GetWord(data + at + 4);
    if (function == wmf::Eof) break;
    player.Record(function, Params{data + at + 6, size / 2 - 3});
    at += size;
  }
  player.End();
}

WmfRead WmfReader::Read(std::string bytes) {
  WmfRead result;
  WmfPicture pic;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t at = 0;
  if (size >= 4 && wmf::GetLong(data) == wmf::PlaceableKey) {
    if (size < wmf::PlaceableSize) return {std::nullopt, "見出しが途中で切れています", size};
    pic.placeable_ = true;
    pic.frame_ = WmfBox{S16(data + 6), S16(data + 8), S16(data + 10), S16(data + 12)};
    pic.width_ = wmf::GetWord(data + 10);
    pic.height_ = wmf::GetWord(data + 12);
    at = wmf::PlaceableSize;
  }
  if (size < at + wmf::HeaderSize) return {std::nullopt, "メタファイルの見出しがありません", at};
  const std::uint16_t type = wmf::GetWord(data + at);
  if ((type != 1 && type != 2) || wmf::GetWord(data + at + 2) != wmf::HeaderSize / 2)
    return {std::nullopt, "メタファイルの見出しがありません", at};
  pic.objectCount_ = wmf::GetWord(data + at + 12);
  at += wmf::HeaderSize;
  pic.first_ = at;
  bool windowOrg = false, windowExt = false;
  WmfBox window;
  while (at + 6 <= size) {
    const std::uint64_t words = wmf::GetLong(data + at);
    if (words < 3) return {std::nullopt, "記録の長さが正しくありません", at};
    if (words * 2 > size - at) return {std::nullopt, "記録がファイルの終わりを越えています", at};
    const std::uint16_t function = wmf::GetWord(data + at + 4);
    if (function == wmf::Eof) break;
    // Without a placeable header the first window the picture sets is its frame.
    if (words >= 5 && function == wmf::SetWindowOrg && !windowOrg) {
      windowOrg = true;
      window.top = S16(data + at + 6);
      window.left = S16(data + at + 8);
    }
    if (words >= 5 && function == wmf::SetWindowExt && !windowExt && S16(data + at + 6) && S16(data + at + 8)) {
      windowExt = true;
      window.bottom = S16(data + at + 6);
      window.right = S16(data + at + 8);
    }
    at += static_cast<std::size_t>(words * 2);
  }
  pic.bytes_ = std::move(bytes);
  if (pic.placeable_) {
    pic.pixels_ = pic.frame_;
  } else if (windowExt) {
    pic.frame_ = WmfBox{window.left, window.top, window.left + window.right, window.top + window.bottom};
    pic.width_ = Size16(std::abs(window.right));
    pic.height_ = Size16(std::abs(window.bottom));
    pic.pixels_ = WmfBox{0, 0, pic.width_, pic.height_};
  } else {
    // No size stated: the drawing in its own units, as far as it reaches.
    pic.frame_ = pic.pixels_ = WmfBox{0, 0, 1, 1};
    pic.width_ = pic.height_ = 1;
    BoundsDevice bounds;
    pic.Play(bounds);
    pic.width_ = Size16(bounds.right + 1);
    pic.height_ = Size16(bounds.bottom + 1);
    pic.frame_ = pic.pixels_ = WmfBox{0, 0, pic.width_, pic.height_};
  }
  result.picture = std::move(pic);
  return result;
}

WmfRead ReadWmf(std::string bytes) { return WmfReader::Read(std::move(bytes)); }

}  // namespace platform
