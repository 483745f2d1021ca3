// A full repaint of a large generated map (3440 areas, about 1.5 million points, with special
// lines and free lines) into a 1280 x 800 image: through the render pipeline, and beside it a
// baseline that hands the same rings straight to QPainter.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/workspace.h"
#include "map/area_name_layout.h"
#include "map/drawing_resources.h"
#include "map/render_pipeline.h"
#include "platform/painter_device.h"
#include "platform/text_codec.h"

namespace {

constexpr int Columns = 86, Rows = 40;  // 3440 areas on a 1280 x 800 map
constexpr int RingPoints = 430;         // points per ring
constexpr int FreeRuns = 500, FreeRunPoints = 100;

struct BigMap {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  std::vector<QPolygon> rings, freeLines, specialRuns;
  std::vector<bool> specialIsSecond;
};

void Push(core::Workspace& ws, std::int32_t& i, int x, int y) {
  ws.Points.Reserve(i);
  ws.Points[i++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Each area is a cell of the grid whose outline wanders around its border in small steps.
BigMap& Map() {
  static BigMap* big = [] {
    auto* m = new BigMap;
    core::Workspace& ws = *m->ws;
    ws.MapResolution = {1280, 800};
    ws.LineStyle = 1;
    ws.AreaNameFlags = 0;
    std::int32_t i = 0;
    int a = 0;
    const double cw = 1280.0 / Columns, ch = 800.0 / Rows;
    for (int r = 0; r < Rows; ++r) {
      for (int c = 0; c < Columns; ++c) {
        ++a;
        ws.MapArea[a].Name = platform::Utf8ToSjis("区域");
        int x0 = 1 + static_cast<int>(c * cw), y0 = 1 + static_cast<int>(r * ch);
        int x1 = static_cast<int>((c + 1) * cw), y1 = static_cast<int>((r + 1) * ch);
        ws.MapArea[a].LabelPositions[0] = {static_cast<std::int16_t>((x0 + x1) / 2), static_cast<std::int16_t>((y0 + y1) / 2)};
        int mark = a % 10 == 0 ? -1 : a % 17 == 0 ? -9 : 0;
        Push(ws, i, 0, mark);
        QPolygon ring;
        int perimeter = 2 * ((x1 - x0) + (y1 - y0));
        for (int k = 0; k < RingPoints; ++k) {
          double t = double(k) * perimeter / RingPoints;
          int w = x1 - x0, h = y1 - y0;
          int x, y;
          if (t < w) { x = x0 + int(t); y = y0; }
          else if (t < w + h) { x = x1; y = y0 + int(t - w); }
          else if (t < 2 * w + h) { x = x1 - int(t - w - h); y = y1; }
          else { x = x0; y = y1 - int(t - 2 * w - h); }
          x += (k * 7919) % 3 - 1;
          if (x < 1) x = 1;
          Push(ws, i, x, y);
          ring << QPoint(x, y);
        }
        m->rings.push_back(ring);
        if (mark) {
          m->specialRuns.push_back(ring);
          m->specialIsSecond.push_back(mark == -1);
        }
      }
    }
    ws.MapAreaCount = static_cast<std::int16_t>(a);
    for (int f = 0; f < FreeRuns; ++f) {
      Push(ws, i, 0, f % 5 == 0 ? -1 : 0);
      QPolygon run;
      int y = 1 + (f * 797) % 799;
      for (int k = 0; k < FreeRunPoints; ++k) {
        int x = 1 + (f * 31 + k * 12) % 1279;
        Push(ws, i, x, y + k % 2);
        run << QPoint(x, y + k % 2);
      }
      m->freeLines.push_back(run);
      if (f % 5 == 0) {
        m->specialRuns.push_back(run);
        m->specialIsSecond.push_back(true);
      }
    }
    Push(ws, i, 0, 0);
    ws.LastPoint = i - 1;
    ws.MapKind = core::MapBlank;
    return m;
  }();
  return *big;
}

// range(0): area names on (1) or off; range(1): drawing factor in hundredths (100 is 1.0,
// which the transform passes through unrounded; 90 rounds every product).
// One full 1280 x 800 repaint of the map per iteration, as the window's paint does it.
void RepaintEachIteration(benchmark::State& state, const core::Workspace& ws, const map::DrawingResources& res) {
  QImage image(1280, 800, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterDevice dev(painter);
    map::DrawMapToCanvas(ws, res, dev, 1.0, 0, 0, 0);
    dev.Flush();
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_Pipeline(benchmark::State& state) {
  BigMap& m = Map();
  m.ws->AreaNameFlags = static_cast<std::int16_t>(state.range(0));
  m.ws->DrawScaleX = m.ws->DrawScaleY = state.range(1) / 100.0L;
  m.ws->AreaFont.FaceName = platform::Utf8ToSjis("ＭＳ 明朝");
  m.ws->AreaFont.Height = -8;
  map::DrawingResources res;
  map::CreateDrawingResources(res, *m.ws);
  RepaintEachIteration(state, *m.ws, res);
  state.counters["points"] = m.ws->LastPoint + 1;
}

// The whole repaint with the area names written where they stand (range(0) 0) or kept apart
// (1), texts measured on a screen as in the window: the cost of the placement is the ratio.
void BM_PipelineNames(benchmark::State& state) {
  BigMap& m = Map();
  m.ws->AreaNameFlags = 1;
  m.ws->DrawScaleX = m.ws->DrawScaleY = 1.0L;
  m.ws->AvoidNameOverlap = state.range(0) != 0;
  m.ws->AreaFont.FaceName = platform::Utf8ToSjis("ＭＳ 明朝");
  m.ws->AreaFont.Height = -8;
  map::DrawingResources res;
  map::CreateDrawingResources(res, *m.ws);
  QImage screen(1, 1, QImage::Format_RGB32);
  QPainter screenPainter(&screen);
  platform::PainterDevice measure(screenPainter);
  res.ScreenDevice = &measure;
  RepaintEachIteration(state, *m.ws, res);
  if (m.ws->AvoidNameOverlap) state.counters["left_out"] = map::AreaNamePlacement(*m.ws, res, measure).leftOut;
  m.ws->AvoidNameOverlap = false;
}

// The polygon without consecutive repeats, as the ring walk hands rings to the device.
QPolygon Deduped(const QPolygon& p) {
  QPolygon out;
  for (const QPoint& q : p)
    if (out.isEmpty() || out.back() != q) out << q;
  return out;
}

// range(0): 0 every point as generated; 1 repeated points removed first (outside the timing),
// as the pipeline leaves them out of rings: the same work on both sides.
void BM_Baseline(benchmark::State& state) {
  BigMap& m = Map();
  static BigMap deduped = [&] {
    BigMap d;
    for (const QPolygon& r : m.rings) d.rings.push_back(Deduped(r));
    for (const QPolygon& r : m.freeLines) d.freeLines.push_back(Deduped(r));
    for (const QPolygon& r : m.specialRuns) d.specialRuns.push_back(Deduped(r));
    d.specialIsSecond = m.specialIsSecond;
    return d;
  }();
  const BigMap& use = state.range(0) == 1 ? deduped : m;
  QImage image(1280, 800, QImage::Format_RGB32);
  QPen thin(Qt::black, 0);
  thin.setCapStyle(Qt::FlatCap);
  QPen thick(Qt::black, 2);
  thick.setCapStyle(Qt::RoundCap);
  thick.setJoinStyle(Qt::RoundJoin);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(thin);
    painter.setBrush(Qt::NoBrush);
    for (const QPolygon& ring : use.rings) painter.drawPolygon(ring, Qt::WindingFill);
    for (const QPolygon& run : use.freeLines) painter.drawPolyline(run);
    for (std::size_t k = 0; k < use.specialRuns.size(); ++k) {
      painter.setPen(use.specialIsSecond[k] ? thick : thin);
      painter.drawPolyline(use.specialRuns[k]);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

}  // namespace

BENCHMARK(BM_Pipeline)->Args({0, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline)->Args({1, 100})->Unit(benchmark::kMillisecond)->Name("BM_Pipeline_WithNames");
BENCHMARK(BM_Pipeline)->Args({0, 90})->Unit(benchmark::kMillisecond)->Name("BM_Pipeline_Factor0.9");
BENCHMARK(BM_PipelineNames)->Arg(0)->Unit(benchmark::kMillisecond)->Name("BM_PipelineNames_AsWritten");
BENCHMARK(BM_PipelineNames)->Arg(1)->Unit(benchmark::kMillisecond)->Name("BM_PipelineNames_KeptApart");
BENCHMARK(BM_Baseline)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Arg(1)->Unit(benchmark::kMillisecond)->Name("BM_Baseline_NoRepeats");
