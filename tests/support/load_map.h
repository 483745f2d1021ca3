#pragma once
// Reading a map or an area list into a workspace as the commands do: the value the reader
// returns becomes the workspace's only when the read succeeds.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/idt_file.h"

namespace testing_support {

inline bool LoadMap(core::Workspace& ws, std::string_view bytes) {
  core::MapFileRead read = core::ParseMapFile(ws, bytes);
  if (read.ok) core::AcceptMap(ws, std::move(read.map));
  return read.ok;
}

inline bool LoadMapFile(core::Workspace& ws, const std::string& name, std::size_t chunkBytes = 65536) {
  core::MapFileRead read = core::ReadMapFile(ws, name, chunkBytes);
  if (read.ok) core::AcceptMap(ws, std::move(read.map));
  return read.ok;
}

inline bool LoadAreaList(core::Workspace& ws, std::string_view bytes) {
  core::AreaListRead read = core::ParseAreaNames(ws, bytes);
  if (read.ok) core::AcceptAreaList(ws, std::move(read.list));
  return read.ok;
}

inline bool LoadAreaListFile(core::Workspace& ws, const std::string& name, std::size_t chunkBytes) {
  core::AreaListRead read = core::ReadAreaNames(ws, name, chunkBytes);
  if (read.ok) core::AcceptAreaList(ws, std::move(read.list));
  return read.ok;
}

}  // namespace testing_support
