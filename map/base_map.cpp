#include "map/base_map.h"

#include <algorithm>

#include "map/map_texts.h"
#include "map/map_transform.h"

namespace map {

RingWalk::RingWalk(const RenderPass& pass)
    : pass_(pass), transform_(TransformFor(pass.ws, pass.scale, pass.orgX, pass.orgY)), last_(pass.ws.LastPoint) {
  ring_.reserve(4096);
}

void RingWalk::DrawArea(int a) {
  const core::Workspace& ws = pass_.ws;
  const core::PointStore& pts = ws.Points;
  const core::MapAreaRecord& area = ws.MapArea[a];
  for (int j = 0; j <= core::MaxLabelPositions && area.LabelPositions[j].x >= 1; ++j) {
    while (p_ < last_ && pts[p_].x == 0) {
      if (pts[p_].y < 0) special_ = true;
      ++p_;
    }
    ring_.clear();
    std::int32_t read = 0;
    // Bounded by the last point as well: a store that does not end in a separator (a last
    // X below 0) must not be read past.
    while (p_ <= last_ && pts[p_].x != 0) {
      const core::MapPoint& m = pts[p_];
      const platform::DevicePoint d = transform_(m.x, m.y);
      // A point on the pixel of the one before adds no edge and no pixel; at small scales
      // most points of a detailed map do.
      if (ring_.empty() || d.x != ring_.back().x || d.y != ring_.back().y) ring_.push_back(d);
      ++p_, ++read;
    }
    // A ring on one pixel stays a ring of two points: a wide pen still draws its dot.
    if (ring_.size() == 1 && read > 1) ring_.push_back(ring_[0]);
    if (!ring_.empty()) pass_.dev.Polygon(ring_.data(), static_cast<int>(ring_.size()));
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
