// Printing into PDF at 600 dpi: the generated choropleth of 3440 areas and 1,500,000 points
// through --print beside the same map through --render, the 3440-row data list, and the page
// image of the preview for the shipped map.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "bench/generated_map.h"
#include "bench/program_home.h"
#include "bench/shown_map.h"
#include "core/start_up.h"
#include "frame/data_print.h"
#include "frame/map_print.h"
#include "frame/print_command.h"
#include "frame/print_preview.h"
#include "frame/printer_job.h"
#include "map/headless_view.h"
#include "map/render_command.h"
#include "platform/file_io.h"
#include "platform/fonts.h"
#include "platform/headless_app.h"
#include "platform/painter_device.h"
#include "platform/printing_host.h"

namespace fs = std::filesystem;

namespace {

// A program folder holding the generated map and a data file of 3440 values on it.
struct Folder {
  // The process id in the name gives each running process its own folder, so two runs at once
  // don't overwrite or delete each other's files.
  fs::path dir = fs::temp_directory_path() / ("print_bench_" + std::to_string(::getpid()));
  std::string data;
  Folder() {
    // The folder has to exist before the map and the data file are saved into it.
    fs::create_directories(dir);
    platform::SaveAtomically((dir / "gen.IDT").string(), bench::GeneratedMapBytes("1100,600"));
    data = (dir / "gen.DAT").string();
    // The data refers to its map by the bare name gen.IDT, so both files sit in the one folder.
    platform::SaveAtomically(data, bench::GeneratedDataBytes("gen.IDT", core::MaxAreas));
  }
  // The benchmarks write their PDFs into this folder too, so this clears print.pdf, render.pdf and
  // data.pdf with the inputs.
  ~Folder() { fs::remove_all(dir); }
};

// Built on the first call and shared by the three PDF benchmarks, which call it before their timed
// loops, so generating the map is not measured. The static's destructor removes the folder at
// exit.
Folder& TheFolder() {
  static Folder folder;
  return folder;
}

// BENCHMARK_MAIN starts no Qt application, so each benchmark calls this first; a run filtered down
// to any one of them still has it. Later calls return the same instance.
std::unique_ptr<QGuiApplication>& App() {
  static std::unique_ptr<QGuiApplication> app = platform::StartHeadlessApplication();
  return app;
}

void BM_PrintMapToPdf(benchmark::State& state) {
  App();
  Folder& f = TheFolder();
  // Lives until the function returns, so the variable holds for every pass of the loop.
  bench::ProgramHome home(f.dir.string());
  frame::PrintRequest req;
  req.input = f.data;
  req.output = (f.dir / "print.pdf").string();
  for (auto _ : state) {
    std::ostringstream err;
    if (frame::RunPrintCommand(req, err) != 0) state.SkipWithError(err.str().c_str());
  }
}

// Uses the same data file and home folder as BM_PrintMapToPdf, so the two times differ by the
// command alone.
void BM_RenderMapToPdf(benchmark::State& state) {
  App();
  Folder& f = TheFolder();
  bench::ProgramHome home(f.dir.string());
  map::RenderRequest req;
  req.input = f.data;
  req.output = (f.dir / "render.pdf").string();
  for (auto _ : state) {
    std::ostringstream err;
    if (map::RunRenderCommand(req, err) != 0) state.SkipWithError(err.str().c_str());
  }
}

void BM_PrintDataList(benchmark::State& state) {
  App();
  Folder& f = TheFolder();
  bench::ProgramHome home(f.dir.string());
  frame::PrintRequest req;
  req.input = f.data;
  req.output = (f.dir / "data.pdf").string();
  for (auto _ : state) {
    std::ostringstream err;
    if (frame::RunPrintDataCommand(req, err) != 0) state.SkipWithError(err.str().c_str());
  }
}

// The page image of the preview (1024 × 768 at most) for the shipped population map.
void BM_PreviewOfTheShippedMap(benchmark::State& state) {
  App();
  bench::ProgramHome home(SOURCE_DIR "/resources/maps");
  bench::ShownMap shown(SOURCE_DIR "/resources/maps/人口2020.DAT");
  // Checked before the workspace is used; a failed load ends the benchmark with its reason.
  if (!shown.failure.empty()) {
    state.SkipWithError(shown.failure.c_str());
    return;
  }
  core::Workspace* ws = shown.ws.get();
  map::DrawingResources& res = shown.res;
  // No painter is opened on this printer; it only supplies the page measurements.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(frame::PdfDotsPerInch);
  // Measured after the resolution is set, since the size of a page in dots depends on it.
  const frame::PageMetrics page = frame::PageMetricsOf(printer);
  const frame::MapPrintLayout layout = frame::LayoutMapPrint(*ws, page);
  const frame::PreviewGeometry g = frame::PreviewGeometryFor(page, 1280, 800, 20, 3);
  QImage image(frame::PreviewMaxWidth, frame::PreviewMaxHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    // Each pass starts from a blank page, so the fill is part of the measured time.
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterDevice dev(painter);
    frame::DrawPrintPreview(*ws, res, dev, g, layout, page, g.width - 6, g.height - 26);
    // Flushed while the painter is still open, so that any drawing the device holds back counts in
    // this pass.
    dev.Flush();
  }
}

BENCHMARK(BM_PrintMapToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMapToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintDataList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewOfTheShippedMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
