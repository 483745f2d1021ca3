/*
 * Turns a decoration mode into menu check marks or an armed mouse mode, asking for a fill colour
 * on the way when the mode is a filled shape.
 */
#include "frame/decoration_arming.h"

#include "platform/text_codec.h"

namespace frame {

int ShapeSlotOf(int mode) { return core::IsShapeMode(mode) ? mode - DecorCircle : -1; }

std::string ShapeCaptionOf(int mode) {
  static const char* const kCaptions[] = {"円", "正方形", "正三角形", "×印"};
  int slot = ShapeSlotOf(mode);
  return slot < 0 ? std::string() : platform::Utf8ToSjis(kCaptions[slot]);
}

bool ArmDecoration(core::Workspace& ws, int mode, const ColourChooser& chooseColour) {
  if (mode < DecorNone || mode > DecorCross) return false;
  int slot = ShapeSlotOf(mode);
  if (slot >= 0) {
    // The chooser works on a copy, so a cancelled question leaves both ShapeColor and
    // DecorationMode as they were.
    std::uint8_t colour = ws.ShapeColor[slot];
    if (!chooseColour || !chooseColour(ShapeCaptionOf(mode), &colour)) return false;
    ws.ShapeColor[slot] = colour;
  }
  ws.DecorationMode = static_cast<std::uint8_t>(mode);
  return true;
}

std::array<bool, 9> DecorationChecks(int mode) {
  std::array<bool, 9> checks{};
  // A mode outside this range leaves all nine items unchecked.
  if (mode >= DecorTextOpaque && mode <= DecorCross) checks[mode - DecorTextOpaque] = true;
  return checks;
}

}  // namespace frame
