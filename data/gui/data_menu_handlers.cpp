/*
 * Binds the menu entries to the free functions that carry out the commands, passing them shared
 * state. The context, both dialog sets and the clipboard are built once and reused from one
 * command to the next.
 */
#include "data/gui/data_menu_handlers.h"

#include "data/area_search.h"
#include "data/data_clipboard.h"
#include "data/data_commands.h"
#include "data/join_commands.h"

namespace data {

// Workspace, host and window are kept as references, so they must outlive this object.
DataMenuHandlers::DataMenuHandlers(core::Workspace& ws, platform::Host& host, TDataWindow& window, QWidget* frame,
                                   const GridMetrics& metrics, MapWindowLink& map,
                                   std::function<void()> activateNextChild)
    : ws_(ws),
      host_(host),
      window_(window),
      ctx_{ws, host, window.Grid(), map, std::move(activateNextChild)},
      dialogs_(ws, frame, metrics),
      joinDialogs_(ws, frame, metrics) {}

void DataMenuHandlers::NewDataBasClick() { NewDataBas(ctx_); }
void DataMenuHandlers::NewDataSelClick() { NewDataSel(ctx_, dialogs_); }
void DataMenuHandlers::ReadDataFileClick() { ReadDataFile(ctx_, dialogs_); }
void DataMenuHandlers::SaveDataClick() { SaveData(ctx_, dialogs_); }
void DataMenuHandlers::SaveOverClick() { SaveOver(ctx_, dialogs_); }
void DataMenuHandlers::CopyDataClick() { CopyDataText(ctx_, dialogs_, clipboard_); }
// The current row is read at the click, so the command gets the row as it stands then.
void DataMenuHandlers::PasteDataClick() { PasteData(ctx_, dialogs_, clipboard_, window_.Grid().CurrentRow()); }
void DataMenuHandlers::FindAreaClick() { SearchArea(ws_, host_, dialogs_, window_.Grid()); }
void DataMenuHandlers::JoinTableClick() { JoinTableFile(ctx_, joinDialogs_); }
void DataMenuHandlers::PasteJoinClick() { PasteJoin(ctx_, joinDialogs_, clipboard_); }
// The data:: prefix is needed: inside the class the plain name finds this member, which takes no
// arguments.
bool DataMenuHandlers::CanQuit() { return data::CanQuit(ctx_, dialogs_); }

}  // namespace data
