#pragma once
// The three blank-map commands: the base map, the data's map, or a map chosen by the user.
#include <string>

#include "core/workspace.h"
#include "map/map_view.h"
#include "platform/host.h"

namespace map {

enum class BlankMapSource {
  BaseMap,     // 白地図（基本地図）: the BaseMap setting, read only when another map is loaded
  DataMap,     // 白地図(データ領域): the data table's map file, likewise
  ChosenFile,  // 白地図（地図選択）: `chosen`, always read
};

// Loads the map file if needed and shows it as a blank map. A failed read shows message 3
// naming the file, leaves LoadedMapFile empty and returns false.
bool ShowBlankMap(core::Workspace& ws, platform::Host& host, MapView& view, BlankMapSource source,
                  const std::string& chosen = std::string());

}  // namespace map
