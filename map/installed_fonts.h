#pragma once
// Font records completed from the installed fonts: what the window does at start-up and what
// every picture of the command line needs, so both describe the same faces.
#include "core/workspace.h"

namespace map {

// Fills weight, character set, pitch and family of record from the installed face of its name;
// false (record unchanged) when no such face or substitute is installed.
bool FillFromInstalled(core::FontRecord& record);

// The four map font records (title, legend, decoration, area names) filled from the installed
// faces; each keeps its configured height, with width 0.
void FillMapFonts(core::Workspace& ws);

}  // namespace map
