// tiruma2 --render of the shipped map and its sample data to a PNG at scale 1 and 4, as the
// command runs it (settings, data file, statistics, drawing, encoding, writing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "map/render_command.h"

namespace {

void BM_RenderShippedMap(benchmark::State& state) {
  const std::string folder = PROGRAM_DIR "/";
  setenv("TIRUMA2_HOME", folder.c_str(), 1);
  map::RenderRequest request;
  request.input = folder + "人口2020.DAT";
  request.output = "/tmp/scaled_render_bench_" + std::to_string(::getpid()) + ".png";
  request.scale = static_cast<double>(state.range(0));
  if (state.range(1)) request.choices.colours = "YlOrRd";
  state.SetLabel(state.range(1) ? "colours" : "patterns");
  for (auto _ : state) {
    std::ostringstream err;
    if (map::RunRenderCommand(request, err) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  std::remove(request.output.c_str());
}

}  // namespace

BENCHMARK(BM_RenderShippedMap)->ArgsProduct({{1, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
