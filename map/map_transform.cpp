#include "map/map_transform.h"

#include <algorithm>

#include "map/decoration_drawing.h"

namespace map {

MapTransform TransformFor(const core::Workspace& ws, double scale, std::int32_t orgX, std::int32_t orgY) {
  MapTransform t;
  t.offsetX = ws.DrawOffsetX;
  t.offsetY = ws.DrawOffsetY;
  t.factorX = static_cast<double>(static_cast<long double>(ws.DrawScaleX));
  t.factorY = static_cast<double>(static_cast<long double>(ws.DrawScaleY));
  t.scale = scale;
  t.orgX = orgX;
  t.orgY = orgY;
  return t;
}

platform::DevicePoint MapToDevice(const core::Workspace& ws, std::int32_t px, std::int32_t py, double scale,
                                  std::int32_t orgX, std::int32_t orgY) {
  return TransformFor(ws, scale, orgX, orgY)(px, py);
}

Extent MapExtent(const core::Workspace& ws) {
  MapTransform t = TransformFor(ws, 1.0, 0, 0);
  Extent e{t.X(ws.MapResolution.x), t.Y(ws.MapResolution.y)};
  platform::DevicePoint d = DecorationExtent(ws);
  e.width = std::max(e.width, d.x);
  e.height = std::max(e.height, d.y);
  if (ws.BackgroundLoaded) {
    e.width = std::max<std::int32_t>(e.width, ws.BackgroundWidth);
    e.height = std::max<std::int32_t>(e.height, ws.BackgroundHeight);
  }
  return e;
}

}  // namespace map
