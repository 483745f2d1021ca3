#pragma once
// What every drawing routine of the map is handed: the workspace it draws from and never
// writes, the map window's drawing resources, the device, the picture's scale, the render
// flags and the device origin.
#include <cstdint>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "platform/device.h"

namespace map {

enum RenderFlag : std::uint8_t {
  Monochrome = 1,   // black lines, black text on white
  NoText = 2,       // no title, legend texts, area names or text decorations
  NoAreaNames = 4,  // the base map leaves out the names (the circle map writes them last)
};

struct RenderPass {
  const core::Workspace& ws;
  const DrawingResources& res;
  platform::Device& dev;
  double scale = 1.0;
  std::uint8_t flags = 0;
  std::int32_t orgX = 0;  // subtracted from every transformed coordinate
  std::int32_t orgY = 0;

  bool Has(RenderFlag f) const { return (flags & f) != 0; }
  // Pen i of the pen set, or its black twin i + 1 on a monochrome pass (i even).
  const platform::PenSpec& Pen(int i) const { return res.PenSet[Has(Monochrome) ? i + 1 : i]; }
  const platform::BrushSpec& Brush(int patternIndex) const { return res.BrushTable[patternIndex]; }
  // Text and background colours of the texts: the window's, or black on white.
  platform::Rgb TextColour() const { return Has(Monochrome) ? 0x000000 : ws.WindowTextColour; }
  platform::Rgb BackColour() const { return Has(Monochrome) ? 0xFFFFFF : ws.WindowColour; }
};

}  // namespace map
