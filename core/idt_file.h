#pragma once
// Reading IDT map information files into the workspace: the area list for a data table, or
// the whole map (names, label positions, points) for drawing.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/workspace.h"

namespace core {

// The file a map name stands for: a relative name is taken from the program folder, an
// absolute path as it is; a case-insensitive match stands in for a missing name.
std::string MapFilePath(const Workspace& ws, const std::string& name);

// The name a file stores for a map: relative to the program folder when the map lies there (a
// bare name for a map of that folder), else the path as it is.
std::string MapNameForFile(const Workspace& ws, const std::string& map);

// Fills AreaName[1..n] and AreaCode[1..n], AreaCount, LongestName, DataMapResolution and MapComment. On failure
// (file missing, no "@STARTOFPOINTS", more than 3440 areas) the data table is left unchanged.
bool ReadAreaList(Workspace& ws, const std::string& name);
bool ReadAreaList(Workspace& ws, const std::string& name, std::size_t chunkBytes);  // as ReadMapFile's
bool ParseAreaList(Workspace& ws, std::string_view bytes);

// Loads the whole map into MapArea (names, codes, label positions), MapAreaCount, IndexPosition, MapResolution, the point
// store and LastPoint. After a failure the loaded-map tables may be incomplete; callers empty
// LoadedMapFile and draw nothing from them.
bool ReadMapFile(Workspace& ws, const std::string& name);
// The same with the header read chunkBytes at a time (the plain call uses 64 KiB); small
// chunks let tests reach every place where the header and the point data can be cut.
bool ReadMapFile(Workspace& ws, const std::string& name, std::size_t chunkBytes);
bool ParseMapFile(Workspace& ws, std::string_view bytes);

// Line 1 of an IDT file (its comment), or empty when it cannot be read.
std::string ReadMapComment(const std::string& path);

}  // namespace core
