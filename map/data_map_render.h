#pragma once
// A data file's map made ready for drawing without a window: the choropleth, circle-graph or
// blank-map command run as from the menu, its dialog answered with the proposed values.
#include <string>

#include "core/workspace.h"
#include "map/choropleth.h"
#include "map/map_view.h"
#include "platform/host.h"

namespace map {

enum class DataMapKind { Choropleth, Circle, Blank };

// Reads the data file at the path into the table (its map's area list included), as the
// open command reads it; a failure shows its message (6, 3 or 4) and gives false.
bool OpenDataFile(core::Workspace& ws, platform::Host& host, const std::string& path);

// The data table in ws is already read. Runs the command of `kind` with `classes` classes (0:
// the setting) and accepts its dialog unchanged, or as `answer` leaves the choropleth's; false
// with the command's message when it stops before showing the map.
bool ShowDataMap(core::Workspace& ws, platform::Host& host, MapView& view, DataMapKind kind, int classes,
                 const DataInfoDialogRunner& answer = nullptr);

}  // namespace map
