#include "data/area_search.h"

#include "core/messages.h"
#include "core/text_utils.h"

namespace data {
namespace {

constexpr std::size_t kSearchTextBytes = 21;

// The key is tried only where a character of the name begins: at a second byte it would
// match the halves of two characters ("*結" in 東京都, whose 京都 holds the bytes of 結).
bool Matches(const std::string& name, const SearchKey& key) {
  if (!key.anywhere) return name.compare(0, key.text.size(), key.text) == 0;
  for (std::size_t i = 0; i + key.text.size() <= name.size();) {
    if (name.compare(i, key.text.size(), key.text) == 0) return true;
    i += core::IsLeadByte(static_cast<unsigned char>(name[i])) ? 2 : 1;
  }
  return false;
}

}  // namespace

SearchKey SearchKeyOf(const std::string& typed) {
  std::size_t star = typed.find('*');
  if (star == std::string::npos) return {typed, false};
  if (star == 0) return {typed.substr(1), true};
  return {typed.substr(0, star), false};
}

int FindAreaRow(const core::Workspace& ws, const SearchKey& key, int start) {
  if (key.text.empty()) return 0;
  for (int i = std::max(start, 1); i <= ws.AreaCount; ++i) {
    if (Matches(ws.AreaName[i], key)) return i;
  }
  for (int i = 1; i <= ws.AreaCount; ++i) {
    if (Matches(ws.AreaName[i], key)) return i;
  }
  return 0;
}

void SearchArea(core::Workspace& ws, platform::Host& host, DataDialogs& dialogs, DataGrid& grid) {
  int start = 1;
  if (grid.ValueFieldFocused()) {
    start = grid.CurrentRow() + 1;
    if (start > ws.AreaCount) start = 1;
  }
  std::optional<std::string> typed = dialogs.AskSearchText(ws.SearchText);
  if (!typed) return;
  ws.SearchText = core::CutBytes(*typed, kSearchTextBytes);
  SearchKey key = SearchKeyOf(ws.SearchText);
  if (key.text.empty()) return;
  int row = FindAreaRow(ws, key, start);
  if (row == 0) {
    core::ShowMessage(host, core::MsgSearchNotFound);
    return;
  }
  grid.GoToRow(row);
}

}  // namespace data
