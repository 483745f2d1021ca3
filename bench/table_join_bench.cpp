// Joining a table of every area with 50 columns (about 1 MB of UTF-8 CSV) to the 3440-area
// map: the read alone, the join alone, both as the command does them, and both for a table of
// two rows to each of half the areas, summed and made rates of another column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>

#include "bench/generated_map.h"
#include "core/idt_file.h"
#include "data/table_join.h"

namespace {

constexpr int kColumns = 50;

// Rows in shuffled order; every third name in full-width letters and digits, every fifth with
// a blank inside, every seventh column with thousands separators.
// rowsPerArea 2: each of the first half of the areas has two rows, as a finer table has.
std::string TableBytes(int rowsPerArea = 1) {
  std::vector<int> order(core::MaxAreas);
  std::iota(order.begin(), order.end(), 1);
  for (int& area : order) area = (area - 1) / rowsPerArea + 1;
  std::mt19937 random(11);
  std::shuffle(order.begin(), order.end(), random);
  std::uniform_int_distribution<int> value(0, 99999);
  std::string out = "name";
  for (int c = 2; c <= kColumns; ++c) out += ",v" + std::to_string(c);
  out += "\r\n";
  for (int area : order) {
    std::string name = "area" + std::to_string(area);
    if (area % 5 == 0) name.insert(4, " ");
    if (area % 3 == 0) {
      std::string wide;
      for (char ch : name) {
        wide += ch == ' ' ? std::string(" ") : ch <= '9' ? "\xEF\xBC" + std::string(1, static_cast<char>(0x90 + ch - '0'))
                          : "\xEF\xBD" + std::string(1, static_cast<char>(0x81 + ch - 'a'));
      }
      name = wide;
    }
    out += name;
    for (int c = 2; c <= kColumns; ++c) {
      const int v = value(random);
      out += c % 7 == 2 && v >= 1000 ? ",\"" + std::to_string(v / 1000) + "," + std::to_string(1000 + v % 1000).substr(1) + "\""
                       : "," + std::to_string(v);
    }
    out += "\r\n";
  }
  return out;
}

struct Fixture {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  std::string bytes = TableBytes();
  std::string twice = TableBytes(2);
  Fixture() {
    const std::string map = bench::WriteGeneratedMap("table_join_bench", "10,10");
    core::ReadAreaList(*ws, map);
    std::remove(map.c_str());
  }
};

// Built on the first call and shared by the three benchmarks, which call it before their timed
// loops.
Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_ReadTable(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(data::ReadTable(f.bytes));
  state.counters["bytes"] = static_cast<double>(f.bytes.size());
}

void BM_JoinTable(benchmark::State& state) {
  Fixture& f = Shared();
  // The table is parsed once outside the loop, so only the join is timed.
  const data::TableReadResult read = data::ReadTable(f.bytes);
  for (auto _ : state) {
    data::JoinResult r = data::JoinTable(read.table, f.ws->AreaName, f.ws->AreaCount, {data::KeyKind::Name, 1, 30, 1});
    // The blanks and full-width letters must not cost a match; a join that missed such rows would
    // be timing different work.
    if (r.matched != core::MaxAreas) state.SkipWithError("not every area matched");
    benchmark::DoNotOptimize(r);
  }
}

void BM_ReadAndJoin(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    const data::TableReadResult read = data::ReadTable(f.bytes);
    data::JoinResult r = data::JoinTable(read.table, f.ws->AreaName, f.ws->AreaCount, {data::KeyKind::Name, 1, 30, -1});
    if (r.matched != core::MaxAreas) state.SkipWithError("not every area matched");
    benchmark::DoNotOptimize(r);
  }
}

void BM_ReadAndJoinSummedRates(benchmark::State& state) {
  Fixture& f = Shared();
  data::JoinOptions options{data::KeyKind::Name, 1, 30, -1};
  options.aggregate = data::Aggregate::Sum;
  options.perColumn = 31;
  options.perUnit = 1000;
  for (auto _ : state) {
    const data::TableReadResult read = data::ReadTable(f.twice);
    data::JoinResult r = data::JoinToMap(read.table, *f.ws, options);
    if (r.matched != core::MaxAreas || r.severalRows != core::MaxAreas / 2 || !data::JoinRefusal(r, options).empty())
      state.SkipWithError("the rows did not land two to an area");
    benchmark::DoNotOptimize(r);
  }
}

}  // namespace

BENCHMARK(BM_ReadTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndJoin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndJoinSummedRates)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
