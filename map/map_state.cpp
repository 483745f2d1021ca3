/*
 * Resets the map window's part of the workspace, switches it to another kind of map and decides
 * whether a redraw makes sense. MapKind steers all of it, and ScrollResetPending is only raised
 * here, as a request to the next paint.
 */
#include "map/map_state.h"

#include <algorithm>

#include "core/limits.h"
#include "core/messages.h"

namespace map {

void ResetMapStateForNewMap(core::Workspace& ws) {
  ws.MapKind = core::MapNone;
  ws.ScrollResetPending = true;
  ws.DecorationMode = core::DecorNone;
  // Only the counts are cleared; old entries stay in the arrays, so readers must stop at Count.
  ws.Figures.Count = 0;
  ws.Texts.Count = 0;
}

void ClearMapState(core::Workspace& ws) {
  ResetMapStateForNewMap(ws);
  ws.BackgroundWidth = 0;
  ws.BackgroundHeight = 0;
  ws.BackgroundLoaded = false;
}

void ShowMapKind(core::Workspace& ws, MapView& view, RedrawDecorations& decorations, core::MapKindCode kind) {
  ws.MapKind = kind;
  ws.ScrollResetPending = true;
  decorations.MapShown();
  view.InvalidateMap();
}

bool RedrawAllowed(core::Workspace& ws, platform::Host& host, const std::function<void()>& refreshValues) {
  // A background picture alone is enough to redraw; it then skips the value checks, which concern
  // two map kinds only.
  if (ws.MapKind == core::MapNone && !ws.BackgroundLoaded) return false;
  if (ws.MapKind == core::MapChoropleth || ws.MapKind == core::MapCircle) {
    if (refreshValues) refreshValues();
    // Rows are numbered from 1 and element 0 is not counted, so a Value of 101 elements has at
    // most 100 rows. Value must not be empty, or the clamp would get an upper bound below its
    // lower one.
    int rows = std::clamp<int>(ws.AreaCount, 0, static_cast<int>(ws.Value.size()) - 1);
    int valid = 0;
    // The marker for a missing value may have been rounded to a 6-byte real on its way into the
    // table, so both the rounded and the plain form are compared.
    const long double invalid = platform::Real48(core::InvalidValue);
    for (int i = 1; i <= rows; ++i) {
      long double v = ws.Value[i];
      if (v != invalid && v != core::InvalidValue) ++valid;
    }
    if (valid == 0) {
      core::ShowMessage(host, core::MsgNoData);
      return false;
    }
    if (ws.MapKind == core::MapChoropleth && valid < 2) {
      core::ShowMessage(host, core::MsgTooFewData);
      return false;
    }
  }
  return true;
}

MapCursor CursorFor(int decorationMode) {
  switch (decorationMode) {
    case core::DecorTextOpaque:
    case core::DecorTextTransparent: return MapCursor::CharInput;
    case core::DecorLine:
    case core::DecorRectangle: return MapCursor::CrossLine;
    case core::DecorDottedLine: return MapCursor::CrossDot;
    case core::DecorCircle:
    case core::DecorSquare:
    case core::DecorTriangle:
    case core::DecorCross: return MapCursor::ArrowHead;
    default: return MapCursor::Arrow;
  }
}

}  // namespace map
