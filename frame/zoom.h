#pragma once
// The tool bar's zoom buttons: both scales by a tenth more or less, stored as 6-byte reals.
// They change the drawing but are not a setting the user chose, so nothing is marked.
#include "core/workspace.h"

namespace frame {

void ZoomIn(core::Workspace& ws);
void ZoomOut(core::Workspace& ws);

}  // namespace frame
