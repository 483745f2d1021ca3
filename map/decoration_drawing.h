#pragma once
// Drawing the figure decorations (lines, rectangles, filled shapes) and the extent of all
// decorations that sizes exported pictures.
#include <cstdint>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "map/render_pass.h"
#include "platform/device.h"

namespace map {

// Layer 3 of a pass: every figure of the list in order.
void DrawFigures(const RenderPass& pass);

// The shapes take device coordinates: centre (x1, y1) and the point dragged to (x2, y2).
// They select the fill brush of colour index 0..9 (9 is see-through), draw with the pen the
// caller selected and return the radius or half size.
std::int32_t DrawCircle(platform::Device& dev, const DrawingResources& res, std::int32_t x1, std::int32_t y1,
                        std::int32_t x2, std::int32_t y2, int colour);
std::int32_t DrawSquare(platform::Device& dev, const DrawingResources& res, std::int32_t x1, std::int32_t y1,
                        std::int32_t x2, std::int32_t y2, int colour);
std::int32_t DrawTriangle(platform::Device& dev, const DrawingResources& res, std::int32_t x1, std::int32_t y1,
                          std::int32_t x2, std::int32_t y2, int colour);
std::int32_t DrawCross(platform::Device& dev, const DrawingResources& res, std::int32_t x1, std::int32_t y1,
                       std::int32_t x2, std::int32_t y2, int colour);

// One figure of kind `code` between the device points a and b with the selected pen, as a
// pass draws it: the shape's size (radius or half size), 0 for lines and rectangles, -1 for a
// code that is no figure (nothing drawn).
std::int32_t DrawFigure(platform::Device& dev, const DrawingResources& res, int code, platform::DevicePoint a,
                        platform::DevicePoint b);

// The device pixels a figure drawn with a one-pixel pen can touch; right and bottom lie just
// outside.
struct FigureBounds {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};
FigureBounds FigureBox(int code, platform::DevicePoint a, platform::DevicePoint b);

// The brush of a shape colour index: solid colours 0..8, hollow for 9 (and anything else).
int ShapeBrushIndex(int colour);

// Right and bottom limit of all decorations plus their margin, in window pixels at scale 1.
// Squares, triangles and crosses count with their half size, so none is cut off at the edge
// of an exported picture.
platform::DevicePoint DecorationExtent(const core::Workspace& ws);

}  // namespace map
