// The pen and the brush of the device as the painter takes them: cosmetic and wide pens, the
// dotted pattern, hatches and tiles as cached texture brushes or, on vector engines, as lines,
// and which fills follow the device origin.
#include <QImage>
#include <QTransform>
#include <algorithm>
#include <cstdlib>

#include "platform/painter_device.h"
#include "platform/painter_device_tile_lines.h"

namespace platform {
namespace {

// The toolkit blends a tiled texture in runs of at most the texture's width, each with a set-up
// of its own: the 8 x 8 pattern repeated across this width gives the same pixels in long runs.
constexpr int WideTileWidth = 256;

// The 8-pixel pattern, `width` pixels wide (a multiple of 8): set bits in `set`, clear bits in
// `clear` (alpha 0 leaves the device alone). Opaque tiles are copied, others blended without a
// conversion per pixel (alpha 0 and 255 are the same premultiplied).
QImage Tile(const std::array<std::uint8_t, 8>& rows, QRgb set, QRgb clear, int width) {
  const bool opaque = qAlpha(set) == 255 && qAlpha(clear) == 255;
  QImage tile(width, 8, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 8; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = (rows[y] & (0x80 >> (x % 8))) ? set : clear;
  }
  return tile;
}

}  // namespace

void PainterDevice::ApplyPen() {
  if (!penDirty_) return;
  penDirty_ = false;
  QPen pen;
  if (pen_.style == PenStyle::Null) {
    pen = QPen(Qt::NoPen);
  } else {
    pen = QPen(ToQColor(pen_.colour));
    int width = std::abs(pen_.width);
    pen.setWidth(width <= 1 ? 0 : width);
    if (width <= 1) {
      // A cosmetic line leaves out its end pixel, as a LineTo does.
      pen.setCapStyle(Qt::FlatCap);
      pen.setJoinStyle(Qt::MiterJoin);
      // Dotted: one on, one off (the toolkit's own dot is one on, two off).
      if (pen_.style == PenStyle::Dot) pen.setDashPattern({double(DotLength()), double(DotLength())});
    } else {
      // Wide lines are solid, with round ends and joins.
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
    }
  }
  painter_.setPen(pen);
  // Gaps of dotted lines take the background colour on an opaque background.
  painter_.setBackgroundMode(mode_ == BackMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(QBrush(ToQColor(back_)));
}

void PainterDevice::ApplyBrush() {
  if (!brushDirty_) return;
  brushDirty_ = false;
  // A fill drawn without the pen (the outline stroked apart) must not keep the opaque mode of
  // an earlier pen: a transparent hatch leaves its gaps unpainted.
  painter_.setBackgroundMode(mode_ == BackMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(QBrush(ToQColor(back_)));
  switch (brush_.kind) {
    case BrushKind::Hollow: painter_.setBrush(Qt::NoBrush); return;
    case BrushKind::Solid: painter_.setBrush(QBrush(ToQColor(brush_.colour))); return;
    case BrushKind::Hatch:
    case BrushKind::Pattern: break;
  }
  if (tileLines_) {
    painter_.setBrush(Qt::NoBrush);  // FillTiles draws the fill
    return;
  }
  bool hatch = brush_.kind == BrushKind::Hatch;
  for (const CachedBrush& c : brushes_) {
    if (c.spec == brush_ && (!hatch || (c.mode == mode_ && c.back == back_))) {
      painter_.setBrush(c.brush);
      return;
    }
  }
  QRgb set = 0xFF000000u | brush_.colour;
  QImage tile;
  if (hatch) {
    QRgb clear = mode_ == BackMode::Opaque ? (0xFF000000u | back_) : 0x00000000u;
    tile = Tile(HatchRows(brush_.hatch), set, clear, WideTileWidth);
  } else {
    tile = Tile(brush_.rows, set, 0xFF000000u | brush_.clearColour, WideTileWidth);
  }
  QBrush brush(tile);
  if (patternScale_ != 1.0) brush.setTransform(QTransform::fromScale(patternScale_, patternScale_));
  brushes_.push_back({brush_, mode_, back_, brush});
  painter_.setBrush(brush);
}

bool PainterDevice::FillsWithTileLines() const {
  return tileLines_ && (brush_.kind == BrushKind::Hatch || brush_.kind == BrushKind::Pattern);
}

void PainterDevice::FillTiles(const QPainterPath& shape) {
  bool hatch = brush_.kind == BrushKind::Hatch;
  bool gaps = !hatch || mode_ == BackMode::Opaque;
  Rgb clear = hatch ? back_ : brush_.clearColour;
  if (gaps) painter_.fillPath(shape, ToQColor(clear));
  if (gaps && clear == brush_.colour) return;
  DrawTileLines(painter_, shape, TileLines(hatch ? HatchRows(brush_.hatch) : brush_.rows), ToQColor(brush_.colour),
                patternScale_);
}

bool PainterDevice::FillsInPhase() const {
  switch (brush_.kind) {
    case BrushKind::Solid:
    case BrushKind::Hollow: return false;
    case BrushKind::Hatch: return mode_ != BackMode::Opaque || back_ != brush_.colour;
    case BrushKind::Pattern: break;
  }
  if (brush_.colour == brush_.clearColour) return false;
  const bool allSet = std::all_of(brush_.rows.begin(), brush_.rows.end(), [](std::uint8_t r) { return r == 0xFF; });
  const bool allClear = std::all_of(brush_.rows.begin(), brush_.rows.end(), [](std::uint8_t r) { return r == 0; });
  return !allSet && !allClear;
}

void PainterDevice::NotePatternFill(const QRect& reach) {
  if (!OutsideClipArea(reach)) patternFills_.push_back(reach);
}

}  // namespace platform
