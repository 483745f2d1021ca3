/*
 * Packs the arguments into one RenderPass and hands that same pass to the map layer, the figures
 * and the text decorations, so scale, flags and origin agree between them. What is drawn later
 * covers what was drawn before, so the background has to be played first. The two entry points
 * differ only in how they play that background.
 */
#include "map/render_pipeline.h"

#include <cmath>

#include "map/base_map.h"
#include "map/choropleth.h"
#include "map/circle_map.h"
#include "map/decoration_drawing.h"
#include "map/map_texts.h"

namespace map {
namespace {

void DrawUpperLayers(const RenderPass& pass) {
  DrawMapLayer(pass);
  DrawFigures(pass);
  DrawTextDecorations(pass);
}

}  // namespace

void DrawMapLayer(const RenderPass& pass) {
  // Each map kind draws its own title and names inside its layer.
  switch (pass.ws.MapKind) {
    case core::MapBlank:
      DrawBaseMap(pass);
      break;
    case core::MapChoropleth:
      DrawChoropleth(pass);
      break;
    case core::MapCircle:
      DrawCircleMap(pass);
      break;
    default:
      break;
  }
}

void DrawMapToCanvas(const core::Workspace& ws, const DrawingResources& res, platform::Device& dev, double scale,
                     std::uint8_t flags, std::int32_t orgX, std::int32_t orgY) {
  RenderPass pass{ws, res, dev, scale, flags, orgX, orgY};
  if (ws.BackgroundLoaded && res.Background) {
    // The scaled size is cut to whole pixels before the origin comes off: width 101 at scale 1.5
    // gives 151, and with orgX 20 the picture spans -20 to 131.
    auto right = static_cast<std::int32_t>(std::trunc(ws.BackgroundWidth * scale)) - orgX;
    auto bottom = static_cast<std::int32_t>(std::trunc(ws.BackgroundHeight * scale)) - orgY;
    res.Background->PlayStretched(dev, -orgX, -orgY, right, bottom);
  }
  DrawUpperLayers(pass);
}

void DrawMapToDC(const core::Workspace& ws, const DrawingResources& res, platform::Device& dev, double scale,
                 std::uint8_t flags, std::int32_t orgX, std::int32_t orgY) {
  RenderPass pass{ws, res, dev, scale, flags, orgX, orgY};
  if (ws.BackgroundLoaded && res.Background) res.Background->Play(dev);
  DrawUpperLayers(pass);
}

}  // namespace map
