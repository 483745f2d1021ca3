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
    if (!core::ReadMapFile(ws, chosen)) {
      ws.LoadedMapFile.clear();
      // The failed read may have overwritten part of the loaded tables: showing what is left
      // of them would draw a garbled map.
      if (ws.MapKind != core::MapNone) {
        view.ResetForNewMap();
        view.InvalidateMap();
      }
      core::ShowMessage(host, 3, platform::Utf8ToSjis(chosen));
      return false;
    }
    ws.LoadedMapFile = chosen;
  } else {
    const std::string& file = source == BlankMapSource::BaseMap ? ws.BaseMap : ws.DataMapFile;
    if (ws.LoadedMapFile != file) {
      view.ResetForNewMap();
      bool ok;
      {
        platform::WaitCursor wait(host);
        ok = core::ReadMapFile(ws, file);
      }
      if (!ok) {
        ws.LoadedMapFile.clear();
        core::ShowMessage(host, 3, platform::Utf8ToSjis(file));
        return false;
      }
      ws.LoadedMapFile = file;
    }
  }
  ShowMapKind(ws, view, decorations, core::MapBlank);
  return true;
}

}  // namespace map
