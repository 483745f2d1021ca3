// The statistics of a full data table (3440 rows), beside the single conversion pass that
// every redraw pays (RefreshValues) and the class search of a choropleth pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "core/number_text.h"
#include "core/statistics.h"

namespace {

// The seed is fixed, so each benchmark gets the same table: values from -5000.00 to 99999.99 with
// two decimals.
std::unique_ptr<core::Workspace> FullTable() {
  auto ws = std::make_unique<core::Workspace>();
  ws->AreaCount = core::MaxAreas;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> cents(-500000, 9999999);
  // Rows count from 1; every 97th (97, 194 and so on) is left blank, so the passes meet missing
  // values too.
  for (int i = 1; i <= core::MaxAreas; ++i)
    ws->ValueText[i] = i % 97 == 0 ? std::string() : core::FixedText(cents(random) / 100.0L, 0, 2);
  ws->ClassCount = 5;
  return ws;
}

void BM_ComputeStatistics(benchmark::State& state) {
  auto ws = FullTable();
  for (auto _ : state) benchmark::DoNotOptimize(core::ComputeStatistics(*ws));
}

void BM_RefreshValues(benchmark::State& state) {
  auto ws = FullTable();
  for (auto _ : state) benchmark::DoNotOptimize(core::RefreshValues(*ws));
}

void BM_ClassOfEveryRow(benchmark::State& state) {
  auto ws = FullTable();
  // This must run before LimitDraft is copied and before the loop reads Value, since nothing else
  // here fills them. The bounds are also parsed ahead of the loop, which leaves only the search in
  // the timing.
  core::ComputeStatistics(*ws);
  ws->ClassLimits = ws->LimitDraft;
  const core::ClassBounds bounds = core::ReadClassBounds(ws->ClassLimits);
  for (auto _ : state) {
    // The sum makes each ClassOf result count, so the calls cannot be optimised away.
    int sum = 0;
    for (int i = 1; i <= ws->AreaCount; ++i) sum += core::ClassOf(bounds, 1, ws->Value[i]);
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(BM_ComputeStatistics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassOfEveryRow)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
