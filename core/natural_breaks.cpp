#include <algorithm>
#include <functional>

#include "core/class_proposal.h"

namespace core {
namespace {

// Runs of equal values as one weighted point: no class boundary can fall inside a run, which
// a limit (the first value of the upper class) could not express.
struct Runs {
  std::vector<long double> value;
  std::vector<long double> count, sum, squares;  // prefix sums over the runs before index i
};

Runs RunsOf(const std::vector<long double>& sorted) {
  Runs r;
  for (long double x : sorted)
    if (r.value.empty() || x != r.value.back()) r.value.push_back(x);
  // Deviations from the middle of the range keep the squares small, so the differences of
  // the prefix sums lose little.
  const long double centre = (sorted.front() + sorted.back()) / 2.0L;
  const std::size_t m = r.value.size();
  r.count.assign(m + 1, 0.0L);
  r.sum.assign(m + 1, 0.0L);
  r.squares.assign(m + 1, 0.0L);
  std::size_t i = 0;
  long double c = 0.0L, s = 0.0L, q = 0.0L;
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    if (k > 0 && sorted[k] != sorted[k - 1]) {
      ++i;
      r.count[i] = c, r.sum[i] = s, r.squares[i] = q;
    }
    const long double d = sorted[k] - centre;
    c += 1.0L, s += d, q += d * d;
  }
  r.count[m] = c, r.sum[m] = s, r.squares[m] = q;
  return r;
}

// Sum of squared deviations of runs a .. b - 1 from their mean.
long double Cost(const Runs& r, std::size_t a, std::size_t b) {
  const long double n = r.count[b] - r.count[a];
  const long double s = r.sum[b] - r.sum[a];
  const long double q = r.squares[b] - r.squares[a];
  return std::max(0.0L, q - s * s / n);
}

}  // namespace

std::vector<long double> NaturalBreakLimits(const std::vector<long double>& sorted, int classes) {
  if (sorted.empty()) return {};
  const Runs r = RunsOf(sorted);
  const int m = static_cast<int>(r.value.size());
  const int K = std::min(classes, m);
  if (K < 2) return {};

  // best[i]: the least cost of the first i runs in k classes; split[k][i]: where the last of
  // those classes starts. The best start does not move left as i grows, so each class count
  // is solved by divide and conquer over i: O(K m log m) instead of O(K m^2).
  std::vector<long double> previous(m + 1), best(m + 1);
  std::vector<std::vector<int>> split(K + 1, std::vector<int>(m + 1, 0));
  for (int i = 1; i <= m; ++i) previous[i] = Cost(r, 0, i);
  for (int k = 2; k <= K; ++k) {
    std::function<void(int, int, int, int)> solve = [&](int lo, int hi, int optLo, int optHi) {
      if (lo > hi) return;
      const int mid = (lo + hi) / 2;
      int bestJ = -1;
      long double bestCost = 0.0L;
      for (int j = std::max(optLo, k - 1); j <= std::min(optHi, mid - 1); ++j) {
        const long double c = previous[j] + Cost(r, j, mid);
        if (bestJ < 0 || c < bestCost) bestJ = j, bestCost = c;
      }
      best[mid] = bestCost;
      split[k][mid] = bestJ;
      solve(lo, mid - 1, optLo, bestJ);
      solve(mid + 1, hi, bestJ, optHi);
    };
    solve(k, m, k - 1, m - 1);
    std::swap(previous, best);
  }
  std::vector<long double> limits(K - 1);
  int i = m;
  for (int k = K; k >= 2; --k) {
    i = split[k][i];
    limits[k - 2] = r.value[i];
  }
  return limits;
}

}  // namespace core
