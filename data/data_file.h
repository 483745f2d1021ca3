#pragma once
// The data file and the operations that start, read and write the data table.
//
// File layout (Shift-JIS, CR LF): line 1 the IDT file's name (relative to the program folder,
// "\" or "/" as separators), line 2 the title, then one value text per area in the order of the
// IDT file's area list. Paths given to these operations are paths of the file system.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/loaded_map.h"
#include "core/workspace.h"
#include "data/data_view.h"

namespace data {

enum class DataReadStatus {
  Ok,
  CannotOpen,     // the file named is missing or cannot be opened
  MapUnreadable,  // message 3 with the map name of line 1
  ReadFailed,     // message 4 with the path
  MapFile,        // the file is an IDT map file, not a data file
  NotShiftJis,    // the file is written in UTF-8
};

// What a data file holds, read whole before the table takes it.
struct DataFileContent {
  std::string mapName;  // the map of line 1, a path
  core::AreaList areas;  // that map's area list
  std::string title;
  std::vector<std::string> values;  // rows 1..n, stored by the rule of table_text.h
};

struct DataReadResult {
  DataReadStatus status = DataReadStatus::Ok;
  std::string arg;  // the map name or the path the message names, in Shift-JIS as shown
  bool missing = false;  // CannotOpen: no file of that name exists
  DataFileContent content;  // when ok
  bool ok() const { return status == DataReadStatus::Ok; }
};

// The lines a data file is read as: at most 255 bytes each, cut between characters, and no
// more than the title and 3440 value lines (later lines could never be shown or written back).
std::vector<std::string> SplitDataLines(std::string_view bytes);

// Reads a data file's bytes: the area list of the IDT file of line 1, the title and the value
// texts. The workspace gives the program folder the map is looked up in.
DataReadResult ReadDataFile(const core::Workspace& ws, std::string_view bytes);
// The same from a file.
DataReadResult ReadDataFileAt(const core::Workspace& ws, const std::string& path);
// Makes the content the table: its map's rows, the title and the values, rows past the last
// value emptied.
void AcceptDataFile(core::Workspace& ws, DataFileContent&& content);
// ReadDataFile and, on success, AcceptDataFile: a file that cannot be read changes nothing.
DataReadResult ParseDataFile(core::Workspace& ws, std::string_view bytes);
DataReadResult ParseDataFileAt(core::Workspace& ws, const std::string& path);
// Shows the message of a failed read.
void ReportDataRead(platform::Host& host, const DataReadResult& result);
// ParseDataFileAt with its message on failure.
bool ParseDataFile(DataContext& ctx, const std::string& path);

// The name line 1 gives the table's map: relative to the program folder when the map lies
// there (a bare name for a map of that folder), else its full path.
std::string DataFileMapName(const core::Workspace& ws);
// That name in Shift-JIS; nullopt when a character of it has no Shift-JIS form.
std::optional<std::string> DataFileMapLine(const core::Workspace& ws);
// The bytes a data file of the table holds (for a map name DataFileMapLine refuses, with "?").
std::string DataFileBytes(const core::Workspace& ws);
// Writes the table atomically: on failure the previous file is intact. False without writing
// when the map name cannot be stored.
bool WriteDataFile(const core::Workspace& ws, const std::string& path, std::string* reason = nullptr);

// The table belongs to the file now: fields reloaded, unmodified, caption "データ NAME.EXT".
void SetDataFileName(DataContext& ctx, const std::string& path);
// ParseDataFile with the wait cursor, then the view reset, the map cleared, the data window
// activated with the title field focused.
bool LoadDataFile(DataContext& ctx, const std::string& path);
// Stores the fields and writes; the self-closing notice on success, message 5 on failure.
// A map name that Shift-JIS cannot hold is refused with its own message before writing.
bool SaveDataFile(DataContext& ctx, const std::string& path);

// True when the current data may be dropped: asks only when something changed and at least
// one value is not empty.
bool ConfirmDiscard(DataContext& ctx);
// Empties title and values for the current map (area names stay).
void ClearData(DataContext& ctx);
// New empty data on BaseMap; false (message 3) when its area list cannot be read.
bool NewDataFromBase(DataContext& ctx);
// New empty data on the map at path; false (message 3) when it cannot be read.
bool NewDataFromMap(DataContext& ctx, const std::string& path);

}  // namespace data
