#include <cmath>
#include <limits>

#include "core/class_proposal.h"
#include "core/number_text.h"
#include "core/text_utils.h"

namespace core {
namespace {

long double RoundSignificant(long double x, int digits) {
  if (x == 0.0L || !std::isfinite(x)) return x;
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  const int shift = digits - 1 - exponent;
  // Dividing by an exact power of ten keeps whole hundreds whole.
  if (shift >= 0) {
    const long double f = std::pow(10.0L, shift);
    return std::round(x * f) / f;
  }
  const long double f = std::pow(10.0L, -shift);
  return std::round(x / f) * f;
}

// The value as the dialog shows it with `decimals` decimals.
long double AsWritten(long double x, int decimals) { return ReadReal(FixedText(x, 0, decimals)); }

}  // namespace

std::vector<long double> NiceLimits(const std::vector<long double>& limits, int decimals) {
  const std::size_t n = limits.size();
  std::vector<long double> written(n), nice(n);
  for (std::size_t i = 0; i < n; ++i) written[i] = AsWritten(limits[i], decimals);
  for (std::size_t i = 0; i < n; ++i) {
    // Below the next limit as written, above this one's rounded predecessor: the full value
    // always fits when the written limits ascend, so every later limit still finds a place.
    const long double low = i == 0 ? -std::numeric_limits<long double>::infinity() : nice[i - 1];
    const long double high = i + 1 == n ? std::numeric_limits<long double>::infinity() : written[i + 1];
    nice[i] = written[i];
    for (int digits = 1; digits <= 20; ++digits) {
      const long double r = AsWritten(RoundSignificant(limits[i], digits), decimals);
      if (r > low && r < high) {
        nice[i] = r;
        break;
      }
    }
  }
  return nice;
}

}  // namespace core
