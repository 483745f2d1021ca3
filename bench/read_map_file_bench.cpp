// ReadMapFile on a generated map of 3440 areas and 1,500,000 points, beside a plain read of
// the same file's bytes into memory: the floor any reader pays.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/idt_file.h"
#include "platform/file_io.h"

namespace {

const std::string& GeneratedMap() {
  static const std::string path = [] {
    std::string p = "/tmp/read_map_file_bench_" + std::to_string(::getpid()) + ".IDT";
    std::string header = "generated\r\n@RESOLUTION = 1280,800\r\n@INDEXPOSITION = 10,10\r\n";
    for (int i = 1; i <= 3440; ++i) header += "area" + std::to_string(i) + " = " + std::to_string(i % 1200 + 10) + ",300\r\n";
    header += "@STARTOFPOINTS\r\n";
    std::string points;
    points.reserve(1500000 * 4);
    for (int i = 0; i < 1500000; ++i) {
      // One separator every 436 points gives each area's polygon its own run.
      int x = i % 436 == 0 ? 0 : 1 + i % 1279;
      int y = i % 436 == 0 ? 0 : 1 + (i / 7) % 799;
      for (int v : {x, y}) {
        points.push_back(static_cast<char>(v & 0xFF));
        points.push_back(static_cast<char>(v >> 8));
      }
    }
    platform::SaveAtomically(p, header + points);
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

// 20 MB of random bytes: no header, 0 bytes everywhere. Failing must cost one pass.
void BM_ReadMapFileOfNoise(benchmark::State& state) {
  static const std::string path = [] {
    std::string p = "/tmp/read_map_file_bench_noise_" + std::to_string(::getpid()) + ".IDT";
    std::string bytes(20 << 20, '\0');
    std::uint64_t x = 88172645463325252ULL;
    for (char& c : bytes) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      c = static_cast<char>(x);
    }
    platform::SaveAtomically(p, bytes);
    std::atexit([] { std::remove(path.c_str()); });
    return p;
  }();
  static core::Workspace ws;
  for (auto _ : state) {
    if (core::ReadMapFile(ws, path)) state.SkipWithError("noise read as a map");
  }
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapFileOfNoise)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
