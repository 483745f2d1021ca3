#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core {

namespace {

// Digits beyond the requested ones: long double carries under 20 significant digits, so with
// 30 more an exact half shows as "5000..." and nothing else can, and the second rounding
// below is exact.
constexpr int ExtraDigits = 30;

}  // namespace

std::string FixedText(long double x, int width, int decimals) {
  decimals = std::clamp(decimals, 0, 60);
  width = std::clamp(width, 0, 255);
  if (!std::isfinite(x)) x = 0.0L;
  const bool negative = std::signbit(x) && x != 0.0L;
  const long double magnitude = std::fabs(x);

  // Integer digits of a finite long double are at most ~4933; 5100 bytes cover every case.
  std::string digits(5100, '\0');
  auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude,
                              std::chars_format::fixed, decimals + ExtraDigits);
  digits.resize(result.ptr - digits.data());

  // Round the decimal string at `decimals` places, half away from zero.
  std::size_t point = digits.find('.');
  std::string kept = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1, decimals);
  bool up = digits[point + 1 + decimals] >= '5';
  std::string number = kept + fraction;
  if (up) {
    int i = static_cast<int>(number.size()) - 1;
    while (i >= 0 && number[i] == '9') number[i--] = '0';
    if (i >= 0)
      ++number[i];
    else
      number.insert(number.begin(), '1');
  }
  std::string text = number.substr(0, number.size() - decimals);
  if (decimals > 0) text += "." + number.substr(number.size() - decimals);
  // A value that rounds to zero is written without a sign.
  bool allZero = std::all_of(number.begin(), number.end(), [](char c) { return c == '0'; });
  if (negative && !allZero) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string CountText(long long n) { return std::to_string(n); }

}  // namespace core
