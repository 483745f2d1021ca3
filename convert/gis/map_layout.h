#pragma once
// Where the main map, the title and the legend go on an imported map. TIRUMA2 draws the title
// centred at the top and the legend from the header's @INDEXPOSITION down and to the right;
// neither is to lie over land or an inset frame.
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

// A frame's content scaled into its rectangle and centred: map = o + (p - projected.min) * s,
// with y growing downwards.
struct Placement {
  double scale = 1;
  double ox = 0;
  double oy = 0;
};
Placement PlaceInto(const Box& projected, const Box& target);

// The room TIRUMA2's title takes at the top with the default settings (at y 2, 16 pixels
// high), and the legend's box at the usual 1:1 drawing size (eight classes, 12-pixel text).
constexpr int kTitleSpace = 24;
constexpr int kLegendWidth = 170;
constexpr int kLegendHeight = 125;

struct LegendPlace {
  MapPt at;            // @INDEXPOSITION: the legend's top-left corner
  Box mainTarget;      // the main map's rectangle, made smaller when no corner was free
  bool free = true;    // false: no place is free of land and frames (the caller takes the
                       // emptiest corner of the drawn map)
};

// A corner of the map where the legend covers no land (the main map's parts, in projected
// coordinates) and no inset frame; failing that, the main map is made smaller on the side
// that keeps it largest, and the legend goes into the room made.
LegendPlace PlaceLegend(int width, int height, int margin, int titleSpace, const Box& mainTarget,
                        const Box& projected, const std::vector<const Polygon*>& mainParts,
                        const std::vector<Box>& insetFrames);

}  // namespace convert::gis
