// The map image file of a choropleth on the generated map of 3440 areas and 1,500,000 points,
// with 240 figures and 240 texts: the bytes built, saved, parsed, and read back whole (which
// reads the base map again), beside reading the base map alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/generated_map.h"
#include "core/class_limits.h"
#include "core/idt_file.h"
#include "core/image_file.h"
#include "core/number_text.h"
#include "core/statistics.h"
#include "tests/support/load_map.h"

namespace {

// One scene serves every benchmark here: a filled workspace, the base map file behind it and the
// image file written from it. Both files stay on disk until the scene is destroyed, because the
// read benchmarks open them again on each pass.
struct Scene {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  // Member initializers run before the constructor body, so the map file is already written when
  // ReadAreaList opens it.
  std::string map = bench::WriteGeneratedMap("image_file_bench", "1100,600");
  std::string image = "/tmp/image_file_bench_" + std::to_string(::getpid()) + ".TRX";
  bool ok = false;

  Scene() {
    ok = core::ReadAreaList(*ws, map) && testing_support::LoadMapFile(*ws, map);
    ws->DataMapFile = ws->LoadedMapFile = map;
    // Spreads the values by a modulus: area 1 gets 7919 / 10 = 791.9, area 2 gets 15838 % 10007 =
    // 5831, so 583.1.
    for (int i = 1; i <= ws->AreaCount; ++i) ws->ValueText[i] = core::FixedText((i * 7919) % 10007 / 10.0L, 0, 1);
    ws->ClassCount = 8;
    ok = ok && core::ComputeStatistics(*ws) == core::StatisticsReady;
    ws->ClassLimits = ws->LimitDraft;
    core::TidyClassLimits(*ws);
    ws->DataTitle = "generated";
    ws->MapKind = core::MapChoropleth;
    ws->Figures.Count = core::MaxFigures;
    for (int i = 0; i < core::MaxFigures; ++i) ws->Figures.Items[i] = {10, 20, 300, 400, core::KindRectangle};
    ws->Texts.Count = core::MaxTexts;
    for (int i = 0; i < core::MaxTexts; ++i) ws->Texts.Items[i] = {30, 40, 2, "decoration text"};
    // The image is written here so that BM_ReadImageFile has its file even when a filter runs it
    // alone. An earlier failure leaves ok false and skips the write.
    ok = ok && core::WriteImageFile(*ws, image);
  }
  ~Scene() {
    std::remove(map.c_str());
    std::remove(image.c_str());
  }
};

Scene& TheScene() {
  // Built on the first call and destroyed at normal exit, which removes both files.
  static Scene scene;
  return scene;
}

// Called before the timing loop, so the first call builds the scene outside the measured time. On
// false the caller must return at once.
bool Ready(benchmark::State& state) {
  if (TheScene().ok) return true;
  state.SkipWithError("scene not built");
  return false;
}

void BM_ImageFileBytes(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(core::ImageFileBytes(*TheScene().ws));
}

void BM_WriteImageFile(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(core::WriteImageFile(*TheScene().ws, TheScene().image));
}

void BM_ParseImageFile(benchmark::State& state) {
  if (!Ready(state)) return;
  // Built once before the loop, so only the parsing is timed.
  const std::string bytes = *core::ImageFileBytes(*TheScene().ws);
  for (auto _ : state) benchmark::DoNotOptimize(core::ParseImageFile(bytes).ok);
}

void BM_ReadImageFile(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(core::ReadImageFile(*TheScene().ws, TheScene().image).ok());
}

void BM_ReadBaseMapOnly(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(testing_support::LoadMapFile(*TheScene().ws, TheScene().map));
}

}  // namespace

BENCHMARK(BM_ImageFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteImageFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseImageFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadImageFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBaseMapOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
