/*
 * Reads dialog text as numbers, scanning 16-bit integers here and leaving reals to
 * core::ParseReal; a rejected integer leaves *out unwritten.
 */
#include "frame/field_numbers.h"

#include "core/text_utils.h"

namespace frame {

bool ReadInt16Field(const std::string& text, std::int16_t* out) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Rejects an empty field, blanks alone and a lone sign.
  if (i == text.size()) return false;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    // Stops long digit strings before they overflow; 32768 passes here because "-32768" needs it.
    if (value > 32768) return false;
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return false;
  *out = static_cast<std::int16_t>(value);
  return true;
}

bool ReadRealField(const std::string& text, long double* out) { return core::ParseReal(text, out); }

}  // namespace frame
