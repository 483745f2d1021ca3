// The rubber band of a rectangle dragged over the map window: 1000 pointer moves, each one
// NOT-XOR draw of the old and the new outline into the back buffer and the repaint of their
// boxes, over the generated map of 3440 areas and over an empty window (the cost must not
// depend on the map). A full repaint of the same map is measured beside them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <memory>

#include "bench/generated_map.h"
#include "core/idt_file.h"
#include "map/gui/draw_window.h"
#include "platform/scripted_host.h"
#include "tests/support/load_map.h"

namespace {

// One iteration is 1000 moves: its time in milliseconds is the time of one move in microseconds.
constexpr int kMoves = 1000;

struct Scene {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  std::unique_ptr<map::TDrawWindow> window;

  explicit Scene(bool withMap) {
    if (withMap) {
      std::string path = bench::WriteGeneratedMap("decoration_input_bench", "1100,600");
      if (!testing_support::LoadMapFile(*ws, path)) std::fprintf(stderr, "the generated map did not read\n");
      std::remove(path.c_str());
    }
    window = std::make_unique<map::TDrawWindow>(*ws, host);
    ws->MapKind = withMap ? core::MapBlank : core::MapNone;
    window->resize(1300, 820);
    window->show();
    QApplication::processEvents();
    window->viewport()->repaint();
  }
  void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, window->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(window->viewport(), &event);
  }
};

void DragRectangle(benchmark::State& state, bool withMap) {
  Scene scene(withMap);
  scene.ws->DecorationMode = 5;
  for (auto _ : state) {
    scene.Send(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    for (int i = 0; i < kMoves; ++i) {
      // The corner sweeps over the map, so the rectangle keeps changing its size.
      scene.Send(QEvent::MouseMove, QPoint(200 + (i * 7) % 900, 150 + (i * 3) % 600), Qt::LeftButton);
      QApplication::processEvents();  // the repaint of the changed boxes
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(scene.window.get(), &escape);  // the band goes, nothing is added
    scene.Send(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::NoButton);
    QApplication::processEvents();
  }
}

void BM_RubberBandOverLargeMap(benchmark::State& state) { DragRectangle(state, true); }
void BM_RubberBandOverEmptyWindow(benchmark::State& state) { DragRectangle(state, false); }

void BM_FullRepaintOfLargeMap(benchmark::State& state) {
  Scene scene(true);
  for (auto _ : state) {
    scene.window->InvalidateMap();
    scene.window->viewport()->repaint();
  }
}

}  // namespace

BENCHMARK(BM_RubberBandOverLargeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubberBandOverEmptyWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaintOfLargeMap)->Unit(benchmark::kMillisecond);
