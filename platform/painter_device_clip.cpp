// Where the device draws: the clip area of one or several boxes, the reach of a shape that
// tells whether it can show there, and lines stroked into an image inside the boxes.
#include <algorithm>
#include <cassert>
#include <limits>

#include "platform/painter_device.h"

namespace platform {
namespace {

// Whether two boxes share a pixel, from their edges alone (a reach box may span the whole int
// range, where a width would overflow).
bool Touches(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

}  // namespace

void PainterDevice::SetClipArea(const QRegion& area) {
  Flush();
  clipped_ = true;
  clipBoxes_.assign(area.begin(), area.end());
  clipBounds_ = area.boundingRect();
  if (clipBoxes_.size() == 1) {
    painter_.setClipRect(clipBounds_);
  } else {
    painter_.setClipRegion(area);
  }
}

void PainterDevice::SetClipBox(const QRect& box) {
  if (!box.isNull()) {
    SetClipArea(QRegion(box.normalized()));
    return;
  }
  Flush();
  clipped_ = false;
  clipBoxes_.clear();
  clipBounds_ = QRect();
  painter_.setClipping(false);
}

QRect PainterDevice::ReachOf(const QPoint* points, int count) const {
  assert(count >= 1);
  int minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x());
    maxX = std::max(maxX, points[i].x());
    minY = std::min(minY, points[i].y());
    maxY = std::max(maxY, points[i].y());
  }
  // A wide pen reaches half its width beyond the points; a margin of two pixels more. Points
  // near the ends of the int range stay there instead of wrapping.
  const long long reach = (pen_.style == PenStyle::Null ? 0 : std::abs(pen_.width) / 2) + 2;
  auto clamp = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  return QRect(QPoint(clamp(minX - reach), clamp(minY - reach)), QPoint(clamp(maxX + reach), clamp(maxY + reach)));
}

QRect PainterDevice::ClipReachOf(const QPoint* points, int count) const {
  return clipped_ ? ReachOf(points, count) : QRect();
}

bool PainterDevice::OutsideClipArea(const QRect& reach) const {
  if (!clipped_) return false;
  if (!Touches(reach, clipBounds_)) return true;
  for (const QRect& box : clipBoxes_)
    if (Touches(reach, box)) return false;
  return true;
}

bool PainterDevice::StrokeFast(const QPoint* points, int count, bool closed, const QRect& reach) {
  if (!CanStrokeFast()) return false;
  if (!clipped_) {
    RasterStroker(*image_, FastStyle()).Stroke(points, count, closed);
    return true;
  }
  // The boxes are disjoint, so each pixel is drawn (or inverted) once, as the whole line has it.
  for (const QRect& box : clipBoxes_)
    if (Touches(box, reach)) RasterStroker(*image_, FastStyle(), box).Stroke(points, count, closed);
  return true;
}

}  // namespace platform
