#pragma once
// Values are stored as 6-byte reals: sign, 39-bit fraction with a hidden leading bit (a 40-bit
// significand) and an 8-bit exponent. Arithmetic runs in long double; a result is rounded to
// this precision wherever it is stored.
#include <cstdint>

namespace platform {

// Rounds x to the nearest 6-byte real (ties to even). Values beyond the range (about 1.7E38)
// become the largest finite value of the sign; values below about 2.9E-39 become 0.
long double RoundToReal48(long double x);

class Real48 {
 public:
  constexpr Real48() = default;
  Real48(long double x) : value_(RoundToReal48(x)) {}  // NOLINT: stored like an assignment
  operator long double() const { return value_; }      // NOLINT
  long double value() const { return value_; }

 private:
  long double value_ = 0.0L;
};

}  // namespace platform
