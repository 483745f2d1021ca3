#include "platform/real48.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace platform {
namespace {

// The 8-bit exponent (bias 129) covers 2^-128 .. 2^126 * (2 - 2^-39).
constexpr long double kLargest = 0x1.fffffffffep+126L;
constexpr long double kSmallest = 0x1p-128L;

// The general form, for encodings the bit path below does not take apart.
long double RoundByScaling(long double x) {
  if (x == 0.0L || std::isnan(x)) return 0.0L;
  int exponent = 0;
  long double fraction = std::frexp(x, &exponent);  // 0.5 <= |fraction| < 1
  long double rounded = std::nearbyint(std::ldexp(fraction, 40));  // ties to even
  long double result = std::ldexp(rounded, exponent - 40);
  if (std::fabs(result) > kLargest) return result < 0 ? -kLargest : kLargest;
  if (std::fabs(result) < kSmallest) return 0.0L;
  return result;
}

}  // namespace

long double RoundToReal48(long double x) {
  // x86 extended: 64-bit significand with its leading bit explicit, then sign and a 15-bit
  // exponent. Rounding drops the low 24 significand bits, so it is done on the bits directly.
  static_assert(std::numeric_limits<long double>::digits == 64, "x86 80-bit extended expected");
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&significand, &x, 8);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
  int exponent = signExponent & 0x7FFF;
  const bool negative = (signExponent & 0x8000) != 0;
  if (exponent == 0) return 0.0L;  // zero and denormals, far below 2^-128
  if (exponent == 0x7FFF || (significand >> 63) == 0) return RoundByScaling(x);  // inf, nan, unnormals
  std::uint64_t kept = significand >> 24;  // 40 bits, the top one set
  const std::uint64_t dropped = significand & 0xFFFFFF;
  if (dropped > 0x800000 || (dropped == 0x800000 && (kept & 1))) {
    if (++kept >> 40) {
      kept >>= 1;
      ++exponent;
    }
  }
  const int power = exponent - 16383;  // x = 1.f * 2^power
  if (power > 126) return negative ? -kLargest : kLargest;
  if (power < -128) return 0.0L;
  long double result = 0.0L;
  significand = kept << 24;
  signExponent = static_cast<std::uint16_t>(exponent | (negative ? 0x8000 : 0));
  std::memcpy(&result, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&result) + 8, &signExponent, 2);
  return result;
}

}  // namespace platform
