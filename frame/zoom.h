#pragma once
// The tool bar's zoom buttons: both scales by a tenth more or less, stored as 6-byte reals.
// They change the drawing but are not a setting the user chose, so nothing is marked.
#include "core/workspace.h"

namespace frame {

void ZoomIn(core::Workspace& ws);
void ZoomOut(core::Workspace& ws);

// The fit-to-window command: the first use scales the map so its extent (width x height at
// the current scales) fits the window, keeping its proportions; the next use brings back the
// scales from before. A zoom in between makes the next use fit again. Marks nothing: the
// settings file keeps its magnification.
struct FitState {
  bool fitted = false;
  long double beforeX = 1.0L, beforeY = 1.0L;  // the scales the fit replaced
  long double fitX = 1.0L, fitY = 1.0L;        // the scales the fit set
};
// False when there is no map extent or window to fit.
bool FitToWindow(core::Workspace& ws, FitState& state, int extentWidth, int extentHeight, int windowWidth,
                 int windowHeight);

}  // namespace frame
