#pragma once
// The two entry points that draw a complete map onto a device, in one fixed layer order:
// background picture, the map of the current MapKind, figure decorations, text decorations.
#include <cstdint>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "map/render_pass.h"
#include "platform/device.h"

namespace map {

// Window paint, printing and preview: the background picture is stretched by the scale.
void DrawMapToCanvas(const core::Workspace& ws, const DrawingResources& res, platform::Device& dev, double scale,
                     std::uint8_t flags, std::int32_t orgX, std::int32_t orgY);

// Metafiles, bitmaps, clipboard and full screen: the background picture plays in its own
// coordinates.
void DrawMapToDC(const core::Workspace& ws, const DrawingResources& res, platform::Device& dev, double scale,
                 std::uint8_t flags, std::int32_t orgX, std::int32_t orgY);

// Layer 2: the map of the current MapKind.
void DrawMapLayer(const RenderPass& pass);

}  // namespace map
