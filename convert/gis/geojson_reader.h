#pragma once
// Reading a GeoJSON boundary file in one pass over its bytes, a chunk at a time, into the
// SourceMap the GIS library's reading would give.
#include <cstddef>
#include <string>

#include "convert/gis/source_map.h"

namespace convert::gis {

// Whether the name is one this reader is tried on (".geojson", ".json").
bool HasGeoJsonName(const std::string& path);

// Reads `localPath` (a regular file) into *map. False, with *map untouched, when the file
// holds anything whose reading this reader does not take for certain (a coordinate system,
// other kinds of geometry, a name or code that is no string or integer, malformed text...):
// the caller then reads it through the library.
bool ReadGeoJson(const std::string& localPath, const SourceOptions& options, SourceMap* map,
                 std::size_t chunk = std::size_t{1} << 20);

}  // namespace convert::gis
