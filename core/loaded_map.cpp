/*
 * Moves a finished read into the workspace's own tables. Neither function can report a failure, so
 * everything that may be refused has to be settled before the call.
 */
#include "core/loaded_map.h"

#include <cassert>
#include <utility>

namespace core {

void AcceptMap(Workspace& ws, LoadedMap&& map) {
  // The assertion vanishes in builds with NDEBUG; the caller must keep to the limit.
  assert(map.AreaCount >= 0 && map.AreaCount <= MaxAreas);
  for (int i = 1; i <= map.AreaCount; ++i) ws.MapArea[i] = std::move(map.Areas[i]);
  ws.MapAreaCount = map.AreaCount;
  ws.MapResolution = map.MapResolution;
  ws.IndexPosition = map.IndexPosition;
  ws.Points.Adopt(std::move(map.Points));
  ws.LastPoint = map.LastPoint;
  ws.LoadedMapFile = std::move(map.File);
}

void AcceptAreaList(Workspace& ws, AreaList&& list) {
  assert(list.Names.size() == list.Codes.size() && list.Names.size() <= static_cast<std::size_t>(MaxAreas));
  for (std::size_t i = 0; i < list.Names.size(); ++i) {
    // The list counts from 0 and the table's rows from 1: Names[0] becomes AreaName[1].
    ws.AreaName[i + 1] = std::move(list.Names[i]);
    ws.AreaCode[i + 1] = std::move(list.Codes[i]);
  }
  ws.AreaCount = static_cast<std::int16_t>(list.Names.size());
  ws.LongestName = list.LongestName;
  ws.DataMapResolution = list.MapResolution;
  ws.MapComment = std::move(list.Comment);
}

}  // namespace core
