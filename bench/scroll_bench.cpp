// One scroll step of the map window over the generated map of 3440 areas (1.5 million points):
// by the scroll bar's increment of 16 pixels, which moves the picture and draws only the strip
// that came into view, and by 13 pixels, which puts the hatches and tiles out of phase and so
// draws the whole map again (as every step did before the picture was moved).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <memory>

#include "bench/generated_map.h"
#include "core/idt_file.h"
#include "map/gui/draw_window.h"
#include "platform/scripted_host.h"

namespace {

struct Scene {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  std::unique_ptr<map::TDrawWindow> window;

  Scene() {
    std::string path = bench::WriteGeneratedMap("scroll_bench", "1100,600");
    if (!core::ReadMapFile(*ws, path)) std::fprintf(stderr, "the generated map did not read\n");
    std::remove(path.c_str());
    window = std::make_unique<map::TDrawWindow>(*ws, host);
    ws->MapKind = core::MapBlank;
    ws->ScrollResetPending = false;
    window->resize(1300, 820);
    window->show();
    QApplication::processEvents();
    window->viewport()->repaint();
  }
};

// range(0): the step in pixels; each iteration is one step down or up (alternating), both
// axes when range(1) is 1, and the paint that shows it.
void BM_ScrollStep(benchmark::State& state) {
  static Scene scene;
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

BENCHMARK(BM_ScrollStep)->Args({16, 0})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep16");
BENCHMARK(BM_ScrollStep)->Args({16, 1})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep16BothAxes");
BENCHMARK(BM_ScrollStep)->Args({48, 0})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep48");
BENCHMARK(BM_ScrollStep)->Args({13, 0})->Unit(benchmark::kMillisecond)->Name("BM_ScrollStep13");
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
