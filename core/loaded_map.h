#pragma once
// What ReadMapFile and ReadAreaNames return: a map, or the area list of one, read whole and not
// yet the workspace's. A command makes it the workspace's with AcceptMap or AcceptAreaList once
// the read has succeeded, so a failed read leaves the workspace as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/point_store.h"
#include "core/workspace.h"

namespace core {

struct LoadedMap {
  std::vector<MapAreaRecord> Areas;  // [0..AreaCount], slot 0 unused
  std::int16_t AreaCount = 0;
  // A file without @RESOLUTION or @INDEXPOSITION keeps the values the workspace had.
  Resolution MapResolution;
  LabelPoint IndexPosition;
  PointStore Points;
  std::int32_t LastPoint = -1;
  std::string File;  // the name it was read by, as LoadedMapFile holds it
};

struct AreaList {
  std::vector<std::string> Names;  // [0..n-1]: row i + 1
  std::vector<std::string> Codes;  // as Names
  std::int16_t LongestName = 0;
  Resolution MapResolution;  // the @RESOLUTION pair, or the workspace's DataMapResolution
  std::string Comment;       // line 1
};

// A failure carries what is wrong (UTF-8, for the command line) and the byte offset where
// reading stopped.
struct MapFileRead {
  bool ok = false;
  LoadedMap map;
  std::string message;
  std::size_t position = 0;
};

struct AreaListRead {
  bool ok = false;
  AreaList list;
  std::string message;
  std::size_t position = 0;
};

// Makes the map the workspace's loaded map: MapArea[1..n], MapAreaCount, MapResolution,
// IndexPosition, the points and LastPoint, and LoadedMapFile. Areas beyond n keep what they
// held; blocks of points that a larger earlier map needed stay allocated.
void AcceptMap(Workspace& ws, LoadedMap&& map);

// Makes the list the data table's rows: AreaName[1..n], AreaCode[1..n], AreaCount,
// LongestName, DataMapResolution and MapComment; values are not touched.
void AcceptAreaList(Workspace& ws, AreaList&& list);

}  // namespace core
