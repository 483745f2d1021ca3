#pragma once
// The outlines of the loaded map as every map kind shows them: one polygon per ring of each
// area, the free lines after the last area, and the lines marked as of the second kind
// (separator Y -1) or thin (Y -9) stroked again with their own pen.
#include <cstdint>
#include <vector>

#include "map/map_transform.h"
#include "map/render_pass.h"

namespace map {

// One walk over the point store: the rings of areas 1, 2, ... in order (one ring per label
// position), then the free lines. A choropleth selects each area's brush before DrawArea.
class RingWalk {
 public:
  explicit RingWalk(const RenderPass& pass);
  // Draws the rings of area a (1-based) as polygons with the current pen and brush.
  void DrawArea(int a);
  // Draws the free lines after the last ring as MoveTo/LineTo runs.
  void DrawFreeLines();
  bool SpecialSeen() const { return special_; }

 private:
  const RenderPass& pass_;
  MapTransform transform_;
  std::int32_t p_ = 0;
  std::int32_t last_;
  bool special_ = false;
  std::vector<platform::DevicePoint> ring_;  // room for the ring being drawn, grown as rings need
};

// The blank map: outlines unfilled, free lines, special lines, then the area names unless
// NoAreaNames is set.
void DrawBaseMap(const RenderPass& pass);

// Strokes again the runs that follow a separator with Y -1 (second-line pen) or -9 (thin pen).
// Border styles 0 and 2 draw nothing here: both of their lines look alike.
void DrawSpecialLines(const RenderPass& pass);

}  // namespace map
