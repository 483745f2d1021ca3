#pragma once
// Reading IDT map information files: the area list for a data table, or the whole map (names,
// label positions, points) for drawing.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/loaded_map.h"
#include "core/workspace.h"

namespace core {

// The file a map name stands for: a relative name is taken from the program folder, an
// absolute path as it is; a case-insensitive match stands in for a missing name.
std::string MapFilePath(const Workspace& ws, const std::string& name);

// The name a file stores for a map: relative to the program folder when the map lies there (a
// bare name for a map of that folder), else the path as it is.
std::string MapNameForFile(const Workspace& ws, const std::string& map);

// The area list of a map for a data table: names and codes of its areas, the longest name, the
// @RESOLUTION pair and line 1. Fails when the file is missing, has no "@STARTOFPOINTS" or more
// than 3440 areas. The header is read chunkBytes at a time.
AreaListRead ReadAreaNames(const Workspace& ws, const std::string& name, std::size_t chunkBytes = 65536);
AreaListRead ParseAreaNames(const Workspace& ws, std::string_view bytes);
// ReadAreaNames and, on success, AcceptAreaList: on failure the data table is left unchanged.
bool ReadAreaList(Workspace& ws, const std::string& name);

// The whole map for drawing: names, codes and label positions of its areas, the legend anchor,
// the resolution and the points. The header is read chunkBytes at a time (small chunks let
// tests reach every place where the header and the point data can be cut). The workspace only
// gives the program folder and the anchor and resolution a file without them keeps.
MapFileRead ReadMapFile(const Workspace& ws, const std::string& name, std::size_t chunkBytes = 65536);
MapFileRead ParseMapFile(const Workspace& ws, std::string_view bytes);

// Line 1 of an IDT file (its comment), or empty when it cannot be read.
std::string ReadMapComment(const std::string& path);

}  // namespace core
