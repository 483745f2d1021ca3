// A full choropleth render of a generated map of 3440 areas and 1,500,000 points into an
// image, in patterns and in colours, beside the blank map of the same map (outlines only, the floor of any map kind) and
// the choropleth into a recording-free null device (the walk and classification alone).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "bench/generated_choropleth.h"
#include "map/render_pipeline.h"
#include "platform/null_device.h"
#include "platform/painter_device.h"

namespace {

// Draws nothing, but keeps the polygons from being optimised away and measures text as the
// screen roughly would.
class NullDevice : public platform::NullDevice {
 public:
  void Polygon(const platform::DevicePoint* p, int n) override { benchmark::DoNotOptimize(p[n - 1]); }
  platform::TextSize GetTextExtent(const std::string& s) override { return {static_cast<std::int32_t>(s.size()) * 8, 12}; }
};

struct Scene : bench::ChoroplethScene {
  Scene() : ChoroplethScene("choropleth_render_bench") {}
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void RenderImage(benchmark::State& state, std::uint8_t kind, const char* colours = "") {
  Scene& s = TheScene();
  if (!s.ok) {
    state.SkipWithError("map not built");
    return;
  }
  s.ws->MapKind = kind;
  s.ws->FillColours = colours;
  QImage image(1280, 800, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterDevice dev(painter);
    map::DrawMapToCanvas(*s.ws, s.res, dev, 1.0, 0, 0, 0);
    dev.Flush();
  }
}

void BM_ChoroplethRender(benchmark::State& state) { RenderImage(state, core::MapChoropleth); }
void BM_ColourChoroplethRender(benchmark::State& state) { RenderImage(state, core::MapChoropleth, "YlOrRd"); }
void BM_BlankMapRender(benchmark::State& state) { RenderImage(state, core::MapBlank); }

void BM_ChoroplethWalkOnly(benchmark::State& state) {
  Scene& s = TheScene();
  s.ws->MapKind = core::MapChoropleth;
  s.ws->FillColours.clear();
  NullDevice dev;
  for (auto _ : state) map::DrawMapToCanvas(*s.ws, s.res, dev, 1.0, 0, 0, 0);
}

}  // namespace

BENCHMARK(BM_ChoroplethRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourChoroplethRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankMapRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChoroplethWalkOnly)->Unit(benchmark::kMillisecond);
