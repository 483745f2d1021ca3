/*
 * Writes colours as text and turns each hatch style into an 8 x 8 bit tile, the form a pattern
 * brush has.
 */
#include "platform/device.h"

#include <cstdio>

namespace platform {

// The mask keeps the low 24 bits, so the text is exactly seven characters long: 0xFF0A0B0C gives
// "#0A0B0C".
std::string HexColour(Rgb colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return buffer;
}

std::array<std::uint8_t, 8> HatchRows(HatchStyle hatch) {
  std::array<std::uint8_t, 8> rows{};
  for (int r = 0; r < 8; ++r) {
    std::uint8_t horizontal = r == 0 ? 0xFF : 0x00;
    std::uint8_t vertical = 0x80;
    // For r = 2 this is 0x20, the third pixel from the left, and `up` is 0x04, the third from the
    // right.
    std::uint8_t down = static_cast<std::uint8_t>(0x80 >> r);  // "\": top left to bottom right
    std::uint8_t up = static_cast<std::uint8_t>(0x01 << r);    // "/": top right to bottom left
    switch (hatch) {
      case HatchStyle::Horizontal: rows[r] = horizontal; break;
      case HatchStyle::Vertical: rows[r] = vertical; break;
      case HatchStyle::FDiagonal: rows[r] = down; break;
      case HatchStyle::BDiagonal: rows[r] = up; break;
      case HatchStyle::Cross: rows[r] = horizontal | vertical; break;
      case HatchStyle::DiagCross: rows[r] = down | up; break;
    }
  }
  return rows;
}

}  // namespace platform
