#pragma once
// The fixed-point text form of numbers in the statistics, the class limits and the legend:
// right-aligned in a field of blanks, rounded to a given number of decimals.
#include <string>

namespace core {

// x with `decimals` digits after the point (none and no point when 0), rounded half away from
// zero, padded with blanks on the left to `width` bytes; longer than width when it needs to be.
// Independent of the process locale.
std::string FixedText(long double x, int width, int decimals);

// A count without padding.
std::string CountText(long long n);

}  // namespace core
