// Each proposal of class limits on 3440 values and eight classes: the sorted values are given,
// as ComputeStatistics has them after its sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/class_proposal.h"

namespace {

// The seed is fixed, so with one standard library each run proposes limits on the same values and
// the times can be compared. Rounding to whole numbers allows equal values, as real data has.
core::ProposalInputs Inputs() {
  core::ProposalInputs in;
  std::mt19937 random(7);
  std::lognormal_distribution<double> value(10.0, 1.5);  // skewed, like populations
  for (int i = 0; i < 3440; ++i) in.sorted.push_back(static_cast<long double>(std::round(value(random))));
  std::sort(in.sorted.begin(), in.sorted.end());
  long double sum = 0, squares = 0;
  for (long double x : in.sorted) sum += x;
  in.mean = sum / in.sorted.size();
  for (long double x : in.sorted) squares += (x - in.mean) * (x - in.mean);
  // Divides by n - 1, here 3439, which makes this the sample deviation. It needs the mean from the
  // loop before it.
  in.deviation = std::sqrt(squares / (in.sorted.size() - 1));
  return in;
}

void BM_Proposal(benchmark::State& state) {
  const core::ProposalInputs in = Inputs();
  // The two arguments arrive in the order of the ArgsProduct lists: first the method, then 0 or 1
  // for nice. Four methods by two settings make eight runs.
  const auto method = static_cast<core::ProposalMethod>(state.range(0));
  const bool nice = state.range(1) != 0;
  state.SetLabel(std::string(core::ProposalName(method)) + (nice ? ",nice" : ""));
  for (auto _ : state) benchmark::DoNotOptimize(core::ProposeLimits(method, nice, in, 8, 0));
}

}  // namespace

BENCHMARK(BM_Proposal)
    ->ArgsProduct({{core::ProposeEqualCount, core::ProposeEqualInterval, core::ProposeNatural, core::ProposeStdDev},
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
