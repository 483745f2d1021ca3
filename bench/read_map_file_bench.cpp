// ReadMapFile on a generated map of 3440 areas and 1,500,000 points, beside a plain read of
// the same file's bytes into memory: the floor any reader pays.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/generated_map.h"
#include "core/idt_file.h"
#include "platform/file_io.h"
#include "tests/support/load_map.h"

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

// The tightest floor: one read of the whole file into a new buffer of its size, which is
// neither cleared first nor copied on the way.
void BM_PlainReadOnce(benchmark::State& state) {
  const std::string& path = GeneratedMap();
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) state.SkipWithError("open failed");
    const auto size = static_cast<std::size_t>(st.st_size);
    std::unique_ptr<char[]> bytes(new char[size]);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::read(fd, bytes.get() + done, size - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done != size) state.SkipWithError("short read");
    benchmark::DoNotOptimize(bytes.get());
  }
}

void BM_ReadMapFile(benchmark::State& state) {
  const std::string& path = GeneratedMap();
  static core::Workspace ws;
  for (auto _ : state) {
    bool ok = testing_support::LoadMapFile(ws, path);
    if (!ok) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(ws.LastPoint);
  }
}

// The same into a new workspace each time, as a program that starts and opens one map pays:
// the workspace and its point store are made and filled, not reused warm.
void BM_ReadMapFileFreshWorkspace(benchmark::State& state) {
  const std::string& path = GeneratedMap();
  for (auto _ : state) {
    auto ws = std::make_unique<core::Workspace>();
    if (!testing_support::LoadMapFile(*ws, path)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(ws->LastPoint);
  }
}

// The parts of the fresh read on their own: making and freeing a workspace, a map of the same
// header with a single point, and a map of the same points under a header without areas.
void BM_NewWorkspace(benchmark::State& state) {
  for (auto _ : state) {
    auto ws = std::make_unique<core::Workspace>();
    benchmark::DoNotOptimize(ws.get());
  }
}

const std::string& PartMap(bool header) {
  static const std::array<std::string, 2> paths = [] {
    std::string full = bench::GeneratedMapBytes("10,10");
    std::size_t start = full.find("@STARTOFPOINTS\r\n") + 16;
    std::string headerOnly = full.substr(0, start) + std::string(4, '\0');
    std::string pointsOnly = "generated\r\n@RESOLUTION = 1280,800\r\n@STARTOFPOINTS\r\n" + full.substr(start);
    std::string stem = "/tmp/read_map_file_bench_part_" + std::to_string(::getpid());
    platform::SaveAtomically(stem + "_points.IDT", pointsOnly);
    platform::SaveAtomically(stem + "_header.IDT", headerOnly);
    std::atexit([] {
      std::remove(PartMap(false).c_str());
      std::remove(PartMap(true).c_str());
    });
    return std::array<std::string, 2>{stem + "_points.IDT", stem + "_header.IDT"};
  }();
  return paths[header ? 1 : 0];
}

void BM_ReadHeaderOnly(benchmark::State& state) {
  const std::string& path = PartMap(true);
  for (auto _ : state) {
    auto ws = std::make_unique<core::Workspace>();
    if (!testing_support::LoadMapFile(*ws, path)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(ws->LastPoint);
  }
}

void BM_ReadPointsOnly(benchmark::State& state) {
  const std::string& path = PartMap(false);
  for (auto _ : state) {
    auto ws = std::make_unique<core::Workspace>();
    if (!testing_support::LoadMapFile(*ws, path)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(ws->LastPoint);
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
    if (testing_support::LoadMapFile(ws, path)) state.SkipWithError("noise read as a map");
  }
}

}  // namespace

// The same map with a five-digit code on every area line ("area1 = 11,300 ; 01001"), as an
// imported municipal map has them: each line still goes through the one walk.
const std::string& CodedMap() {
  static const std::string path = [] {
    std::string bytes = bench::GeneratedMapBytes("10,10");
    const std::size_t end = bytes.find("@STARTOFPOINTS");
    std::string header;
    int area = 0;
    for (std::size_t at = 0, next; at < end; at = next) {
      next = bytes.find("\r\n", at) + 2;
      std::string line = bytes.substr(at, next - 2 - at);
      if (line.rfind("area", 0) == 0) {
        char code[16];
        std::snprintf(code, sizeof code, "%05d", 1000 + ++area);
        line += std::string(" ; ") + code;
      }
      header += line + "\r\n";
    }
    std::string p = "/tmp/read_map_file_bench_coded_" + std::to_string(::getpid()) + ".IDT";
    platform::SaveAtomically(p, header + bytes.substr(end));
    std::atexit([] { std::remove(CodedMap().c_str()); });
    return p;
  }();
  return path;
}

void BM_ReadMapFileWithCodes(benchmark::State& state) {
  const std::string& path = CodedMap();
  for (auto _ : state) {
    auto ws = std::make_unique<core::Workspace>();
    if (!testing_support::LoadMapFile(*ws, path) || ws->MapArea[3440].Code != "04440") state.SkipWithError("read failed");
    benchmark::DoNotOptimize(ws->LastPoint);
  }
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapFileWithCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapFileFreshWorkspace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewWorkspace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHeaderOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPointsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapFileOfNoise)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
