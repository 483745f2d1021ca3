// Fuzz target: the parser of pasted clipboard text, pasting into a table of five areas.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/data_clipboard.h"
#include "data/data_file.h"
#include "data/table_text.h"
#include "platform/scripted_host.h"

namespace {

class TopAreaDialogs : public data::DataDialogs {
 public:
  std::optional<std::string> ChooseDataFile(data::DataFileUse) override { return std::nullopt; }
  std::optional<std::string> ChooseMap(const std::string&) override { return std::nullopt; }
  std::optional<data::CopyLayout> AskCopyLayout() override { return std::nullopt; }
  data::PasteStart AskPasteStart() override { return data::PasteStart::FocusArea; }
  std::optional<std::string> AskSearchText(const std::string&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& item : data::SplitPasteItems(text)) {
    if (item.size() > 255) std::abort();
  }
  static core::Workspace* ws = new core::Workspace();
  ws->AreaCount = 5;
  platform::ScriptedHost host;
  data::NullDataView view(*ws);
  data::NullMapLink map;
  data::DataContext ctx{*ws, host, view, map, {}};
  TopAreaDialogs dialogs;
  data::PasteDataText(ctx, dialogs, text, 4);
  if (ws->AreaCount != 5 || ws->DataTitle.size() > 255) std::abort();
  // Stored texts are whole characters without control bytes (the rule is idempotent on them).
  if (data::WithoutControls(ws->DataTitle) != ws->DataTitle) std::abort();
  for (int i = 1; i <= core::MaxAreas; ++i) {
    if (ws->ValueText[i].size() > 11) std::abort();
    if (data::WithoutControls(ws->ValueText[i]) != ws->ValueText[i]) std::abort();
    if (i > 5 && !ws->ValueText[i].empty()) std::abort();
  }
  // Saved, the pasted table is exactly a map line, a title line and one line per area.
  if (data::SplitDataLines(data::DataFileBytes(*ws)).size() != 7u) std::abort();
  return 0;
}
