#pragma once
// Completes the workspace's font records from the installed fonts.
#include "core/workspace.h"
#include "map/installed_fonts.h"

namespace frame {

// For each record the installed face of its name fills weight, character set, pitch and
// family; the map fonts keep their configured heights (width 0). The grid font gets -g with
// g = h for a character height h <= 14 and h * 10 / 12 above.
void ResolveFonts(core::Workspace& ws, int characterHeight);

using map::FillFromInstalled;

// Grid font height for a character height of h pixels.
int GridFontHeight(int characterHeight);

}  // namespace frame
