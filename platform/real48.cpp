#include "platform/real48.h"

#include <cmath>

namespace platform {

long double RoundToReal48(long double x) {
  if (x == 0.0L || std::isnan(x)) return 0.0L;
  int exponent = 0;
  long double fraction = std::frexp(x, &exponent);  // 0.5 <= |fraction| < 1
  // 40 significant bits: scale the fraction to an integer and round half to even.
  long double scaled = std::ldexp(fraction, 40);
  long double rounded = std::nearbyint(scaled);  // default rounding mode: ties to even
  long double result = std::ldexp(rounded, exponent - 40);
  // The 8-bit exponent (bias 129) covers 2^-128 .. 2^126 * (2 - 2^-39).
  const long double largest = std::ldexp(std::ldexp(1.0L, 40) - 1.0L, 126 - 39);
  if (std::fabs(result) > largest) return result < 0 ? -largest : largest;
  if (std::fabs(result) < std::ldexp(1.0L, -128)) return 0.0L;
  return result;
}

}  // namespace platform
