#pragma once
// The commands of the data menu that start, read and save data, and the check at quit.
#include "data/data_dialogs.h"
#include "data/data_view.h"

namespace data {

// New empty data on the base map (message 2 when none is set).
void NewDataBas(DataContext& ctx);
// New empty data on a map chosen from the program folder.
void NewDataSel(DataContext& ctx, DataDialogs& dialogs);
// Reads a data file chosen in the data-file dialog.
void ReadDataFile(DataContext& ctx, DataDialogs& dialogs);
// Saves under a name chosen in the data-file dialog; true when the file was written.
bool SaveData(DataContext& ctx, DataDialogs& dialogs);
// Saves to the table's file, or as SaveData when it has none; true when written.
bool SaveOver(DataContext& ctx, DataDialogs& dialogs);
// The frame's close query: true when the program may close.
bool CanQuit(DataContext& ctx, DataDialogs& dialogs);

// Typed names with "*" or "?" end a file command silently.
bool HasWildcard(const std::string& name);

}  // namespace data
