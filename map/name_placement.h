#pragma once
// Where the area names go when they must not cover each other: the largest area's name is
// placed first; a name that would meet a name already placed or a box kept clear (legend,
// title) moves to the nearest free position inside its area's bounds or just outside them
// (then a leader line joins it to its label point), and is left out when none is free.
// Pure: the same input gives the same placement on every device.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device.h"

namespace map {

// Device pixels, right and bottom exclusive.
struct NameBox {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Meets(const NameBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  bool Holds(platform::DevicePoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

struct NameToPlace {
  std::string text;               // Shift-JIS, as drawn
  platform::DevicePoint at;       // top centre where the name is written today
  platform::DevicePoint anchor;   // the label point a leader line starts from
  std::int32_t width = 0, height = 0;
  double areaSize = 0;            // larger areas are placed first
  NameBox areaBounds;             // the area's rings
};

struct PlacedName {
  std::string text;
  platform::DevicePoint at;  // top centre
  bool leader = false;
  platform::DevicePoint anchor;
  platform::DevicePoint leaderEnd;  // the point of the name's box nearest the anchor
  NameBox box;
};

struct NamePlacement {
  std::vector<PlacedName> placed;
  int leftOut = 0;
};

// The box of a name of that size written centred at `at`.
NameBox NameBoxAt(platform::DevicePoint at, std::int32_t width, std::int32_t height);

// Names keep their order among equal areas; `canvas` bounds the positions a name moves to.
NamePlacement PlaceNames(const std::vector<NameToPlace>& names, const std::vector<NameBox>& keepClear,
                         const NameBox& canvas);

}  // namespace map
