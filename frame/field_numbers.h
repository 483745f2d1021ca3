#pragma once
// Numbers typed into the dialogs, read the way the standard decimal conversions read them:
// blanks may stand in front, nothing may follow. A field that is no number leaves its
// setting alone.
#include <cstdint>
#include <string>

namespace frame {

// A whole number in the 16-bit range.
bool ReadInt16Field(const std::string& text, std::int16_t* out);
// A decimal real (sign, digits, point, exponent).
bool ReadRealField(const std::string& text, long double* out);

}  // namespace frame
