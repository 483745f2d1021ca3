// Fuzz target: the importer's geometry (shared borders, simplification, labels, layout) over
// arbitrary rings. Bytes become areas of rings on a small grid, so shared and crossing edges,
// repeated points and slivers come up often.
#include <cstdint>
#include <string>

#include "convert/gis/import_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  convert::gis::ImportOptions o;
  o.projection = "none";
  o.tolerance = data[0] % 8 * 0.5;
  o.width = 64 + data[1] % 200;
  o.height = 48 + data[1] % 150;
  convert::gis::SourceMap source;
  convert::gis::SourceArea* area = nullptr;
  convert::gis::Polygon* polygon = nullptr;
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    const std::uint8_t a = data[i], b = data[i + 1];
    if (a == 0xFF || area == nullptr) {  // a new area
      source.areas.push_back({"A" + std::to_string(source.areas.size()), "", {}});
      area = &source.areas.back();
      polygon = nullptr;
      if (a == 0xFF) continue;
    }
    if (a == 0xFE || polygon == nullptr) {  // a new part
      area->parts.push_back({});
      polygon = &area->parts.back();
      if (a == 0xFE) continue;
    }
    if (a == 0xFD) {  // a hole of the current part
      polygon->holes.push_back({});
      continue;
    }
    convert::gis::Ring& ring = polygon->holes.empty() ? polygon->outer : polygon->holes.back();
    ring.push_back({static_cast<double>(a % 32), static_cast<double>(b % 32)});
  }
  if (data[1] & 1) o.insets.push_back({{"A1"}, false, {}, {2, 2, 30, 30}});
  std::string idt;
  convert::gis::ImportSummary summary;
  convert::gis::BuildMap(source, o, &idt, &summary);
  return 0;
}
