#pragma once
// A data file's map made ready for drawing without a window: what the choropleth, circle-graph
// or blank-map command leaves behind when the user accepts the dialog's proposals.
#include <string>

#include "core/workspace.h"

namespace map {

enum class DataMapKind { Choropleth, Circle, Blank };

// A refusal: the message id of the table and its argument; id 0 when the map is ready.
struct DataMapRefusal {
  int message = 0;
  std::string arg;  // Shift-JIS
};

// Reads the data file at the UTF-8 path into the table (its map's area list included): message
// 6 when it cannot be opened, 3 when its map cannot be read, 4 when reading fails.
DataMapRefusal ReadDataFile(core::Workspace& ws, const std::string& path);

// The data table in ws is already read. Choropleth: statistics with `classes` classes (0: the
// setting) and the proposed limits; circle: the proposed reference circle with the current
// colours; then the data's map is loaded and MapKind set.
DataMapRefusal PrepareDataMap(core::Workspace& ws, DataMapKind kind, int classes);

}  // namespace map
