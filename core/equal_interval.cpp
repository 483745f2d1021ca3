#include "core/class_proposal.h"

namespace core {

std::vector<long double> EqualIntervalLimits(const std::vector<long double>& sorted, int classes) {
  std::vector<long double> limits;
  if (sorted.empty() || classes < 2) return limits;
  const long double min = sorted.front(), max = sorted.back();
  // Each limit from the minimum directly, so rounding does not add up along the classes.
  for (int k = 1; k < classes; ++k) limits.push_back(min + (max - min) * k / classes);
  return limits;
}

}  // namespace core
