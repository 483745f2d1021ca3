// ReadMapFile on a generated map of 3440 areas and 1,500,000 points, beside a plain read of
// the same file's bytes into memory: the floor any reader pays.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/generated_map.h"
#include "core/idt_file.h"
#include "platform/file_io.h"

namespace {

const std::string& GeneratedMap() {
  static const std::string path = [] {
    std::string p = bench::WriteGeneratedMap("read_map_file_bench", "10,10");
    std::atexit([] { std::remove(GeneratedMap().c_str()); });
    return p;
  }();
  return path;
}

void BM_PlainRead(benchmark::State& state) {
  const std::string& path = GeneratedMap();
  for (auto _ : state) {
    auto bytes = platform::ReadFileBytes(path);
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_ReadMapFile(benchmark::State& state) {
  const std::string& path = GeneratedMap();
  static core::Workspace ws;
  for (auto _ : state) {
    bool ok = core::ReadMapFile(ws, path);
    if (!ok) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(ws.LastPoint);
  }
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
