// The converter in both directions over a large map, and the import of the shipped boundary file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

#include "bench/generated_boundary.h"
#include "bench/heap_meter.h"
#include "convert/gis/import_map.h"
#include "convert/gis/source_map.h"
#include "convert/idt_text.h"
#include "platform/file_io.h"

namespace {

// An IDT file of 1,500,000 points in runs of 100.
const std::string& LargeIdt() {
  static const std::string bytes = [] {
    std::string out = "BENCH\r\n@RESOLUTION = 30000,30000\r\nA = 5,5\r\n@STARTOFPOINTS\r\n";
    for (int i = 0; i < 1500000; ++i) {
      const int x = i % 100 == 0 ? 0 : 1 + i % 29999, y = (i * 7) % 30000;
      for (int v : {x, y}) out.push_back(static_cast<char>(v & 0xFF)), out.push_back(static_cast<char>(v >> 8));
    }
    return out;
  }();
  return bytes;
}

const std::string& LargeText() {
  static const std::string text = [] {
    std::istringstream in(LargeIdt());
    std::ostringstream out;
    convert::IdtToText(in, out);
    return out.str();
  }();
  return text;
}

void BM_IdtToText(benchmark::State& state) {
  for (auto _ : state) {
    std::istringstream in(LargeIdt());
    std::ostringstream out;
    benchmark::DoNotOptimize(convert::IdtToText(in, out).ok);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(LargeIdt().size()));
}
BENCHMARK(BM_IdtToText)->Unit(benchmark::kMillisecond);

void BM_TextToIdt(benchmark::State& state) {
  for (auto _ : state) {
    std::istringstream in(LargeText());
    std::ostringstream out;
    benchmark::DoNotOptimize(convert::TextToIdt(in, out).ok);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(LargeText().size()));
}
BENCHMARK(BM_TextToIdt)->Unit(benchmark::kMillisecond);

void BM_ImportJapan(benchmark::State& state) {
  convert::gis::ImportOptions o;
  o.source.codeField = "code";
  o.width = 640, o.height = 600;
  for (auto _ : state) {
    std::string idt;
    convert::gis::ImportSummary summary;
    benchmark::DoNotOptimize(
        convert::gis::ImportMap(SOURCE_DIR "/resources/maps/japan-prefectures.geojson", o, &idt, &summary).ok);
  }
}
BENCHMARK(BM_ImportJapan)->Unit(benchmark::kMillisecond);

// Written when a benchmark first asks for it, removed at exit.
std::string boundaryPath;
const std::string& BoundaryFile() {
  if (boundaryPath.empty()) {
    boundaryPath = "/tmp/convert_bench_boundary_" + std::to_string(::getpid()) + ".geojson";
    platform::SaveAtomically(boundaryPath, bench::GeneratedBoundaryFile());
  }
  return boundaryPath;
}

// The grid of 3440 small areas (1.5 million positions): default options (tolerance 0.5), and
// every point kept (tolerance 0) at a resolution that keeps them apart.
void BM_ImportGrid(benchmark::State& state) {
  convert::gis::ImportOptions o;
  o.source.codeField = "code";
  if (state.range(0) == 0) o.tolerance = 0, o.width = 30000, o.height = 30000;
  for (auto _ : state) {
    std::string idt;
    convert::gis::ImportSummary summary;
    if (!convert::gis::ImportMap(BoundaryFile(), o, &idt, &summary).ok) state.SkipWithError("import failed");
  }
}
BENCHMARK(BM_ImportGrid)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// What follows the reading alone: the grid's areas read once, then each pass builds the map
// from a fresh copy of them (made outside the timing), with the same two sets of options.
// heap_MB is the most that the build held through operator new beyond the copy it was given,
// per_vertex the same per input position.
void BM_BuildGrid(benchmark::State& state) {
  static const convert::gis::SourceMap source = [] {
    convert::gis::SourceMap read;
    convert::gis::SourceOptions so;
    so.codeField = "code";
    if (!convert::gis::ReadSourceMap(BoundaryFile(), so, &read).ok) read.areas.clear();
    return read;
  }();
  if (source.areas.empty()) {
    state.SkipWithError("reading failed");
    return;
  }
  long long vertices = 0;
  for (const auto& area : source.areas)
    for (const auto& part : area.parts) {
      vertices += static_cast<long long>(part.outer.size());
      for (const auto& hole : part.holes) vertices += static_cast<long long>(hole.size());
    }
  convert::gis::ImportOptions o;
  o.source.codeField = "code";
  if (state.range(0) == 0) o.tolerance = 0, o.width = 30000, o.height = 30000;
  std::size_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    convert::gis::SourceMap copy = source;
    std::string idt;
    convert::gis::ImportSummary summary;
    const std::size_t held = bench::HeapLiveBytes();
    bench::ResetHeapPeak();
    state.ResumeTiming();
    if (!convert::gis::BuildMap(std::move(copy), o, &idt, &summary).ok) state.SkipWithError("build failed");
    state.PauseTiming();
    peak = std::max(peak, bench::HeapPeakBytes() - held);
    idt = std::string();
    state.ResumeTiming();
  }
  state.counters["heap_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["per_vertex"] = static_cast<double>(peak) / static_cast<double>(vertices);
}
BENCHMARK(BM_BuildGrid)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

// `convert_bench --write-boundary-file PATH` writes the grid's boundary file for runs of the
// programs themselves; any other command line runs the benchmarks.
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-boundary-file") == 0) {
    return platform::SaveAtomically(argv[2], bench::GeneratedBoundaryFile()) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!boundaryPath.empty()) ::unlink(boundaryPath.c_str());
  return 0;
}
