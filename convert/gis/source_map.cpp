#include "convert/gis/source_map.h"

#include "convert/gis/geojson_reader.h"
#include "convert/gis/shape_index.h"
#include "convert/gis/source_areas.h"
#include "core/text_utils.h"

#include <cpl_http.h>
#include <gdal.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include <sys/stat.h>

namespace convert::gis {

namespace {

struct DatasetCloser {
  void operator()(GDALDataset* ds) const { GDALClose(ds); }
};

bool ReadRing(const OGRLinearRing* ring, Ring* out) {
  out->clear();
  if (ring == nullptr) return false;
  const int n = ring->getNumPoints();
  out->reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    const double x = ring->getX(i), y = ring->getY(i);
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    out->push_back({x, y});
  }
  return TrimRing(out);
}

// Polygons of any geometry; returns the number of rings that had to be left out.
int CollectPolygons(const OGRGeometry* g, std::vector<Polygon>* out) {
  if (g == nullptr || g->IsEmpty()) return 0;
  const OGRwkbGeometryType type = wkbFlatten(g->getGeometryType());
  if (type == wkbPolygon) {
    const auto* poly = g->toPolygon();
    Polygon p;
    int bad = 0;
    if (!ReadRing(poly->getExteriorRing(), &p.outer)) return 1 + poly->getNumInteriorRings();
    for (int i = 0; i < poly->getNumInteriorRings(); ++i) {
      Ring hole;
      if (ReadRing(poly->getInteriorRing(i), &hole)) {
        p.holes.push_back(std::move(hole));
      } else {
        ++bad;
      }
    }
    out->push_back(std::move(p));
    return bad;
  }
  if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection)) {
    int bad = 0;
    for (const OGRGeometry* part : *g->toGeometryCollection()) bad += CollectPolygons(part, out);
    return bad;
  }
  if (OGR_GT_IsNonLinear(type)) {
    std::unique_ptr<OGRGeometry> linear(g->getLinearGeometry());
    return CollectPolygons(linear.get(), out);
  }
  return 0;
}

bool ValidUtf8WithNonAscii(const std::string& bytes) {
  return IsValidUtf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The code page of a Shapefile's .dbf that names none (no .cpg beside it, language byte 0):
// UTF-8 when its text is valid UTF-8, else CP932, the code page boundary files of Japanese
// areas come in. Read as Latin-1, as the library would, every name would be garbled. Empty
// when the file names its code page or is no Shapefile.
std::string GuessDbfEncoding(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path p(path);
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".shp") return "";
  std::error_code ec;
  for (const char* cpg : {".cpg", ".CPG"}) {
    if (fs::exists(fs::path(p).replace_extension(cpg), ec)) return "";
  }
  for (const char* dbf : {".dbf", ".DBF"}) {
    std::ifstream in(fs::path(p).replace_extension(dbf), std::ios::binary);
    if (!in) continue;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 32 || bytes[29] != 0) return "";
    const std::size_t headerSize = static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    return ValidUtf8WithNonAscii(bytes.substr(std::min(headerSize, bytes.size()))) ? "UTF-8" : "CP932";
  }
  return "";
}

// The drivers the importer opens files with. No other is ever asked, so a file that only
// points at other data (a virtual dataset, a remote service) is not followed.
const char* const kDrivers[] = {"ESRI Shapefile", "GeoJSON", "TopoJSON", "GPKG", nullptr};
constexpr const char* kFormats = "読める形式は Shapefile, GeoJSON, TopoJSON, GeoPackage です";

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The local file the library is given: an absolute path, so that no part of the name reads as
// a virtual file system, a URL, a driver prefix ("GPKG:...") or inline data ("{...}").
Outcome LocalSourcePath(const std::string& path, std::string* local) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec || path.empty()) return Outcome::Fail("境界ファイルの名前が読めません: " + path);
  *local = absolute.string();
  if (StartsWithNoCase(*local, "/vsi")) return Outcome::Fail("仮想ファイルシステムの名前は読めません: " + path);
  if (path.find("://") != std::string::npos) return Outcome::Fail("ネットワーク上のファイルは読めません: " + path);
  struct stat st {};
  if (::stat(local->c_str(), &st) != 0) return Outcome::Fail("境界ファイルがありません: " + path);
  // A folder would open every Shapefile in it, a FIFO or device would never end.
  if (!S_ISREG(st.st_mode)) return Outcome::Fail("境界ファイルが普通のファイルではありません: " + path);
  // The files read with it carry its name without the extension and then a dot, in any letter
  // case ("areas.dbf", "areas.SHX", "areas.gpkg-wal"): one of them that is a FIFO or device
  // would stop the reading as well.
  std::string stem = std::filesystem::path(*local).stem().string() + ".";
  for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::filesystem::directory_iterator it(std::filesystem::path(*local).parent_path(), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= stem.size() || !StartsWithNoCase(name, stem.c_str())) continue;
    if (::stat(it->path().c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      return Outcome::Fail("境界ファイルと組になるファイルが普通のファイルではありません: " + it->path().string());
  }
  return {};
}

// Reading a boundary file never goes to the network: a coordinate system that a GeoJSON file
// gives as a link, for one, is left out (and said) instead of fetched.
CPLHTTPResult* RefuseNetwork(const char* url, CSLConstList, GDALProgressFunc, void*, CPLHTTPFetchWriteFunc, void*,
                             void* refused) {
  static_cast<std::vector<std::string>*>(refused)->push_back(url);
  auto* result = static_cast<CPLHTTPResult*>(CPLCalloc(1, sizeof(CPLHTTPResult)));
  result->nStatus = 1;
  result->pszErrBuf = CPLStrdup("network access is off");
  return result;
}

}  // namespace

Outcome ReadSourceMap(const std::string& path, const SourceOptions& options, SourceMap* map) {
  CPLPushErrorHandler(CPLQuietErrorHandler);
  std::vector<std::string> refusedUrls;
  CPLHTTPPushFetchCallback(RefuseNetwork, &refusedUrls);
  struct PopHandlers {
    ~PopHandlers() {
      CPLHTTPPopFetchCallback();
      CPLPopErrorHandler();
    }
  } pop;
  CPLErrorReset();

  std::string local;
  if (Outcome where = LocalSourcePath(path, &local); !where.ok) return where;
  if (core::AsciiUpper(std::filesystem::path(local).extension().string()) == ".SHP") {
    if (Outcome index = CheckShapeIndex(local); !index.ok) return index;
  }
  if (HasGeoJsonName(local) && ReadGeoJson(local, options, map)) return {};
  // Only the library's reading needs its drivers (and the memory they take).
  GDALAllRegister();
  std::vector<std::string> openOptions;
  if (!options.encoding.empty()) {
    openOptions.push_back("ENCODING=" + options.encoding);
  } else if (const std::string guess = GuessDbfEncoding(local); !guess.empty()) {
    openOptions.push_back("ENCODING=" + guess);
    map->warnings.push_back(".dbf に文字コードの指定がないので " + guess + " として読みました (--encoding で指定できます)");
  }
  std::vector<const char*> optionPointers;
  for (const auto& o : openOptions) optionPointers.push_back(o.c_str());
  optionPointers.push_back(nullptr);
  std::unique_ptr<GDALDataset, DatasetCloser> ds(GDALDataset::Open(
      local.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, kDrivers,
      openOptions.empty() ? nullptr : optionPointers.data(), nullptr));
  if (!ds) {
    std::string why = CPLGetLastErrorMsg();
    return Outcome::Fail("境界ファイルを開けません: " + path + (why.empty() ? "" : " (" + why + ")") + "。" + kFormats);
  }
  OGRLayer* layer = options.layer.empty() ? ds->GetLayer(0) : ds->GetLayerByName(options.layer.c_str());
  if (layer == nullptr) {
    return Outcome::Fail(options.layer.empty() ? "ファイルにレイヤがありません: " + path
                                               : "レイヤがありません: " + options.layer);
  }
  map->layerName = layer->GetName();
  OGRFeatureDefn* defn = layer->GetLayerDefn();
  auto fieldList = [&]() {
    std::string list;
    for (int i = 0; i < defn->GetFieldCount(); ++i) list += (i ? ", " : "") + std::string(defn->GetFieldDefn(i)->GetNameRef());
    return list.empty() ? std::string("(なし)") : list;
  };
  const FieldPlan plan = FieldPlan::For(options);
  if (plan.nameParts.empty()) return Outcome::Fail("名前の欄がありません");
  std::vector<int> indexes;
  for (const FieldPlan::Wanted& w : plan.fields) {
    indexes.push_back(defn->GetFieldIndex(w.field.c_str()));
    if (indexes.back() < 0) return Outcome::Fail(w.role + " \"" + w.field + "\" がありません。欄: " + fieldList());
  }

  if (const OGRSpatialReference* srs = layer->GetSpatialRef()) {
    char* wkt = nullptr;
    srs->exportToWkt(&wkt);
    map->srsWkt = wkt ? wkt : "";
    CPLFree(wkt);
    map->geographic = srs->IsGeographic();
  }
  for (const std::string& url : refusedUrls) map->warnings.push_back("ネットワーク上の参照は読みません: " + url);

  AreaCollector areas(map, options);
  layer->ResetReading();
  for (auto& feature : *layer) {
    SourceFeature f;
    for (int i : indexes) f.values.push_back(feature->IsFieldSetAndNotNull(i) ? feature->GetFieldAsString(i) : "");
    // A feature --where leaves out needs no geometry.
    if (areas.Keeps(f.values)) {
      const OGRGeometry* g = feature->GetGeometryRef();
      f.badRings = CollectPolygons(g, &f.parts);
      f.crossed = f.badRings == 0 && g != nullptr && !g->IsEmpty() && OGRGeometryFactory::haveGEOS() && !g->IsValid();
    }
    areas.Add(std::move(f));
  }
  if (std::string why = areas.Finish(); !why.empty()) return Outcome::Fail(why + ": " + path);
  return {};
}

}  // namespace convert::gis
