/*
 * Saves the current map to an image file and loads one back, from the menu or at program start.
 * Both loads go through the core reader, print its notes to the terminal and report a failure by
 * file name. The menu load also brings the data window and the caption up to date; the start load
 * returns the kind of map and leaves the showing to its caller.
 */
#include "frame/image_file_commands.h"

#include <iostream>

#include "core/image_file.h"
#include "core/messages.h"
#include "core/printable_text.h"
#include "data/data_commands.h"
#include "data/data_file.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace frame {
namespace {

std::optional<std::string> ChosenPath(ImageFileWindows& windows, bool saving) {
  std::optional<std::string> path = windows.ChooseImageFile(saving);
  // A name with a wildcard is no single file and counts as a cancel.
  if (!path || data::HasWildcard(*path)) return std::nullopt;
  return path;
}

// The data window shows the table the image brought; a circle graph keeps the base value the
// image was drawn with, which reloading the fields would set back to 0.
void ShowLoadedData(data::DataContext& ctx, const core::ImageReadResult& read) {
  // The other kinds bring no table to show.
  if (read.kind != core::MapChoropleth && read.kind != core::MapCircle) return;
  ctx.view.LoadEditFields();
  // Must follow LoadEditFields, which would otherwise overwrite the value.
  if (read.kind == core::MapCircle) ctx.ws.CircleBase = read.circleBase;
  ctx.view.SetCaption("データ");
  ctx.view.ResetView();
}

// What the reader cut, for whoever started the program from a terminal.
void ReportNotes(const core::ImageReadResult& read) {
  for (const std::string& note : read.notes) std::cerr << "tiruma2: " << core::PrintableText(note) << '\n';
}

void ReportLoadFailure(platform::Host& host, const std::string& path) {
  core::ShowMessage(host, core::MsgFileUnreadable, platform::Utf8ToSjis(platform::FileNameOf(path)));
}

}  // namespace

// Returns true only once the file is written; a refusal, a cancel or a failed write gives false
// and leaves the caption alone.
bool SaveMapImage(data::DataContext& ctx, ImageFileWindows& windows) {
  core::Workspace& ws = ctx.ws;
  if (ws.MapKind == core::MapNone) {
    core::ShowMessage(ctx.host, core::MsgNoDataMap);
    return false;
  }
  const std::optional<std::string> path = ChosenPath(windows, true);
  if (!path || !core::ConfirmOverwrite(ctx.host, *path)) return false;
  // The base map is named in Shift-JIS; a name it cannot hold is refused before writing.
  if (!platform::StoredNameFor(core::ImageFileMapName(ws))) {
    core::ShowUnstorableName(ctx.host, core::ImageFileMapName(ws));
    return false;
  }
  bool ok;
  {
    // The wait cursor ends with the block, before any message is shown.
    platform::WaitCursor wait(ctx.host);
    ok = core::WriteImageFile(ws, *path);
  }
  if (!ok) {
    core::ShowMessage(ctx.host, core::MsgSaveFailed);
    return false;
  }
  windows.SetMapCaption("地図 " + platform::FileNameOf(*path));
  core::ShowSavedStatus(ctx.host, *path);
  return true;
}

bool LoadMapImage(data::DataContext& ctx, ImageFileWindows& windows) {
  // Asked before the file is chosen, so a refusal costs the user no further dialog.
  if (!data::ConfirmDiscard(ctx)) return false;
  const std::optional<std::string> path = ChosenPath(windows, false);
  if (!path) return false;
  core::ImageReadResult read;
  {
    platform::WaitCursor wait(ctx.host);
    // The reader is given a callback for resetting the map windows; the start load has none to
    // pass.
    read = core::ReadImageFile(ctx.ws, *path, [&windows] { windows.ResetMapForNewMap(); });
  }
  ReportNotes(read);
  if (!read.ok()) {
    ReportLoadFailure(ctx.host, *path);
    return false;
  }
  ShowLoadedData(ctx, read);
  windows.SetMapCaption("地図 " + platform::FileNameOf(*path));
  windows.ShowLoadedMap();
  return true;
}

MapImageRead ReadStartImage(core::Workspace& ws, platform::Host& host, const std::string& path) {
  core::ImageReadResult read;
  {
    platform::WaitCursor wait(host);
    read = core::ReadImageFile(ws, path);
  }
  // Notes are printed even when the read failed.
  ReportNotes(read);
  if (!read.ok()) {
    ReportLoadFailure(host, path);
    return MapImageRead{};
  }
  // A kind that is neither blank nor choropleth is returned as a circle graph. The base value goes
  // along for the caller to use.
  const MapImageRead::Kind kind = read.kind == core::MapBlank        ? MapImageRead::Blank
                                  : read.kind == core::MapChoropleth ? MapImageRead::Choropleth
                                                                     : MapImageRead::Circle;
  return MapImageRead{kind, read.circleBase};
}

}  // namespace frame
