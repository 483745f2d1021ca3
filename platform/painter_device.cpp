/*
 * Turns device-context drawing calls into QPainter operations, or into direct pixel writes where
 * an image target allows it. The selected pen, brush and back colour are kept as plain values and
 * reach the painter late, through ApplyPen and ApplyBrush; code that sets the painter's pen or
 * brush itself marks it dirty. LineTo only collects points in run_, so a call that draws, or that
 * changes how lines look, calls Flush first to keep the drawing order. Filled shapes then choose
 * between inverting through a scratch image, stroking pixels directly, filling with tile lines and
 * plain toolkit drawing.
 */
#include "platform/painter_device.h"

#include <QImage>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/fonts.h"
#include "platform/painter_device_tile_lines.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

QPainterPath BoxPath(const QRectF& box, bool ellipse) {
  QPainterPath path;
  if (ellipse) path.addEllipse(box);
  else path.addRect(box);
  return path;
}

}  // namespace

// Antialiasing starts off, so SmoothsThinLine can hold only after the painter's hint is turned on
// again later. The image pointer is taken only after devType has confirmed the target's type,
// which is what makes the cast valid. Without a paint engine tileLines_ and pdf_ stay false.
PainterDevice::PainterDevice(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBrushOrigin(0, 0);
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  qfont_ = ToQFont(font_);
  QPaintDevice* target = painter_.device();
  if (target && target->devType() == QInternal::Image) image_ = static_cast<QImage*>(target);
  if (QPaintEngine* engine = painter_.paintEngine()) {
    QPaintEngine::Type type = engine->type();
    tileLines_ = type != QPaintEngine::Raster && type != QPaintEngine::OpenGL && type != QPaintEngine::OpenGL2;
    pdf_ = type == QPaintEngine::Pdf;
  }
}

// Direct writes go to image pixels by device coordinates and would ignore the painter's transform
// and clip. So the transform must be the identity, and a clip is accepted only when it is the
// device's own clip area, whose boxes are known here.
bool PainterDevice::CanStrokeFast() const {
  if (!image_ || pen_.style == PenStyle::Null) return false;
  if (!painter_.transform().isIdentity() || (painter_.hasClipping() && !clipped_)) return false;
  return RasterStroker::Supports(image_, FastStyle());
}

// Widths 0 and 1 both give a one-pixel line, and -3 gives 3. A dotted pen is dotted only at width
// 1; a thicker one is stroked solid. The 0xFF000000 adds the full alpha that the 0xRRGGBB device
// colours lack.
RasterStroker::Style PainterDevice::FastStyle() const {
  RasterStroker::Style style;
  style.colour = 0xFF000000u | pen_.colour;
  style.width = std::max(1, std::abs(pen_.width));
  style.dotted = pen_.style == PenStyle::Dot && style.width == 1;
  style.dash = DotLength();
  style.opaqueGaps = mode_ == BackMode::Opaque;
  style.gapColour = 0xFF000000u | back_;
  style.notXor = notXor_;
  return style;
}

// Draws the last pending run, so the painter must still be active when the device is destroyed.
PainterDevice::~PainterDevice() { Flush(); }

// Pending dotted lines take their dot length from the old scale, so they are drawn first. The
// cached brushes must go because a CachedBrush records its spec, mode and back colour but not its
// scale. Zero, negative and NaN scales become 1.
void PainterDevice::SetPatternScale(double scale) {
  Flush();
  patternScale_ = scale > 0 ? scale : 1.0;
  brushes_.clear();
  brushDirty_ = penDirty_ = true;
}

bool PainterDevice::SmoothsThinLine() const {
  return painter_.testRenderHint(QPainter::Antialiasing) && pen_.style != PenStyle::Null && std::abs(pen_.width) <= 1;
}

// Bypasses ApplyBrush to stroke without a fill, hence brushDirty_. The callback must draw with the
// painter directly and leave its transform alone, since the half-pixel shift is undone by the
// opposite translation.
void PainterDevice::StrokeThroughPixelCentres(const std::function<void()>& draw) {
  ApplyPen();
  painter_.setBrush(Qt::NoBrush);
  brushDirty_ = true;
  painter_.translate(0.5, 0.5);
  draw();
  painter_.translate(-0.5, -0.5);
}

// A scale of 2.7 gives 2 pixels, 0.4 gives 1 and 5000 gives 1000.
int PainterDevice::DotLength() const {
  return static_cast<int>(std::clamp(std::trunc(patternScale_), 1.0, 1000.0));
}

// Ends the pending run but leaves current_ alone, so a LineTo after a pen change goes on from the
// last end point. Each exit empties run_; otherwise the same lines would be drawn again by the
// next call, which would undo them under NotXor.
void PainterDevice::Flush() {
  if (run_.size() < 2) {
    run_.clear();
    return;
  }
  const int count = static_cast<int>(run_.size());
  const QRect reach = ClipReachOf(run_.data(), count);
  if (OutsideClipArea(reach)) {
    run_.clear();
    return;
  }
  if (SmoothsThinLine()) {
    StrokeThroughPixelCentres([&] { painter_.drawPolyline(run_.data(), count); });
  } else if (!StrokeFast(run_.data(), count, false, reach)) {
    ApplyPen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(run_.data(), static_cast<int>(run_.size()));
    brushDirty_ = true;
  }
  run_.clear();
}

void PainterDevice::SelectPen(const PenSpec& pen) {
  if (pen == pen_) return;
  Flush();
  pen_ = pen;
  penDirty_ = true;
}

void PainterDevice::SelectBrush(const BrushSpec& brush) {
  if (brush == brush_) return;
  Flush();
  brush_ = brush;
  brushDirty_ = true;
}

// The metrics belong to the old font, so they are dropped here and built again by Metrics when
// text is next measured or drawn.
void PainterDevice::SelectFont(const FontSpec& font) {
  if (font == font_) return;
  Flush();
  font_ = font;
  qfont_ = ToQFont(font);
  metrics_.reset();
}

// Pen and brush both depend on the mode: it decides whether the gaps of dotted lines and hatches
// are painted in the back colour.
void PainterDevice::SetBackMode(BackMode mode) {
  if (mode == mode_) return;
  Flush();
  mode_ = mode;
  penDirty_ = brushDirty_ = true;
}

void PainterDevice::SetBackColour(Rgb colour) {
  if (colour == back_) return;
  Flush();
  back_ = colour;
  penDirty_ = brushDirty_ = true;
}

// No flush is needed for these three: a pending run is stroked with the pen alone and uses neither
// text settings nor a fill rule.
void PainterDevice::SetTextColour(Rgb colour) { text_ = colour; }
void PainterDevice::SetTextAlign(TextAlign align) { align_ = align; }
void PainterDevice::SetFillMode(FillMode mode) { fill_ = mode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill; }

// Held-back lines are drawn under the old operation first. notXor_ is set only together with the
// painter's mode, so that FastStyle and InvertsFilledShape agree with what the toolkit does.
void PainterDevice::SetRasterOp(RasterOp op) {
  Flush();
  QPaintEngine* engine = painter_.paintEngine();
  if (op == RasterOp::NotXor) {
    if (engine && engine->hasFeature(QPaintEngine::RasterOpModes)) {
      painter_.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
      notXor_ = true;
    }
  } else {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    notXor_ = false;
  }
}

// Returns a pointer into buffer_, valid until the next Convert, and lowers count when points are
// dropped. Callers must therefore use the new count with the returned points.
const QPoint* PainterDevice::Convert(const DevicePoint* points, int& count) {
  buffer_.resize(static_cast<std::size_t>(count));
  if (!pdf_ || count < 3) {
    for (int i = 0; i < count; ++i) buffer_[i] = QPoint(points[i].x, points[i].y);
    return buffer_.data();
  }
  // The first and last points stay: they close the ring or end the line where it ends.
  int kept = 1;
  buffer_[0] = QPoint(points[0].x, points[0].y);
  // Each point is compared with the last kept one, so a long run shrinks to its ends: (0,0) (5,0)
  // (9,0) (9,4) becomes (0,0) (9,0) (9,4). Only horizontal and vertical runs qualify; reversals,
  // repeated points and slanted runs stay. The differences are long long because those of two
  // 32-bit coordinates can overflow an int.
  for (int i = 1; i + 1 < count; ++i) {
    const QPoint& a = buffer_[kept - 1];
    const long long ux = static_cast<long long>(points[i].x) - a.x(), uy = static_cast<long long>(points[i].y) - a.y();
    const long long vx = static_cast<long long>(points[i + 1].x) - points[i].x;
    const long long vy = static_cast<long long>(points[i + 1].y) - points[i].y;
    const bool straight = ((ux == 0 && vx == 0 && (uy > 0) == (vy > 0) && uy != 0 && vy != 0) ||
                           (uy == 0 && vy == 0 && (ux > 0) == (vx > 0) && ux != 0 && vx != 0));
    if (!straight) buffer_[kept++] = QPoint(points[i].x, points[i].y);
  }
  buffer_[kept++] = QPoint(points[count - 1].x, points[count - 1].y);
  count = kept;
  return buffer_.data();
}

void PainterDevice::MoveTo(std::int32_t x, std::int32_t y) {
  Flush();
  current_ = QPoint(x, y);
}

// The run begins with the current position, so MoveTo(0,0), LineTo(5,0), LineTo(5,5) gives one
// polyline of three points whose corner is joined and, under NotXor, not inverted twice.
void PainterDevice::LineTo(std::int32_t x, std::int32_t y) {
  if (run_.empty()) run_.push_back(current_);
  current_ = QPoint(x, y);
  run_.push_back(current_);
}

// Hollow shapes and shapes without an outline need no scratch image, since fill and outline cannot
// overlap in them. The transform and clip conditions match CanStrokeFast because InvertOnce also
// writes pixels directly.
bool PainterDevice::InvertsFilledShape() const {
  return notXor_ && image_ && brush_.kind != BrushKind::Hollow && pen_.style != PenStyle::Null &&
         painter_.transform().isIdentity() && (!painter_.hasClipping() || clipped_);
}

// The margin leaves room for the pen around the box, which may come with its corners swapped.
// `draw` is called at most once, and not at all when nothing visible is touched.
void PainterDevice::InvertOnce(QRect box, const std::function<void(PainterDevice&, QPoint)>& draw) {
  int margin = std::abs(pen_.width) + 2;
  QRect area = box.normalized().adjusted(-margin, -margin, margin, margin).intersected(image_->rect());
  if (area.isEmpty()) return;
  // The scratch holds the whole shape even under a clip area: only the inverting is clipped,
  // so each pixel inside the area is the one the whole shape gives.
  std::vector<QRect> apply;
  // An empty clip area leaves this list empty and nothing is drawn. The clip boxes must be
  // disjoint, because a pixel lying in two of them would be inverted twice and come back
  // unchanged.
  if (!clipped_) apply.push_back(area);
  for (const QRect& box : clipBoxes_)
    if (box.intersects(area)) apply.push_back(box.intersected(area));
  if (apply.empty()) return;
  QImage scratch(area.size(), QImage::Format_ARGB32);
  // Alpha 0 marks the pixels the shape does not touch; the loop below skips them.
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    PainterDevice dev(painter);
    // Must follow the construction of dev, which sets the brush origin to 0,0.
    painter.setBrushOrigin(-area.topLeft());  // tiles stay aligned to the target's origin
    dev.SetPatternScale(patternScale_);
    // The raster operation is not handed over: the scratch device draws in plain colours, which
    // also keeps it from entering InvertOnce again.
    dev.SelectPen(pen_);
    dev.SelectBrush(brush_);
    dev.SetBackMode(mode_);
    dev.SetBackColour(back_);
    dev.fill_ = fill_;
    draw(dev, area.topLeft());
  }
  // Rows and columns count from the scratch's corner: with area.top() 100, target row 110 is
  // scratch row 10. A black source over white gives ~(0x000000 ^ 0xFFFFFF), which is black, and a
  // second pass gives white again, so drawing a shape twice restores the picture.
  for (const QRect& part : apply) {
    for (int y = part.top() - area.top(); y <= part.bottom() - area.top(); ++y) {
      const QRgb* from = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
      QRgb* to = reinterpret_cast<QRgb*>(image_->scanLine(area.top() + y)) + area.left();
      for (int x = part.left() - area.left(); x <= part.right() - area.left(); ++x)
        if (qAlpha(from[x]) != 0) to[x] = ((~(from[x] ^ to[x])) & 0x00FFFFFFu) | 0xFF000000u;
    }
  }
}

void PainterDevice::Polygon(const DevicePoint* points, int count) {
  Flush();
  if (count < 2) return;
  const QPoint* qpoints = Convert(points, count);
  const bool note = NotesPatternFill();
  // Recording needs the real box even without a clip area, where ClipReachOf gives a null one. It
  // is noted before the branches below so that inverted shapes are recorded too.
  const QRect reach = note ? ReachOf(qpoints, count) : ClipReachOf(qpoints, count);
  if (note) NotePatternFill(reach);
  if (InvertsFilledShape()) {
    std::vector<DevicePoint> shifted(points, points + count);
    auto [minX, maxX] = std::minmax_element(points, points + count,
                                            [](const DevicePoint& a, const DevicePoint& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(points, points + count,
                                            [](const DevicePoint& a, const DevicePoint& b) { return a.y < b.y; });
    InvertOnce(QRect(QPoint(minX->x, minY->y), QPoint(maxX->x, maxY->y)), [&](PainterDevice& dev, QPoint at) {
      // Shifts the copied points in place, which is right only because InvertOnce calls this at
      // most once.
      for (DevicePoint& p : shifted) p = {p.x - at.x(), p.y - at.y()};
      dev.Polygon(shifted.data(), count);
    });
    return;
  }
  if (OutsideClipArea(reach)) return;
  if (CanStrokeFast()) {
    if (brush_.kind != BrushKind::Hollow) {
      // Fill first, then the outline on top as the toolkit would draw it.
      ApplyBrush();
      painter_.setPen(Qt::NoPen);
      painter_.drawPolygon(qpoints, count, fill_);
      penDirty_ = true;
    }
    StrokeFast(qpoints, count, true, reach);
    return;
  }
  if (FillsWithTileLines()) {
    QPainterPath shape;
    shape.addPolygon(QPolygonF(QPolygon(QList<QPoint>(qpoints, qpoints + count))));
    shape.closeSubpath();
    shape.setFillRule(fill_);
    FillTiles(shape);
  }
  if (SmoothsThinLine()) {
    // Fill and outline are drawn apart because only the outline moves by half a pixel; the fill
    // keeps its whole coordinates.
    if (brush_.kind != BrushKind::Hollow && !FillsWithTileLines()) {
      ApplyBrush();
      painter_.setPen(Qt::NoPen);
      painter_.drawPolygon(qpoints, count, fill_);
      penDirty_ = true;
    }
    StrokeThroughPixelCentres([&] { painter_.drawPolygon(qpoints, count, fill_); });
    return;
  }
  ApplyPen();
  ApplyBrush();
  painter_.drawPolygon(qpoints, count, fill_);
}

void PainterDevice::Polyline(const DevicePoint* points, int count) {
  Flush();
  if (count < 2) return;
  const QPoint* qpoints = Convert(points, count);
  const QRect reach = ClipReachOf(qpoints, count);
  if (OutsideClipArea(reach)) return;
  if (SmoothsThinLine()) {
    StrokeThroughPixelCentres([&] { painter_.drawPolyline(qpoints, count); });
    return;
  }
  if (StrokeFast(qpoints, count, false, reach)) return;
  ApplyPen();
  painter_.setBrush(Qt::NoBrush);
  brushDirty_ = true;
  painter_.drawPolyline(qpoints, count);
}

void PainterDevice::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  Flush();
  const QPoint corners[2] = {{left, top}, {right, bottom}};
  if (NotesPatternFill()) NotePatternFill(ReachOf(corners, 2));
  if (InvertsFilledShape()) {
    InvertOnce(QRect(QPoint(left, top), QPoint(right, bottom)), [&](PainterDevice& dev, QPoint at) {
      dev.Ellipse(left - at.x(), top - at.y(), right - at.x(), bottom - at.y());
    });
    return;
  }
  ApplyPen();
  ApplyBrush();
  // Like the rectangle, the outline stays inside left..right-1; an empty box is a point.
  if (right - left < 1 || bottom - top < 1) {
    painter_.drawPoint(left, top);
    return;
  }
  // Through the pixel centres of the box, so the outline lies on pixels left..right-1.
  QRectF box(left + 0.5, top + 0.5, right - left - 1.0, bottom - top - 1.0);
  // For left 10 and right 20 the box runs from 10.5 to 19.5, so the outline covers pixels 10 to
  // 19.
  if (FillsWithTileLines()) FillTiles(BoxPath(box, true));
  painter_.drawEllipse(box);
}

void PainterDevice::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  Flush();
  const QPoint corners[2] = {{left, top}, {right, bottom}};
  if (NotesPatternFill()) NotePatternFill(ReachOf(corners, 2));
  if (InvertsFilledShape()) {
    InvertOnce(QRect(QPoint(left, top), QPoint(right, bottom)), [&](PainterDevice& dev, QPoint at) {
      dev.Rectangle(left - at.x(), top - at.y(), right - at.x(), bottom - at.y());
    });
    return;
  }
  ApplyPen();
  ApplyBrush();
  // The outline covers left..right-1; the toolkit's rectangle covers left..left+width.
  QRect box(left, top, right - left - 1, bottom - top - 1);
  if (FillsWithTileLines()) FillTiles(BoxPath(box, false));
  if (SmoothsThinLine()) {
    if (brush_.kind != BrushKind::Hollow && !FillsWithTileLines()) {
      painter_.setPen(Qt::NoPen);
      // Without a pen the toolkit fills exactly left..right-1, so the full width is passed here,
      // not the box reduced for the outline.
      painter_.drawRect(QRect(left, top, right - left, bottom - top));
      penDirty_ = true;
    }
    StrokeThroughPixelCentres([&] { painter_.drawRect(box); });
    return;
  }
  painter_.drawRect(box);
}

const QFontMetrics& PainterDevice::Metrics() {
  if (!metrics_) metrics_.emplace(qfont_, painter_.device());
  return *metrics_;
}

void PainterDevice::TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) {
  Flush();
  if (sjis.empty()) return;
  QString text = ToUnicode(sjis);
  const QFontMetrics& fm = Metrics();
  int width = fm.horizontalAdvance(text);
  if (align_ == TextAlign::CenterTop) x -= width / 2;
  // The background is painted by hand over the whole text cell, and the painter stays transparent
  // so that it adds none of its own.
  if (mode_ == BackMode::Opaque) painter_.fillRect(QRect(x, y, width, fm.height()), ToQColor(back_));
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.setFont(qfont_);
  painter_.setPen(ToQColor(text_));
  // The caller's y is the top of the cell, while drawText expects the baseline; the ascent is the
  // distance between them.
  painter_.drawText(QPoint(x, y + fm.ascent()), text);
  penDirty_ = true;
}

// Uses the same metrics as TextOut, so a measured width is the one used there for centring and for
// the background.
TextSize PainterDevice::GetTextExtent(const std::string& sjis) {
  const QFontMetrics& fm = Metrics();
  return {fm.horizontalAdvance(ToUnicode(sjis)), fm.height()};
}

QFont PainterDevice::ToQFont(const FontSpec& spec) {
  QFont font(ToUnicode(spec.face));
  int height = spec.height;
  if (height < 0) {
    font.setPixelSize(-height);
  } else if (height > 0) {
    // A positive height is the whole cell: find the character height that fills it.
    font.setPixelSize(height);
    // With height 20 and a measured cell of 23, 20 * 20 / 23 is 17.4, so the pixel size becomes
    // 17.
    int cell = QFontMetrics(font).height();
    if (cell > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(height) * height / cell))));
  } else {
    font.setPixelSize(12);
  }
  // An unset or negative weight means normal, 400; values above 1000 are cut to 1000.
  int weight = spec.weight <= 0 ? 400 : std::min(spec.weight, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeOut);
  // Comes last because it reads the pixel size, which the branches above have to settle first.
  SetRenderingForSize(font);
  return font;
}

}  // namespace platform
