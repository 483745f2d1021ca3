// The converter in both directions over a large map, and the import of the shipped boundary file.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "convert/gis/import_map.h"
#include "convert/idt_text.h"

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

}  // namespace

BENCHMARK_MAIN();
