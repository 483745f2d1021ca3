#pragma once
// A small layer in the layout of the national administrative-area data: one feature per polygon
// part, N03_001 the prefecture, N03_002 the subprefecture, N03_003 the county or designated
// city, N03_004 the municipality or ward, N03_007 the five-digit code. It holds a designated
// city with two wards (one ward in two touching features), a county town, a part of no
// municipality (所属未定地, without a code), an island town of 12 parts, a city lying in a hole
// of another (its code first, so code order alone would hide it), and 伊達市 in two
// prefectures. Written as GeoJSON, and as a Shapefile with a Shift-JIS .dbf through the GIS
// library.
#include <ogrsf_frmts.h>

#include <string>
#include <vector>

namespace municipal {

struct FixtureFeature {
  const char* prefecture;
  const char* county;  // or designated city; "" for none
  const char* name;
  const char* code;    // "" for none
  std::vector<std::vector<double>> rings;  // the outer ring, then holes: x,y pairs
};

// A rectangle from (x0, y0) to (x1, y1) in degrees east of 141 E and north of 43 N.
inline std::vector<double> Rect(double x0, double y0, double x1, double y1) {
  return {141 + x0, 43 + y0, 141 + x1, 43 + y0, 141 + x1, 43 + y1, 141 + x0, 43 + y1};
}
inline std::vector<double> Square(double x, double y, double s) { return Rect(x, y, x + s, y + s); }

inline std::vector<FixtureFeature> Features() {
  std::vector<FixtureFeature> f = {
      {"北海道", "札幌市", "中央区", "01101", {Rect(0, 0, 0.05, 0.1)}},
      {"北海道", "札幌市", "北区", "01102", {Square(0.1, 0, 0.1)}},
      {"北海道", "札幌市", "中央区", "01101", {Rect(0.05, 0, 0.1, 0.1)}},
      {"北海道", "", "伊達市", "01233", {Square(0.2, 0, 0.1)}},
      {"北海道", "虻田郡", "洞爺湖町", "01584", {Square(0.3, 0, 0.1)}},
      {"北海道", "", "所属未定地", "", {Square(0.4, 0, 0.1)}},
      // 北斗市 with a hole that 函館市 fills.
      {"北海道", "", "北斗市", "01236", {Square(0, 0.2, 0.2), Square(0.05, 0.25, 0.1)}},
      {"北海道", "", "函館市", "01202", {Square(0.05, 0.25, 0.1)}},
      {"福島県", "", "伊達市", "07213", {Square(0.3, 0.2, 0.1)}},
  };
  // 奥尻町: 12 islands, the largest first, so the two smallest are past the 10 polygons.
  for (int i = 0; i < 12; ++i) {
    const double s = 0.04 - 0.002 * i;
    f.push_back({"北海道", "奥尻郡", "奥尻町", "01367", {Square(0.05 * i, 0.5, s)}});
  }
  return f;
}

inline std::string Ring(const std::vector<double>& xy) {
  std::string out = "[";
  for (std::size_t i = 0; i <= xy.size(); i += 2) {
    const std::size_t k = i % xy.size();  // closed: the first point again
    out += (i ? "," : "") + std::string("[") + std::to_string(xy[k]) + "," + std::to_string(xy[k + 1]) + "]";
  }
  return out + "]";
}

inline std::string Text(const char* value) { return *value ? "\"" + std::string(value) + "\"" : "null"; }

inline std::string GeoJson() {
  std::string out = R"({"type":"FeatureCollection","name":"N03","features":[)";
  bool first = true;
  for (const FixtureFeature& f : Features()) {
    std::string rings;
    for (const auto& r : f.rings) rings += (rings.empty() ? "" : ",") + Ring(r);
    out += std::string(first ? "\n" : ",\n") + R"({"type":"Feature","properties":{"N03_001":)" + Text(f.prefecture) +
           R"(,"N03_002":null,"N03_003":)" + Text(f.county) + R"(,"N03_004":)" + Text(f.name) +
           R"(,"N03_005":null,"N03_006":null,"N03_007":)" + Text(f.code) +
           R"(},"geometry":{"type":"Polygon","coordinates":[)" + rings + "]}}";
    first = false;
  }
  return out + "\n]}\n";
}

// The same layer as a Shapefile whose .dbf is Shift-JIS; false when the library cannot write it.
inline bool WriteShapefile(const std::string& geojsonPath, const std::string& shpPath) {
  GDALAllRegister();
  GDALDataset* in = GDALDataset::Open(geojsonPath.c_str(), GDAL_OF_VECTOR);
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
  if (in == nullptr || driver == nullptr) return false;
  GDALDataset* out = driver->Create(shpPath.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  bool ok = out != nullptr;
  if (ok) {
    OGRLayer* src = in->GetLayer(0);
    char** options = CSLSetNameValue(nullptr, "ENCODING", "CP932");
    OGRLayer* dst = out->CreateLayer("N03", src->GetSpatialRef(), wkbPolygon, options);
    CSLDestroy(options);
    ok = dst != nullptr;
    for (int i = 0; ok && i < src->GetLayerDefn()->GetFieldCount(); ++i) {
      OGRFieldDefn field(src->GetLayerDefn()->GetFieldDefn(i));
      field.SetType(OFTString);
      field.SetWidth(20);
      ok = dst->CreateField(&field) == OGRERR_NONE;
    }
    for (auto& feature : *src) {
      if (!ok) break;
      OGRFeature copy(dst->GetLayerDefn());
      ok = copy.SetFrom(feature.get()) == OGRERR_NONE && dst->CreateFeature(&copy) == OGRERR_NONE;
    }
    GDALClose(out);
  }
  GDALClose(in);
  return ok;
}

}  // namespace municipal
