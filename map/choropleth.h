#pragma once
// The choropleth ("塗り分け地図"): the command that computes the statistics, lets the user settle
// the class limits and shows the map, and the drawing of the classes with their legend.
#include <functional>
#include <string>

#include "core/statistics.h"
#include "core/workspace.h"
#include "map/map_view.h"
#include "map/render_pass.h"
#include "platform/host.h"

namespace map {

// Runs the data-information dialog on the workspace; true when it closed with OK.
using DataInfoDialogRunner = std::function<bool(core::Workspace&)>;

// The command: commit the grid's edits, statistics (messages 9, 10, 11), the dialog, the
// limits copied, the data's map loaded (message 3), then MapKind Choropleth. False when it
// stopped before showing the map.
bool ShowChoropleth(core::Workspace& ws, platform::Host& host, MapView& view,
                    const std::function<void()>& storeEditFields, const DataInfoDialogRunner& runDialog);

// The limits read from the dialog rise (or repeat) from one to the next.
bool LimitsInOrder(const core::ClassBounds& bounds);

// Loads DataMapFile for drawing unless it is already the loaded map; on failure message 3
// names it, LoadedMapFile is emptied and the result is false.
bool LoadDataMapForDrawing(core::Workspace& ws, platform::Host& host, MapView& view);

// The map layer of MapKind Choropleth.
void DrawChoropleth(const RenderPass& pass);

}  // namespace map
