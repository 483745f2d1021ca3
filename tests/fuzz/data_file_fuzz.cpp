// Fuzz target: the data-file reader over arbitrary bytes, with a real map in the program
// folder so that both the failure and the success paths run.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/data_file.h"
#include "data/table_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static core::Workspace* ws = [] {
    auto* w = new core::Workspace();
    w->ProgramDir = FIXTURE_DIR "/";
    return w;
  }();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (data::ParseDataFile(*ws, bytes).ok()) {
    if (ws->AreaCount < 0 || ws->AreaCount > core::MaxAreas) std::abort();
    if (ws->DataTitle.size() > static_cast<std::size_t>(core::DataTitleBytes)) std::abort();
    // Stored texts are whole characters without control bytes (the rule is idempotent on them).
    if (data::WithoutControls(ws->DataTitle) != ws->DataTitle) std::abort();
    for (int i = 1; i <= core::MaxAreas; ++i) {
      if (ws->ValueText[i].size() > static_cast<std::size_t>(core::ValueTextBytes)) std::abort();
      if (data::WithoutControls(ws->ValueText[i]) != ws->ValueText[i]) std::abort();
    }
    // What was read writes back as a well-formed file of exactly AreaCount value lines.
    if (data::SplitDataLines(data::DataFileBytes(*ws)).size() != static_cast<std::size_t>(ws->AreaCount) + 2) {
      std::abort();
    }
  }
  return 0;
}
