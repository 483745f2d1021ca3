#include "core/class_proposal.h"

namespace core {

std::vector<long double> StdDevLimits(long double mean, long double deviation, int classes) {
  std::vector<long double> limits;
  // With an odd number of limits the middle one is the mean; with an even number the mean is
  // the middle of the central class.
  const long double centre = (classes - 2) / 2.0L;
  for (int j = 0; j <= classes - 2; ++j) limits.push_back(mean + (j - centre) * deviation);
  return limits;
}

}  // namespace core
