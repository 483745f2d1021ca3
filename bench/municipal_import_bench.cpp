// A whole country's municipal layer (bench/generated_municipal.h) imported with the default
// options and with one prefecture picked by --where, beside the GIS library's own conversion of
// the same file into a Shapefile. peak_RSS_MB is the process's high-water mark when the
// benchmark ends: run one benchmark per process (--benchmark_filter) to compare them.
#include <benchmark/benchmark.h>
#include <gdal_utils.h>
#include <ogrsf_frmts.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/generated_municipal.h"
#include "convert/gis/import_map.h"
#include "platform/file_io.h"

namespace {

// MUNICIPAL_LAYER names a layer written beforehand (--write-layer), so that the peak memory
// is the run's own and not the making of the layer's text.
std::string layerPath;
bool madeHere = false;
const std::string& Layer() {
  if (layerPath.empty() && std::getenv("MUNICIPAL_LAYER") != nullptr) layerPath = std::getenv("MUNICIPAL_LAYER");
  if (layerPath.empty()) {
    madeHere = true;
    layerPath = "/tmp/municipal_import_bench_" + std::to_string(::getpid()) + ".geojson";
    platform::SaveAtomically(layerPath, bench::GeneratedMunicipalLayer());
  }
  return layerPath;
}

double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// The layer converted into a Shapefile once (outside the timing), removed at exit.
std::string shapeFolder;
std::string ToShapefile(const std::string& from) {
  shapeFolder = "/tmp/municipal_import_bench_" + std::to_string(::getpid()) + "_in";
  std::filesystem::remove_all(shapeFolder);
  GDALAllRegister();
  GDALDatasetH in = GDALOpenEx(from.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
  const char* args[] = {"-f", "ESRI Shapefile", "-lco", "ENCODING=CP932", "-nln", "N03", nullptr};
  GDALVectorTranslateOptions* options = GDALVectorTranslateOptionsNew(const_cast<char**>(args), nullptr);
  GDALDatasetH done = GDALVectorTranslate(shapeFolder.c_str(), nullptr, 1, &in, options, nullptr);
  GDALVectorTranslateOptionsFree(options);
  if (done) GDALClose(done);
  GDALClose(in);
  return shapeFolder + "/N03.shp";
}

void Import(benchmark::State& state, const std::vector<convert::gis::WhereFilter>& where, bool shapefile) {
  const std::string path = shapefile ? ToShapefile(Layer()) : Layer();
  convert::gis::ImportOptions o;
  o.source.nameField = "N03_003+N03_004";
  o.source.codeField = "N03_007";
  o.source.where = where;
  for (auto _ : state) {
    std::string idt;
    convert::gis::ImportSummary summary;
    const convert::Outcome r = convert::gis::ImportMap(path, o, &idt, &summary);
    if (!r.ok) state.SkipWithError(r.message.c_str());
    state.counters["areas"] = summary.areas;
    state.counters["points"] = static_cast<double>(summary.points);
  }
  state.counters["peak_RSS_MB"] = PeakRssMb();
}

void BM_ImportCountry(benchmark::State& state) { Import(state, {}, false); }
BENCHMARK(BM_ImportCountry)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportOnePrefecture(benchmark::State& state) { Import(state, {{"N03_001", {"第13県"}}}, false); }
BENCHMARK(BM_ImportOnePrefecture)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportOnePrefectureFromShapefile(benchmark::State& state) { Import(state, {{"N03_001", {"第13県"}}}, true); }
BENCHMARK(BM_ImportOnePrefectureFromShapefile)->Unit(benchmark::kMillisecond)->Iterations(1);

// The library's own conversion of the same file into a Shapefile (what its converter program does).
void BM_LibraryToShapefile(benchmark::State& state) {
  const std::string& path = Layer();
  GDALAllRegister();
  const std::string out = "/tmp/municipal_import_bench_" + std::to_string(::getpid()) + "_shp";
  for (auto _ : state) {
    std::filesystem::remove_all(out);
    GDALDatasetH in = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    const char* args[] = {"-f", "ESRI Shapefile", "-lco", "ENCODING=UTF-8", nullptr};
    GDALVectorTranslateOptions* options = GDALVectorTranslateOptionsNew(const_cast<char**>(args), nullptr);
    int failed = 0;
    GDALDatasetH done = GDALVectorTranslate(out.c_str(), nullptr, 1, &in, options, &failed);
    GDALVectorTranslateOptionsFree(options);
    if (done == nullptr || failed) state.SkipWithError("the library's conversion failed");
    if (done) GDALClose(done);
    GDALClose(in);
  }
  std::filesystem::remove_all(out);
  state.counters["peak_RSS_MB"] = PeakRssMb();
}
BENCHMARK(BM_LibraryToShapefile)->Unit(benchmark::kMillisecond)->Iterations(1);

// Makes the layer alone, so that the file's writing is outside every run.
void BM_WriteLayer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Layer().size());
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(Layer())) / 1e6;
  state.counters["peak_RSS_MB"] = PeakRssMb();
}
BENCHMARK(BM_WriteLayer)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// `municipal_import_bench --write-layer PATH` writes the layer for runs of the programs
// themselves; any other command line runs the benchmarks.
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-layer") == 0) {
    return platform::SaveAtomically(argv[2], bench::GeneratedMunicipalLayer()) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (madeHere) ::unlink(layerPath.c_str());
  if (!shapeFolder.empty()) std::filesystem::remove_all(shapeFolder);
  return 0;
}
