#pragma once
// The map the benchmarks share: 3440 areas, one ring of 435 points each, 1,500,000 points in
// all (6 MB), in a 1280 x 800 space.
#include <unistd.h>

#include <string>

#include "core/limits.h"
#include "platform/file_io.h"

namespace bench {

inline std::string GeneratedMapBytes(const std::string& indexPosition) {
  std::string header = "generated\r\n@RESOLUTION = 1280,800\r\n@INDEXPOSITION = " + indexPosition + "\r\n";
  for (int i = 1; i <= core::MaxAreas; ++i) header += "area" + std::to_string(i) + " = " + std::to_string(i % 1200 + 10) + ",300\r\n";
  header += "@STARTOFPOINTS\r\n";
  std::string points;
  points.reserve(1500000 * 4);
  for (int i = 0; i < 1500000; ++i) {
    // A separator every 436 points gives each area's polygon its own run.
    int x = i % 436 == 0 ? 0 : 1 + i % 1279;
    int y = i % 436 == 0 ? 0 : 1 + (i / 7) % 799;
    for (int v : {x, y}) {
      points.push_back(static_cast<char>(v & 0xFF));
      points.push_back(static_cast<char>(v >> 8));
    }
  }
  return header + points;
}

// A data file on the map file `mapFile` (a name in the program folder): one value for each of
// `areas` areas, spread over 0..10006 so that every class of a choropleth gets areas.
inline std::string GeneratedDataBytes(const std::string& mapFile, int areas) {
  std::string bytes = mapFile + "\r\ngenerated\r\n";
  for (int i = 1; i <= areas; ++i) bytes += std::to_string((i * 7919) % 10007) + "\r\n";
  return bytes;
}

// Writes the map to a file of this process in /tmp and returns its path.
inline std::string WriteGeneratedMap(const std::string& name, const std::string& indexPosition) {
  std::string path = "/tmp/" + name + "_" + std::to_string(::getpid()) + ".IDT";
  platform::SaveAtomically(path, GeneratedMapBytes(indexPosition));
  return path;
}

}  // namespace bench
