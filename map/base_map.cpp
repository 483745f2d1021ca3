#include "map/base_map.h"

#include <algorithm>

#include "map/map_texts.h"
#include "map/map_transform.h"

namespace map {

RingWalk::RingWalk(const RenderPass& pass)
    : pass_(pass), transform_(TransformFor(pass.ws, pass.scale, pass.orgX, pass.orgY)), last_(pass.ws.LastPoint) {
  ring_.resize(4096);
}

namespace {

// A transform that only moves the points (MapTransform::MovesOnly), without its per-point tests.
struct Moved {
  std::int32_t offsetX, offsetY, orgX, orgY;
  platform::DevicePoint operator()(std::int32_t px, std::int32_t py) const {
    return {px + offsetX - orgX, py + offsetY - orgY};
  }
};

// Appends the device points of the points of `run` up to the first separator (X 0) or its
// `n`th point at `out`, which has room for n more; a point on the pixel of the one kept before
// adds no edge and no pixel (at small scales most points of a detailed map do) and is left
// out. Returns the points read; `count` becomes the points kept.
template <class Transform>
std::int32_t AppendRun(const core::MapPoint* run, std::int32_t n, const Transform& transform,
                       platform::DevicePoint* out, std::size_t& count) {
  platform::DevicePoint* at = out + count;
  std::int32_t i = 0;
  for (; i < n && run[i].x != 0; ++i) {
    const platform::DevicePoint d = transform(run[i].x, run[i].y);
    // Written every time, kept when it differs from the point before.
    *at = d;
    at += at == out || d.x != at[-1].x || d.y != at[-1].y;
  }
  count = static_cast<std::size_t>(at - out);
  return i;
}

}  // namespace

void RingWalk::DrawArea(int a) {
  const core::Workspace& ws = pass_.ws;
  const core::PointStore& pts = ws.Points;
  const core::MapAreaRecord& area = ws.MapArea[a];
  const bool moved = transform_.MovesOnly();
  const Moved move{transform_.offsetX, transform_.offsetY, transform_.orgX, transform_.orgY};
  for (int j = 0; j <= core::MaxLabelPositions && area.LabelPositions[j].x >= 1; ++j) {
    while (p_ < last_ && pts[p_].x == 0) {
      if (pts[p_].y < 0) special_ = true;
      ++p_;
    }
    std::size_t count = 0;
    std::int32_t read = 0;
    // Block by block, bounded by the last point as well: a store that does not end in a
    // separator (a last X below 0) must not be read past.
    while (p_ <= last_) {
      const std::int32_t offset = p_ % core::PointsPerBlock;
      const std::int32_t n = std::min<std::int32_t>(core::PointsPerBlock - offset, last_ - p_ + 1);
      const core::MapPoint* run = pts.BlockData(p_ / core::PointsPerBlock) + offset;
      if (ring_.size() < count + n) ring_.resize(std::max(count + n, 2 * ring_.size()));
      const std::int32_t k = moved ? AppendRun(run, n, move, ring_.data(), count)
                                   : AppendRun(run, n, transform_, ring_.data(), count);
      p_ += k, read += k;
      if (k < n) break;
    }
    // A ring on one pixel stays a ring of two points: a wide pen still draws its dot.
    if (count == 1 && read > 1) ring_[count++] = ring_[0];
    if (count != 0) pass_.dev.Polygon(ring_.data(), static_cast<int>(count));
  }
}

void RingWalk::DrawFreeLines() {
  const core::PointStore& pts = pass_.ws.Points;
  platform::Device& dev = pass_.dev;
  bool drawing = false;
  for (std::int32_t q = p_; q < last_; ++q) {
    const core::MapPoint& m = pts[q];
    if (m.x != 0) {
      platform::DevicePoint d = transform_(m.x, m.y);
      if (drawing) {
        dev.LineTo(d.x, d.y);
      } else {
        dev.MoveTo(d.x, d.y);
        drawing = true;
      }
    } else {
      drawing = false;
      if (m.y < 0) special_ = true;
    }
  }
}

void DrawBaseMap(const RenderPass& pass) {
  platform::Device& dev = pass.dev;
  dev.SelectPen(pass.Pen(PenOutline));
  dev.SelectBrush(pass.Brush(HollowBrush));
  dev.SetFillMode(platform::FillMode::Winding);
  RingWalk walk(pass);
  int count = std::clamp<int>(pass.ws.MapAreaCount, 0, core::MaxAreas);
  if (pass.ws.LastPoint >= 0) {
    for (int a = 1; a <= count; ++a) walk.DrawArea(a);
    walk.DrawFreeLines();
  }
  if (walk.SpecialSeen()) DrawSpecialLines(pass);
  if (!pass.Has(NoAreaNames)) DrawAreaNames(pass);
}

void DrawSpecialLines(const RenderPass& pass) {
  const core::Workspace& ws = pass.ws;
  if (ws.LineStyle == 0 || ws.LineStyle == 2) return;
  const core::PointStore& pts = ws.Points;
  platform::Device& dev = pass.dev;
  MapTransform t = TransformFor(ws, pass.scale, pass.orgX, pass.orgY);
  const std::int32_t last = ws.LastPoint;
  std::int32_t p = 0;
  while (p < last) {
    while (p < last && pts[p].x == 0) ++p;
    // Only a separator marks a run: a point that merely has a negative Y does not.
    if (p > 0 && pts[p - 1].x == 0 && (pts[p - 1].y == -1 || pts[p - 1].y == -9)) {
      dev.SelectPen(pass.Pen(pts[p - 1].y == -1 ? PenSecond : PenThin));
      platform::DevicePoint d = t(pts[p].x, pts[p].y);
      dev.MoveTo(d.x, d.y);
      while (p <= last && pts[p].x > 0) {
        d = t(pts[p].x, pts[p].y);
        dev.LineTo(d.x, d.y);
        ++p;
      }
    }
    ++p;
  }
}

}  // namespace map
