#include <algorithm>
#include <cmath>

#include "core/class_proposal.h"

namespace core {

// For some n the divisor 6/5 rounds up and q comes out one lower than n*(t+1)/K. The proposed
// limits depend on q, so this order is part of their definition: the same data always gives
// the same proposal.
int Quantile(int n, int classes, int t) {
  volatile long double divisor = static_cast<long double>(classes) / static_cast<long double>(t + 1);
  long double quotient = static_cast<long double>(n) / divisor;
  return static_cast<int>(std::trunc(quotient));
}

std::vector<long double> EqualCountLimits(const std::vector<long double>& sorted, int classes) {
  const int n = static_cast<int>(sorted.size());
  std::vector<long double> limits;
  if (n == 0) return limits;
  // X[q + 1] with X counted from 1: the first value of the next class.
  for (int t = 0; t <= classes - 2; ++t) limits.push_back(sorted[std::min(Quantile(n, classes, t), n - 1)]);
  return limits;
}

}  // namespace core
