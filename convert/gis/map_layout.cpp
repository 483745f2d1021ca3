#include "convert/gis/map_layout.h"

#include <algorithm>
#include <cmath>

namespace convert::gis {

namespace {

constexpr double kGap = 4;  // map units between the legend and land

bool Meet(const Box& a, const Box& b) { return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY; }

// How much of the map box the parts cover: points of the parts inside it, and a grid of
// samples inside the parts (so land that fills the box without a point in it counts).
double LandIn(const Box& mapBox, const Placement& place, const Box& projected, const std::vector<const Polygon*>& parts,
              const std::vector<Box>& bounds) {
  if (place.scale <= 0) return 0;
  // The map box in projected coordinates (y turned round).
  const Box box{projected.minX + (mapBox.minX - kGap - place.ox) / place.scale,
                projected.maxY - (mapBox.maxY + kGap - place.oy) / place.scale,
                projected.minX + (mapBox.maxX + kGap - place.ox) / place.scale,
                projected.maxY - (mapBox.minY - kGap - place.oy) / place.scale};
  double cover = 0;
  constexpr int kSteps = 10;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (!Meet(bounds[k], box) && !(bounds[k].Width() == 0 && box.Contains({bounds[k].minX, bounds[k].minY}))) continue;
    for (const Pt& q : parts[k]->outer) cover += box.Contains(q) ? 1 : 0;
    for (int i = 0; i < kSteps; ++i) {
      for (int j = 0; j < kSteps; ++j) {
        const Pt p{box.minX + (i + 0.5) * box.Width() / kSteps, box.minY + (j + 0.5) * box.Height() / kSteps};
        if (bounds[k].Contains(p) && InsideRing(p, parts[k]->outer)) cover += 1;
      }
    }
  }
  return cover;
}

bool HitsFrame(const Box& b, const std::vector<Box>& frames) {
  return std::any_of(frames.begin(), frames.end(), [&](const Box& f) { return Meet(b, f); });
}

}  // namespace

Placement PlaceInto(const Box& projected, const Box& target) {
  const double sw = projected.Width(), sh = projected.Height();
  Placement p;
  if (sw > 0 || sh > 0) {
    p.scale = std::min(sw > 0 ? target.Width() / sw : 1e300, sh > 0 ? target.Height() / sh : 1e300);
  }
  p.ox = target.minX + (target.Width() - sw * p.scale) / 2;
  p.oy = target.minY + (target.Height() - sh * p.scale) / 2;
  return p;
}

LegendPlace PlaceLegend(int width, int height, int margin, int titleSpace, const Box& mainTarget, const Box& projected,
                        const std::vector<const Polygon*>& mainParts, const std::vector<Box>& insetFrames) {
  const double w = std::min<double>(kLegendWidth, width * 0.4), h = std::min<double>(kLegendHeight, height * 0.4);
  const double left = margin, top = std::max(margin, titleSpace);
  const double right = width - margin - w, bottom = height - margin - h;
  std::vector<Box> bounds;
  bounds.reserve(mainParts.size());
  for (const Polygon* p : mainParts) bounds.push_back(BoundsOf(p->outer));
  const Placement place = PlaceInto(projected, mainTarget);
  auto at = [](double x, double y) { return MapPt{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; };

  // A free corner, in this order of preference.
  const Pt corners[] = {{right, bottom}, {left, bottom}, {right, top}, {left, top}};
  for (const Pt& c : corners) {
    const Box box{c.x, c.y, c.x + w, c.y + h};
    if (!HitsFrame(box, insetFrames) && LandIn(box, place, projected, mainParts, bounds) == 0) {
      return {at(c.x, c.y), mainTarget, true};
    }
  }

  // Room made on one side: the map keeps the larger scale, the legend takes a corner of the
  // strip that no frame covers.
  struct Option {
    Box target;
    Pt corners[2];
  };
  const double dx = w + kGap, dy = h + kGap;
  const Box t = mainTarget;
  const Option options[] = {
      {{t.minX, t.minY, t.maxX - dx, t.maxY}, {{right, bottom}, {right, top}}},
      {{t.minX + dx, t.minY, t.maxX, t.maxY}, {{left, bottom}, {left, top}}},
      {{t.minX, t.minY, t.maxX, t.maxY - dy}, {{right, bottom}, {left, bottom}}},
      {{t.minX, t.minY + dy, t.maxX, t.maxY}, {{right, top}, {left, top}}},
  };
  double bestScale = -1;
  LegendPlace best{{0, 0}, mainTarget, false};
  for (const Option& o : options) {
    if (o.target.Width() < 8 || o.target.Height() < 8) continue;
    const double scale = PlaceInto(projected, o.target).scale;
    if (scale <= bestScale) continue;
    for (const Pt& c : o.corners) {
      if (!HitsFrame({c.x, c.y, c.x + w, c.y + h}, insetFrames)) {
        bestScale = scale;
        best = {at(c.x, c.y), o.target, true};
        break;
      }
    }
  }
  return best;
}

}  // namespace convert::gis
