// Fuzz target: the own GeoJSON reading over arbitrary bytes, in a chunk size the first byte
// picks, so that every token comes cut at a chunk boundary somewhere. What it reads must be
// what it reads in one large chunk.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "convert/gis/geojson_reader.h"

namespace {

bool SameMap(const convert::gis::SourceMap& a, const convert::gis::SourceMap& b) {
  if (a.layerName != b.layerName || a.warnings != b.warnings || a.areas.size() != b.areas.size()) return false;
  for (std::size_t i = 0; i < a.areas.size(); ++i) {
    const auto &x = a.areas[i], &y = b.areas[i];
    if (x.name != y.name || x.code != y.code || x.parts.size() != y.parts.size()) return false;
    for (std::size_t p = 0; p < x.parts.size(); ++p) {
      if (x.parts[p].outer.size() != y.parts[p].outer.size() || x.parts[p].holes.size() != y.parts[p].holes.size())
        return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const std::string path = "/tmp/geojson_reader_fuzz." + std::to_string(::getpid()) + ".geojson";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1), size - 1);
  convert::gis::SourceOptions options;
  if (data[0] & 0x80) options.codeField = "code";
  convert::gis::SourceMap small, large;
  const bool read = convert::gis::ReadGeoJson(path, options, &small, 1 + data[0] % 16);
  if (read != convert::gis::ReadGeoJson(path, options, &large)) std::abort();
  if (read && (!SameMap(small, large) || small.areas.empty())) std::abort();
  ::unlink(path.c_str());
  return 0;
}
