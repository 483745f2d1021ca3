#pragma once
// Finding an area by its name: a prefix search, or with a leading "*" a search anywhere in
// the name; later searches go on after the last hit and wrap to the top.
#include <string>

#include "data/data_dialogs.h"
#include "data/data_grid.h"

namespace data {

struct SearchKey {
  std::string text;       // empty: nothing to search for
  bool anywhere = false;  // else the name must begin with text
};

// The key of a typed search text: up to the first "*"; a "*" in front searches anywhere.
SearchKey SearchKeyOf(const std::string& typed);

// The first row from start..AreaCount, then 1..AreaCount, whose name matches (bytes compared
// exactly, on whole characters); 0 when none does.
int FindAreaRow(const core::Workspace& ws, const SearchKey& key, int start);

// The search command: asks for the text (offering the last one), then moves the value field
// to the hit or shows message 16.
void SearchArea(core::Workspace& ws, platform::Host& host, DataDialogs& dialogs, DataGrid& grid);

}  // namespace data
