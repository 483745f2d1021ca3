/*
 * Derives which menu commands are enabled from the workspace: value texts are parsed and counted,
 * and the count is combined with what the map window shows.
 */
#include "frame/menu_state.h"

#include "core/text_utils.h"

namespace frame {

bool IsNumericValue(const std::string& text) {
  long double value;
  return core::ParseReal(text, &value);
}

int CountNumericValues(const core::Workspace& ws) {
  int count = 0;
  // Rows count from 1, so element 0 is skipped, and a ValueText shorter than AreaCount ends the
  // count early.
  for (int row = 1; row <= ws.AreaCount && row < static_cast<int>(ws.ValueText.size()); ++row) {
    if (IsNumericValue(ws.ValueText[row])) ++count;
  }
  return count;
}

MenuState MenuCheck(core::Workspace& ws, bool clipboardHasText) {
  const int numeric = CountNumericValues(ws);
  const bool drawn = ws.MapKind != core::MapNone;
  const bool shown = drawn || ws.BackgroundLoaded;
  MenuState s;
  s.CopyData = !ws.DataTitle.empty() || numeric > 0;
  s.PasteData = clipboardHasText;
  s.TRXSave = drawn;
  s.MapShown = shown;
  s.MePaintMap = numeric >= 2;
  s.MeCircleMap = numeric >= 1;
  s.WhiteBaseMap = !ws.BaseMap.empty();
  s.WhiteDataMap = ws.AreaCount > 0;
  s.Decorations = shown;
  // Must come before DecFree is worked out from the mode; it also means that this check changes
  // the workspace.
  if (!shown) ws.DecorationMode = 0;
  s.DecFree = shown && ws.DecorationMode != 0;
  s.DecUndo = shown && (ws.Figures.Count > 0 || ws.Texts.Count > 0);
  return s;
}

}  // namespace frame
