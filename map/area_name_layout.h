#pragma once
// The area names of the loaded map as one placement that keeps them apart: the names the
// map writes, their text extents in the area-name font, their areas' sizes from the rings,
// and the title's and legend's boxes, all at scale 1 with the origin at 0, 0. Every picture
// draws this placement scaled to its own size, so the window, the files and the printer
// agree on which names are written where.
#include <string>
#include <vector>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "map/map_transform.h"
#include "map/name_placement.h"
#include "platform/device.h"

namespace map {

// A name the map writes today: its text and the label point it stands on (device pixels of
// the pass's transform), in the order the map writes them.
struct AreaNameAt {
  int area = 0;
  std::string text;
  platform::DevicePoint point;
};
std::vector<AreaNameAt> AreaNamesToWrite(const core::Workspace& ws, const MapTransform& transform);

// The boxes the title and the legend of the current map kind cover, measured on `measure`.
std::vector<NameBox> KeptClearBoxes(const core::Workspace& ws, const DrawingResources& res, platform::Device& measure);

// The placement; `measure` gives the text extents (a device that measures nothing falls back
// to half the font height per byte).
NamePlacement AreaNamePlacement(const core::Workspace& ws, const DrawingResources& res, platform::Device& measure);

// How many names the placement leaves out on a picture drawn with these render flags: 0 unless
// the names avoid each other and are written at all.
int LeftOutAreaNames(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags);

// What every output says of the names it left out (UTF-8).
std::string LeftOutNamesNote(int leftOut);

}  // namespace map
