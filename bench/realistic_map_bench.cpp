// Realistic maps beside the generated worst case, each a choropleth of one value per area: the
// shipped map with its sample data; the grid of small neighbouring areas of generated_boundary.h
// imported through the converter at 1280 x 800, a medium one (43 x 20 cells) and a large one
// (86 x 40); and the generated map of 3440 rings that each zigzag across the whole picture.
// Each is drawn as a full repaint into a 1280 x 800 image and rendered by the command into PNG,
// SVG and the web page (settings, data file, statistics, drawing, encoding, writing).
//
// `realistic_map_bench --write-data-folder DIR` writes those maps and data files into DIR for
// runs of the program itself (TIRUMA2_HOME=DIR tiruma2 --render DIR/gen.DAT -o OUT.png), with
// a one-area map (one.IDT) beside them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "bench/generated_boundary.h"
#include "bench/generated_map.h"
#include "bench/shown_map.h"
#include "convert/gis/import_map.h"
#include "core/start_up.h"
#include "map/drawing_resources.h"
#include "map/headless_view.h"
#include "map/render_command.h"
#include "map/render_pipeline.h"
#include "platform/file_io.h"
#include "platform/fonts.h"
#include "platform/headless_app.h"
#include "platform/painter_device.h"
#include "platform/printing_host.h"

namespace fs = std::filesystem;

namespace {

struct MapCase {
  const char* label;
  const char* data;  // the data file in the folder
};
const MapCase Maps[] = {
    {"shipped map (47 areas)", "人口2020.DAT"},
    {"imported grid, 860 areas", "medium.DAT"},
    {"imported grid, 3440 areas", "large.DAT"},
    {"generated zigzag rings, 3440 areas", "gen.DAT"},
};

// The grid of columns x rows cells imported at 1280 x 800 and its data file; false with the
// reason on std::cerr.
bool WriteImportedGrid(const fs::path& dir, const std::string& name, int columns, int rows) {
  const fs::path boundary = dir / (name + ".geojson");
  if (!platform::SaveAtomically(boundary.string(), bench::GeneratedBoundaryFile(columns, rows))) return false;
  convert::gis::ImportOptions o;
  o.source.codeField = "code";
  o.width = 1280, o.height = 800;
  std::string idt;
  convert::gis::ImportSummary summary;
  const convert::Outcome result = convert::gis::ImportMap(boundary.string(), o, &idt, &summary);
  fs::remove(boundary);
  if (!result.ok) {
    std::cerr << "import of the " << name << " grid failed: " << result.message << '\n';
    return false;
  }
  return platform::SaveAtomically((dir / (name + ".IDT")).string(), idt) &&
         platform::SaveAtomically((dir / (name + ".DAT")).string(),
                                  bench::GeneratedDataBytes(name + ".IDT", columns * rows));
}

// A map of one rectangular area, the floor of any render command.
std::string OneAreaMapBytes() {
  std::string bytes = "one\r\n@RESOLUTION = 1280,800\r\n@INDEXPOSITION = 1100,600\r\narea1 = 640,400\r\n@STARTOFPOINTS\r\n";
  for (const auto& [x, y] : {std::pair{0, 0}, {10, 10}, {1270, 10}, {1270, 790}, {10, 790}, {10, 10}, {0, 0}})
    for (int v : {x, y}) bytes += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  return bytes;
}

// A program folder holding every map of the benchmarks with its data file, and the one-area map.
bool WriteFolder(const fs::path& dir) {
  std::error_code e;
  fs::create_directories(dir, e);
  for (const char* name : {"maps/全国２.IDT", "maps/人口2020.DAT", "settings/tiruma2.INI"})
    if (!fs::copy_file(fs::path(SOURCE_DIR "/resources") / name, dir / fs::path(name).filename(),
                       fs::copy_options::overwrite_existing, e))
      return false;
  return platform::SaveAtomically((dir / "one.IDT").string(), OneAreaMapBytes()) &&
         platform::SaveAtomically((dir / "gen.IDT").string(), bench::GeneratedMapBytes("1100,600")) &&
         platform::SaveAtomically((dir / "gen.DAT").string(), bench::GeneratedDataBytes("gen.IDT", core::MaxAreas)) &&
         WriteImportedGrid(dir, "medium", 43, 20) && WriteImportedGrid(dir, "large", 86, 40);
}

// The folder of this run, written when a benchmark first asks for it, removed at exit.
struct Folder {
  fs::path dir = fs::temp_directory_path() / ("realistic_map_bench_" + std::to_string(::getpid()));
  bool ok = WriteFolder(dir);
  Folder() { setenv("TIRUMA2_HOME", dir.c_str(), 1); }
  ~Folder() { fs::remove_all(dir); }
};
Folder& TheFolder() {
  static Folder folder;
  return folder;
}

// A full repaint of the map as the window draws it: 1280 x 800, through the painter device.
void BM_Repaint(benchmark::State& state) {
  const MapCase& m = Maps[state.range(0)];
  state.SetLabel(m.label);
  Folder& f = TheFolder();
  if (!f.ok) {
    state.SkipWithError("folder not written");
    return;
  }
  bench::ShownMap shown((f.dir / m.data).string());
  if (!shown.failure.empty()) {
    state.SkipWithError(shown.failure.c_str());
    return;
  }
  core::Workspace* ws = shown.ws.get();
  map::DrawingResources& res = shown.res;
  QImage image(1280, 800, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterDevice dev(painter);
    map::DrawMapToCanvas(*ws, res, dev, 1.0, 0, 0, 0);
    dev.Flush();
  }
}

// `tiruma2 --render DATA -o OUT.png|svg|html` as the command runs it.
void BM_Render(benchmark::State& state) {
  const MapCase& m = Maps[state.range(0)];
  static const char* const Outputs[] = {"png", "svg", "html"};
  const std::string output = Outputs[state.range(1)];
  state.SetLabel(std::string(m.label) + " to " + output);
  Folder& f = TheFolder();
  if (!f.ok) {
    state.SkipWithError("folder not written");
    return;
  }
  map::RenderRequest req;
  req.input = (f.dir / m.data).string();
  req.output = (f.dir / ("out." + output)).string();
  for (auto _ : state) {
    std::ostringstream err;
    if (map::RunRenderCommand(req, err) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
}

BENCHMARK(BM_Repaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render)->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (argc == 3 && std::strcmp(argv[1], "--write-data-folder") == 0) return WriteFolder(argv[2]) ? 0 : 1;
  std::unique_ptr<QGuiApplication> app = platform::StartHeadlessApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
