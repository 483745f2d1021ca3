// One scroll step of the map window over the generated map of 3440 areas (1.5 million points):
// the picture is moved and the strips that came into view are drawn. A blank map has no
// hatches or tiles, so a step of 13 pixels costs what a step of 16 does; on a choropleth of
// hatches and tiles a step of 13 puts them out of phase, and the parts that hold them (here the
// whole window) are drawn again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/generated_map.h"
#include "core/class_limits.h"
#include "core/idt_file.h"
#include "core/statistics.h"
#include "map/gui/draw_window.h"
#include "platform/scripted_host.h"
#include "tests/support/load_map.h"

namespace {

struct Scene {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  std::unique_ptr<map::TDrawWindow> window;

  explicit Scene(bool patterned = false) {
    std::string path = bench::WriteGeneratedMap("scroll_bench", "1100,600");
    if (!testing_support::LoadMapFile(*ws, path)) std::fprintf(stderr, "the generated map did not read\n");
    std::remove(path.c_str());
    window = std::make_unique<map::TDrawWindow>(*ws, host);
    ws->MapKind = core::MapBlank;
    if (patterned) {
      // Four classes: two hatches, two tiles.
      ws->MapKind = core::MapChoropleth;
      ws->AreaCount = ws->MapAreaCount;
      for (int a = 1; a <= ws->AreaCount; ++a) ws->ValueText[a] = std::to_string((a * 7) % 40);
      core::RefreshValues(*ws);
      ws->ClassLimits = {"10", "20", "30", "", "", "", "", ""};
      core::TidyClassLimits(*ws);
      ws->PatternOrder[4] = {2, 5, 17, 28, 0, 0, 0, 0};
    }
    ws->ScrollResetPending = false;
    window->resize(1300, 820);
    window->show();
    QApplication::processEvents();
    window->viewport()->repaint();
  }
};

// range(0): the step in pixels; each iteration is one step down or up (alternating), both
// axes when range(1) is 1, and the paint that shows it; range(2) is 1 for the choropleth.
void BM_ScrollStep(benchmark::State& state) {
  static Scene blank;
  static Scene patterned(true);
  Scene& scene = state.range(2) == 1 ? patterned : blank;
  const int step = static_cast<int>(state.range(0));
  const bool both = state.range(1) == 1;
  QScrollBar* v = scene.window->verticalScrollBar();
  QScrollBar* h = scene.window->horizontalScrollBar();
  v->setValue(64);
  h->setValue(64);
  scene.window->viewport()->repaint();
  int direction = 1;
  for (auto _ : state) {
    v->setValue(v->value() + direction * step);
    if (both) h->setValue(h->value() + direction * step);
    scene.window->viewport()->repaint();
    direction = -direction;
  }
}

void BM_FullRepaint(benchmark::State& state) {
  static Scene scene;
  for (auto _ : state) {
    scene.window->InvalidateMap();
    scene.window->viewport()->repaint();
  }
}

}  // namespace

BENCHMARK(BM_ScrollStep)->Args({16, 0, 0})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep16");
BENCHMARK(BM_ScrollStep)->Args({16, 1, 0})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep16BothAxes");
BENCHMARK(BM_ScrollStep)->Args({48, 0, 0})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep48");
BENCHMARK(BM_ScrollStep)->Args({13, 0, 0})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep13");
BENCHMARK(BM_ScrollStep)->Args({16, 0, 1})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep16Patterned");
BENCHMARK(BM_ScrollStep)->Args({13, 0, 1})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep13Patterned");
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
