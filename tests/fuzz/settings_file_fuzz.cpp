// Fuzz target: the settings reader and writer over arbitrary bytes.
#include <cstdint>
#include <string_view>

#include "core/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::Workspace ws;
  core::ParseSettings(ws, std::string_view(reinterpret_cast<const char*>(data), size));
  ws.ChangedSettings = 0xFFFF;
  core::FormatSettings(ws);
  return 0;
}
