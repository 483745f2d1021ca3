// The metafile of the generated 3440-area, 1.5 M-point choropleth: recording it beside the
// same drawing into the recording device, reading it back, and playing it as the background
// picture into a 1280 x 800 image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench/generated_choropleth.h"
#include "map/background_metafile.h"
#include "map/metafile_export.h"
#include "map/render_pipeline.h"
#include "platform/null_device.h"
#include "platform/painter_device.h"
#include "platform/recording_device.h"
#include "platform/wmf_player.h"

namespace {

// Measures texts as the screen roughly would, for the legend's columns.
class Measure : public platform::NullDevice {
 public:
  // The width counts bytes, not characters: "abc" measures 24 by 12, and a character of three
  // UTF-8 bytes is as wide as three letters.
  platform::TextSize GetTextExtent(const std::string& s) override { return {static_cast<std::int32_t>(s.size()) * 8, 12}; }
};

// ScreenDevice points at a member of this same object, so a Scene must stay where it was built.
// The static in TheScene keeps it in place.
struct Scene : bench::ChoroplethScene {
  Measure measure;
  Scene() : ChoroplethScene("metafile_bench") { res.ScreenDevice = &measure; }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_WriteMetafile(benchmark::State& state) {
  Scene& s = TheScene();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = map::MetafileFileBytes(*s.ws, s.res, 0).size();
  // The size of the file from the last pass in millions of bytes, not a rate.
  state.counters["MB"] = bytes / 1e6;
}

void BM_RecordingDevice(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    // A new device for each pass starts with its own log, so recordings do not pile up. Making and
    // freeing it is part of the time.
    platform::RecordingDevice dev(0);
    map::DrawMapToDC(*s.ws, s.res, dev, 1.0, 0, 0, 0);
    benchmark::DoNotOptimize(dev.Log().size());
  }
}

void BM_ReadMetafile(benchmark::State& state) {
  Scene& s = TheScene();
  // The metafile is made once outside the loop, which leaves only the reading to be timed.
  const std::string bytes = map::MetafileFileBytes(*s.ws, s.res, 0);
  for (auto _ : state) benchmark::DoNotOptimize(platform::ReadWmf(bytes).picture.has_value());
}

void BM_PlayAsBackground(benchmark::State& state) {
  Scene& s = TheScene();
  // The picture is loaded into a workspace and resources of its own, so the shared scene keeps its
  // choropleth for the other benchmarks and the loop draws from the metafile, not from the map's
  // points.
  core::Workspace ws;
  map::DrawingResources res;
  if (!map::LoadMetafileBytes(ws, res, map::MetafileFileBytes(*s.ws, s.res, 0))) {
    state.SkipWithError("metafile not read");
    return;
  }
  QImage image(1280, 800, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    // Declared after the painter it draws through, so it is destroyed first at the end of each
    // pass.
    platform::PainterDevice dev(painter);
    map::DrawMapToCanvas(ws, res, dev, 1.0, 0, 0, 0);
    dev.Flush();
  }
}

}  // namespace

BENCHMARK(BM_WriteMetafile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordingDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMetafile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayAsBackground)->Unit(benchmark::kMillisecond);
