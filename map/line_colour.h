#pragma once
// AskLineColour: whether an export turns the lines and texts black (Monochrome), by the rule
// ColourChange and the window-text colour, asking the user where the rule says so.
#include "core/workspace.h"
#include "platform/host.h"

namespace map {

// -1 cancels the export, 0 keeps the colours, 1 sets Monochrome.
int AskLineColour(const core::Workspace& ws, platform::Host& host);

}  // namespace map
