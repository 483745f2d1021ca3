#include "platform/painter_device_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

bool RasterStroker::Supports(const QImage* image, const Style& style) {
  if (!image || image->isNull()) return false;
  QImage::Format f = image->format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
    return false;
  // Overlapping stamps of a wide pen would invert twice.
  if (style.width > 1 && style.notXor) return false;
  return style.width >= 1 && style.width <= 16;
}

RasterStroker::RasterStroker(QImage& image, const Style& style, const QRect& clip)
    : image_(image), style_(style) {
  const QRect box = clip.isNull() ? image.rect() : clip.intersected(image.rect());
  x0_ = box.left();
  y0_ = box.top();
  x1_ = box.isEmpty() ? x0_ : box.right() + 1;
  y1_ = box.isEmpty() ? y0_ : box.bottom() + 1;
  bits_ = reinterpret_cast<std::uint32_t*>(image_.bits());
  stride_ = static_cast<int>(image_.bytesPerLine() / 4);
  reach_ = style_.width / 2 + 1;
  plain_ = style_.width == 1 && !style_.dotted && !style_.notXor;
}

// The outlines of a large map plot millions of plain pixels: that case stays small enough to
// be inlined into the segment loops.
inline void RasterStroker::Plot(int x, int y) {
  if (!plain_) {
    PlotStyled(x, y);
    return;
  }
  if (x < x0_ || x >= x1_ || y < y0_ || y >= y1_) return;
  bits_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = style_.colour;
}

void RasterStroker::PlotStyled(int x, int y) {
  std::uint32_t colour = style_.colour;
  if (style_.dotted && ((phase_++ / style_.dash) & 1)) {
    if (!style_.opaqueGaps) return;
    colour = style_.gapColour;
  }
  if (style_.width == 1) {
    if (x < x0_ || x >= x1_ || y < y0_ || y >= y1_) return;
    std::uint32_t& p = bits_[static_cast<std::ptrdiff_t>(y) * stride_ + x];
    p = style_.notXor ? ((~(colour ^ p)) & 0x00FFFFFFu) | 0xFF000000u : colour;
    return;
  }
  // A round pen of the given width centred on the pixel.
  int w = style_.width;
  int lo = -(w / 2), hi = (w - 1) / 2;
  double r2 = (w / 2.0) * (w / 2.0) + 0.25;
  for (int dy = lo; dy <= hi; ++dy) {
    int yy = y + dy;
    if (yy < y0_ || yy >= y1_) continue;
    std::uint32_t* row = bits_ + static_cast<std::ptrdiff_t>(yy) * stride_;
    for (int dx = lo; dx <= hi; ++dx) {
      int xx = x + dx;
      if (xx < x0_ || xx >= x1_) continue;
      if (w > 2 && (dx + 0.5) * (dx + 0.5) + (dy + 0.5) * (dy + 0.5) > r2) continue;
      row[xx] = colour;
    }
  }
}

void RasterStroker::Segment(QPoint a, QPoint b) {
  long long dx = static_cast<long long>(b.x()) - a.x(), dy = static_cast<long long>(b.y()) - a.y();
  long long steps = std::max(std::llabs(dx), std::llabs(dy));
  // Far outside the image: clip to a box around it first, so a segment never walks
  // millions of pixels that cannot show.
  auto outside = [&](QPoint p) {
    return p.x() < x0_ - reach_ || p.y() < y0_ - reach_ || p.x() >= x1_ + reach_ || p.y() >= y1_ + reach_;
  };
  if (outside(a) || outside(b)) {
    // Both ends beyond one side of the box: nothing of the segment can show.
    const int left = x0_ - reach_, top = y0_ - reach_, right = x1_ + reach_, bottom = y1_ + reach_;
    if ((a.x() < left && b.x() < left) || (a.y() < top && b.y() < top) || (a.x() >= right && b.x() >= right) ||
        (a.y() >= bottom && b.y() >= bottom)) {
      phase_ += steps;
      return;
    }
    double t0 = 0.0, t1 = 1.0;
    const double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
    const double edges[4][2] = {{-fx, a.x() - double(x0_ - reach_)},
                                {fx, double(x1_ + reach_ - 1) - a.x()},
                                {-fy, a.y() - double(y0_ - reach_)},
                                {fy, double(y1_ + reach_ - 1) - a.y()}};
    for (const auto& e : edges) {
      if (e[0] == 0.0) {
        if (e[1] < 0.0) {
          phase_ += steps;
          return;
        }
        continue;
      }
      double t = e[1] / e[0];
      if (e[0] < 0.0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
    if (t0 > t1) {
      phase_ += steps;
      return;
    }
    long long skip = static_cast<long long>(std::floor(t0 * steps));
    long long stop = static_cast<long long>(std::ceil(t1 * steps));
    phase_ += skip;
    // Walk only the visible stretch of the same line.
    // Walk only the visible stretch, on the very pixels the stepping below would choose:
    // at step k the minor axis has moved ceil((k * minor - major / 2) / major) pixels.
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const long long major = xMajor ? adx : ady, minor = xMajor ? ady : adx, half = major / 2;
    const long long sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
    for (long long k = skip; k < std::min(stop + 1, steps); ++k) {
      long long m = (k * minor - half + major - 1) / major;
      long long x = a.x() + sx * (xMajor ? k : m);
      long long y = a.y() + sy * (xMajor ? m : k);
      Plot(static_cast<int>(x), static_cast<int>(y));
    }
    phase_ += std::max(0LL, steps - std::min(stop + 1, steps));
    return;
  }
  int x = a.x(), y = a.y();
  int adx = static_cast<int>(std::llabs(dx)), ady = static_cast<int>(std::llabs(dy));
  int sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
  if (adx >= ady) {
    int err = adx / 2;
    for (int k = 0; k < adx; ++k) {
      Plot(x, y);
      x += sx;
      err -= ady;
      if (err < 0) {
        y += sy;
        err += adx;
      }
    }
  } else {
    int err = ady / 2;
    for (int k = 0; k < ady; ++k) {
      Plot(x, y);
      y += sy;
      err -= adx;
      if (err < 0) {
        x += sx;
        err += ady;
      }
    }
  }
}

void RasterStroker::Stroke(const QPoint* points, int count, bool closed) {
  if (count < 2) return;
  phase_ = 0;
  for (int i = 1; i < count; ++i) Segment(points[i - 1], points[i]);
  if (closed && points[count - 1] != points[0]) Segment(points[count - 1], points[0]);
  // Wide pens have round ends: the last point is part of the line.
  if (style_.width > 1) {
    QPoint end = closed ? points[0] : points[count - 1];
    long saved = phase_;
    phase_ = 0;
    bool dotted = style_.dotted;
    style_.dotted = false;
    Plot(end.x(), end.y());
    style_.dotted = dotted;
    phase_ = saved;
  }
}

}  // namespace platform
