#pragma once
// The two map image commands of the 画像 menu: "Tiruma形式 保存" (TRXSaveClick) and
// "Tiruma形式 読み込み" (TRXLoadClick), with the windows they work on behind an interface so
// that they run and are tested without them.
#include <optional>
#include <string>

#include "data/data_view.h"
#include "frame/start_file.h"

namespace frame {

class ImageFileWindows {
 public:
  virtual ~ImageFileWindows() = default;
  // The file dialog set up for map images: folder + typed name (a path), nothing on Cancel.
  virtual std::optional<std::string> ChooseImageFile(bool saving) = 0;
  virtual void SetMapCaption(const std::string& utf8) = 0;
  // Forget the shown map before another map file is read (the background picture stays).
  virtual void ResetMapForNewMap() = 0;
  // After a load: the map drawn again and given the focus.
  virtual void ShowLoadedMap() = 0;
};

// Saves the drawn map (message 14 when there is none) under a chosen name, after the overwrite
// question; message 5 when it cannot be written. True when written.
bool SaveMapImage(data::DataContext& ctx, ImageFileWindows& windows);

// Asks before unsaved data is replaced, then reads a chosen map image: its map shown, the
// data table and its fields refreshed. A file that is refused changes nothing; every failure
// shows message 4 with the file name. True when loaded.
bool LoadMapImage(data::DataContext& ctx, ImageFileWindows& windows);

// The reader of the map image named on the command line: message 4 on failure; the
// start-up refreshes the fields itself.
MapImageRead ReadStartImage(core::Workspace& ws, platform::Host& host, const std::string& path);

}  // namespace frame
