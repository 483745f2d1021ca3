#pragma once
// Which commands the menus offer for the present state of the data and the map.
#include <string>

#include "core/workspace.h"

namespace frame {

// A value text the standard decimal conversion takes completely: blanks may stand in front,
// nothing may follow, and an empty text is no number.
bool IsNumericValue(const std::string& text);

// Value texts of rows 1..AreaCount that are numbers.
int CountNumericValues(const core::Workspace& ws);

struct MenuState {
  bool CopyData = false;
  bool PasteData = false;
  bool TRXSave = false;       // also WMetaSepCopy
  bool MapShown = false;      // WMetaSave, WebPageSave, WMetaCopy, BMapCopy, PrintMap, FullScreen, RedrawMap
  bool MePaintMap = false;
  bool MeCircleMap = false;
  bool WhiteBaseMap = false;
  bool WhiteDataMap = false;
  bool Decorations = false;   // DecChar1 .. DecCross
  bool DecFree = false;
  bool DecUndo = false;       // a decoration is on the shown map
};

// The enabling table. Run when a menu opens, after the grid's pending edit is stored: when
// nothing is shown in the map window, an armed decoration mode is disarmed.
MenuState MenuCheck(core::Workspace& ws, bool clipboardHasText);

}  // namespace frame
