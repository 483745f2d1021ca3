#pragma once
// The circle graph ("円(面積)グラフ"): one circle per area whose area follows the distance of the
// value from the base value, on the blank base map, with a reference circle as its legend.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/circle_statistics.h"
#include "core/workspace.h"
#include "map/map_transform.h"
#include "map/map_view.h"
#include "map/render_pass.h"
#include "platform/host.h"

namespace map {

// Runs the circle dialog with the prepared texts and the current colours; true on OK with
// *result filled.
using CircleDialogRunner =
    std::function<bool(const core::CircleDialogTexts& texts, int plusColour, int minusColour, core::CircleDialogResult* result)>;

// The command: commit the grid's edits, the circle statistics (message 10), the dialog and its
// checks (message 12), the data's map loaded (message 3), then MapKind CircleMap. False when
// it stopped before showing the map.
bool ShowCircleMap(core::Workspace& ws, platform::Host& host, MapView& view,
                   const std::function<void()>& storeEditFields, const CircleDialogRunner& runDialog);

// The device radius of a value's circle: Round(sqrt(|d / refDiff|) * radius * factor) with
// d = value - base and factor = DrawScaleX * Scale. None when refDiff is 0 (no scale).
std::optional<std::int32_t> CircleRadiusOf(long double d, long double refDiff, int radius, double factor);

// The circle of data row t in device units, or none where the row gets no circle (no value,
// a value of 0, no area or label position on the map, no scale).
struct RowCircle {
  platform::DevicePoint centre;
  std::int32_t radius = 0;
};
std::optional<RowCircle> CircleOfRow(const core::Workspace& ws, int t, const MapTransform& transform,
                                     long double refDiff, double factor);

// The text beside the reference circle: "=" before a text that begins with a blank, else "= ".
std::string ReferenceCircleText(const std::string& refText);

// The map layer of MapKind CircleMap.
void DrawCircleMap(const RenderPass& pass);

}  // namespace map
