/*
 * Builds the header that goes in front of a metafile: ten words are written low byte first while
 * their XOR is gathered, and the sum follows as the eleventh, which makes 22 bytes.
 */
#include "platform/wmf_format.h"

namespace platform::wmf {

std::string PlaceableHeader(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                            std::uint16_t unitsPerInch) {
  // The low half of the key goes first, so GetLong reads the same 32-bit value back.
  const std::uint16_t words[10] = {static_cast<std::uint16_t>(PlaceableKey & 0xFFFF),
                                   static_cast<std::uint16_t>(PlaceableKey >> 16),
                                   0,
                                   static_cast<std::uint16_t>(left),
                                   static_cast<std::uint16_t>(top),
                                   static_cast<std::uint16_t>(right),
                                   static_cast<std::uint16_t>(bottom),
                                   unitsPerInch,
                                   0,
                                   0};
  std::string out;
  std::uint16_t sum = 0;
  for (std::uint16_t w : words) {
    PutWord(out, w);
    sum ^= w;
  }
  PutWord(out, sum);
  return out;
}

}  // namespace platform::wmf
