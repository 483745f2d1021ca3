#include "map/background_metafile.h"

#include <filesystem>
#include <memory>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace map {

bool LoadMetafileBytes(core::Workspace& ws, DrawingResources& res, std::string bytes) {
  platform::WmfRead read = platform::ReadWmf(std::move(bytes));
  if (!read.picture) return false;
  ws.BackgroundWidth = read.picture->Width();
  ws.BackgroundHeight = read.picture->Height();
  res.Background = std::make_unique<MetafilePicture>(std::move(*read.picture));
  ws.BackgroundLoaded = true;
  return true;
}

bool ReadMetafile(core::Workspace& ws, DrawingResources& res, const std::string& named) {
  // Names from DOS come in upper case: a file of the name in another case is the one meant.
  const std::string path = platform::ExistingPath(named);
  // A picture this large is no picture to draw under a map; it is refused before it is read.
  constexpr std::uintmax_t MaxBytes = std::uintmax_t(256) << 20;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > MaxBytes) return false;
  std::optional<std::string> bytes = platform::ReadFileBytes(path);
  return bytes && LoadMetafileBytes(ws, res, std::move(*bytes));
}

}  // namespace map
