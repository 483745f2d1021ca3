// Fuzz target: the tools menu file reader over arbitrary bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frame/tools_menu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<frame::ToolEntry> tools =
      frame::ParseToolsMenu(std::string_view(reinterpret_cast<const char*>(data), size), "/prog/");
  if (tools.size() > static_cast<std::size_t>(frame::kMaxTools)) std::abort();
  for (const frame::ToolEntry& t : tools) {
    if (t.command.empty()) std::abort();
  }
  return 0;
}
