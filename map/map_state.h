#pragma once
// The workspace side of the map window's clear, reset and redraw commands and of its cursor.
#include <functional>

#include "core/workspace.h"
#include "map/map_view.h"
#include "map/redraw_decorations.h"
#include "platform/host.h"

namespace map {

// No map, no decorations, no background; the next paint scrolls back to the origin.
void ClearMapState(core::Workspace& ws);
// The same, but the background picture stays.
void ResetMapStateForNewMap(core::Workspace& ws);

// The end of a command that shows a map of `kind`: the decorations go or stay as the user
// chose, and the next paint scrolls back to the origin.
void ShowMapKind(core::Workspace& ws, MapView& view, RedrawDecorations& decorations, core::MapKindCode kind);

// Whether the redraw command draws again. For a choropleth or circle map `refreshValues`
// (commit the grid's edits and convert the value texts again) runs first; then message 10 when
// no row has a value, or 11 for a choropleth with fewer than two.
bool RedrawAllowed(core::Workspace& ws, platform::Host& host, const std::function<void()>& refreshValues);

enum class MapCursor { Arrow, CharInput, CrossLine, CrossDot, ArrowHead };
// The cursor of a decoration input mode.
MapCursor CursorFor(int decorationMode);

}  // namespace map
