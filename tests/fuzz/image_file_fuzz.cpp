// Fuzz target: the map image reader over arbitrary bytes, applied to a workspace whose program
// folder holds a real map, so that both the refusals and the loads run.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static core::Workspace* ws = [] {
    auto* w = new core::Workspace();
    w->ProgramDir = FIXTURE_DIR "/";
    return w;
  }();
  const core::ImageFileParse parsed = core::ParseImageFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.ok) {
    if (parsed.error.empty() || parsed.line == 0) std::abort();
    return 0;
  }
  const core::ImageFileContent& c = parsed.content;
  if (c.values.size() > static_cast<std::size_t>(core::MaxAreas) || c.figures.size() > core::MaxFigures ||
      c.texts.size() > core::MaxTexts) {
    std::abort();
  }
  if (!core::ApplyImageFile(*ws, c).ok()) return 0;
  if (ws->MapKind != c.kind || ws->AreaCount < 0 || ws->AreaCount > core::MaxAreas) std::abort();
  // What was loaded saves as a file that reads back.
  const std::optional<std::string> again = core::ImageFileBytes(*ws);
  if (again && !core::ParseImageFile(*again).ok) std::abort();
  return 0;
}
