/*
 * Scores a legend-sized box in each of the four map corners and returns the top-left point of the
 * one with the lowest score. Inset frames weigh most, then sampled land, then single outline
 * points.
 */
#include "convert/gis/legend_corner.h"

#include <cmath>
#include <vector>

namespace convert::gis {

MapPt LegendCorner(int width, int height, int margin, const std::vector<const MapRing*>& polygons,
                   const std::vector<Box>& insetFrames) {
  const double w = width * 0.28, h = height * 0.3;
  const double left = margin, top = margin;
  // For 640 x 400 and margin 8, w is 179.2 and h is 120, so the bottom right corner starts at
  // (452.8, 272).
  const double right = width - margin - w, bottom = height - margin - h;
  const Pt corners[] = {{right, bottom}, {left, bottom}, {right, top}, {left, top}};
  // A point outside a ring's bounds is outside the ring, and a ring whose bounds miss a corner
  // has no point in it: only rings whose bounds meet the corner are walked.
  std::vector<Box> bounds;
  bounds.reserve(polygons.size());
  for (const MapRing* r : polygons) {
    Box b;
    for (const MapPt& q : *r) b.Add(Pt{static_cast<double>(q.x), static_cast<double>(q.y)});
    bounds.push_back(b);
  }
  double bestCover = 1e300;
  Pt best = corners[0];
  for (const Pt& c : corners) {
    Box box{c.x, c.y, c.x + w, c.y + h};
    double cover = 0;
    for (const Box& f : insetFrames) {
      // One frame far outweighs the 144 samples; merely touching edges do not count.
      if (f.minX < box.maxX && f.maxX > box.minX && f.minY < box.maxY && f.maxY > box.minY) cover += 1e6;
    }
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
      for (int j = 0; j < steps; ++j) {
        const Pt p{box.minX + (i + 0.5) * w / steps, box.minY + (j + 0.5) * h / steps};
        for (std::size_t k = 0; k < polygons.size(); ++k) {
          if (bounds[k].Contains(p) && InsideRing(p, *polygons[k])) {
            cover += 1;
            // Each sample counts once, even where polygons overlap.
            break;
          }
        }
      }
    }
    for (std::size_t k = 0; k < polygons.size(); ++k) {
      const Box& b = bounds[k];
      if (b.maxX < box.minX || b.minX > box.maxX || b.maxY < box.minY || b.minY > box.maxY) continue;
      // Outline points reveal land small enough to slip between the samples.
      for (const MapPt& q : *polygons[k])
        if (box.Contains(Pt{static_cast<double>(q.x), static_cast<double>(q.y)})) cover += 0.01;
    }
    // The strict comparison lets the earlier corner win a tie, so an empty map gives the bottom
    // right.
    if (cover < bestCover) bestCover = cover, best = c;
  }
  return {static_cast<int>(std::lround(best.x)), static_cast<int>(std::lround(best.y))};
}

}  // namespace convert::gis
