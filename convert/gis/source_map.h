#pragma once
// Reading boundary files: GeoJSON by our own streaming reader wherever it is sure to give what
// GDAL/OGR gives, everything else through GDAL/OGR; features grouped into areas by name or code.
#include <string>
#include <vector>

#include "convert/gis/geometry.h"
#include "convert/idt_text.h"

namespace convert::gis {

struct SourceArea {
  std::string name;  // UTF-8
  std::string code;  // UTF-8, empty without a code field
  std::vector<Polygon> parts;
};

struct SourceMap {
  std::vector<SourceArea> areas;  // in code order when a code field is given, else file order
  std::string layerName;
  std::string srsWkt;   // empty when the layer has no coordinate system
  bool geographic = false;
  std::vector<std::string> warnings;
  long long unassigned = 0;  // features without a code or name (所属未定地): left out
  long long filtered = 0;    // features --where did not keep
};

// --where FIELD=VALUE,...: only features whose field holds one of the values are kept.
struct WhereFilter {
  std::string field;
  std::vector<std::string> values;
};

struct SourceOptions {
  std::string layer;          // empty: the first layer
  std::string nameField = "name";  // "A+B" joins the fields' values (see AreaName)
  std::string codeField;      // empty: none
  std::string encoding;       // of a Shapefile's .dbf; without it and without a code page in the
                              // file, UTF-8 when the text is valid UTF-8, else CP932
  std::vector<WhereFilter> where;  // all of them must hold
  bool mergeWards = false;    // the wards of a designated city become the city
};

Outcome ReadSourceMap(const std::string& path, const SourceOptions& options, SourceMap* map);

}  // namespace convert::gis
