#pragma once
// A font in the logical-font layout the settings file and the map drawing speak of.
#include <cstdint>
#include <string>

namespace core {

struct FontRecord {
  std::int32_t Height = 0;  // negative: character height in device units
  std::int32_t Width = 0;   // 0: the face's own width
  std::int32_t Escapement = 0;
  std::int32_t Orientation = 0;
  std::int32_t Weight = 0;
  std::uint8_t Italic = 0;
  std::uint8_t Underline = 0;
  std::uint8_t StrikeOut = 0;
  std::uint8_t CharSet = 0;
  std::uint8_t OutPrecision = 0;
  std::uint8_t ClipPrecision = 0;
  std::uint8_t Quality = 0;
  std::uint8_t PitchAndFamily = 0;
  std::string FaceName;  // Shift-JIS, at most 31 bytes
};

}  // namespace core
