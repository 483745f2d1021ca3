/*
 * Makes the map of one of three sources the loaded one and switches the view to the blank map
 * kind, stopping before the switch when the decorations are cancelled or the file cannot be read.
 */
#include "map/blank_map_command.h"

#include "core/idt_file.h"
#include "core/messages.h"
#include "map/map_state.h"
#include "map/redraw_decorations.h"
#include "platform/text_codec.h"

namespace map {

bool ShowBlankMap(core::Workspace& ws, platform::Host& host, MapView& view, BlankMapSource source,
                  const std::string& chosen) {
  RedrawDecorations decorations(ws, host);
  if (decorations.Cancelled()) return false;
  if (source == BlankMapSource::ChosenFile) {
    core::MapFileRead read = core::ReadMapFile(ws, chosen);
    if (!read.ok) {
      ws.LoadedMapFile.clear();
      core::ShowMessage(host, core::MsgMapFileUnreadable, platform::Utf8ToSjis(chosen));
      return false;
    }
    core::AcceptMap(ws, std::move(read.map));
  } else {
    const std::string& file = source == BlankMapSource::BaseMap ? ws.BaseMap : ws.DataMapFile;
    // The name of the loaded map decides whether to read: a repeated command for the same file
    // goes straight to showing it. A failed read empties the name, so a file that was named is
    // read afresh next time.
    if (ws.LoadedMapFile != file) {
      view.ResetForNewMap();
      core::MapFileRead read;
      {
        platform::WaitCursor wait(host);
        read = core::ReadMapFile(ws, file);
      }
      if (!read.ok) {
        ws.LoadedMapFile.clear();
        core::ShowMessage(host, core::MsgMapFileUnreadable, platform::Utf8ToSjis(file));
        return false;
      }
      core::AcceptMap(ws, std::move(read.map));
    }
  }
  ShowMapKind(ws, view, decorations, core::MapBlank);
  return true;
}

}  // namespace map
