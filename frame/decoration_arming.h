#pragma once
// Arming the map window's mouse input for one kind of decoration.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/decorations.h"
#include "core/workspace.h"

namespace frame {

using core::DecorationModeCode;
using core::DecorNone, core::DecorTextOpaque, core::DecorTextTransparent, core::DecorLine, core::DecorDottedLine,
    core::DecorRectangle, core::DecorCircle, core::DecorSquare, core::DecorTriangle, core::DecorCross;

// For the filled shapes (modes 6..9): the slot in ShapeColor and the colour dialog's caption
// (Shift-JIS); -1 and empty for the other modes.
int ShapeSlotOf(int mode);
std::string ShapeCaptionOf(int mode);

// Asks for the fill colour with the shape's caption, preset with *colour; true on OK with the
// chosen colour in *colour.
using ColourChooser = std::function<bool(const std::string& caption, std::uint8_t* colour)>;

// Sets DecorationMode to mode; a filled shape asks for its colour first and is armed only when
// the user confirms it (then its ShapeColor takes the colour). Returns whether the mode changed
// hands, i.e. false when the colour question was cancelled.
bool ArmDecoration(core::Workspace& ws, int mode, const ColourChooser& chooseColour);

// Check marks of the nine arming items DecChar1 .. DecCross for a mode.
std::array<bool, 9> DecorationChecks(int mode);

}  // namespace frame
