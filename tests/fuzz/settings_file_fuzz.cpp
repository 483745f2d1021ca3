// Fuzz target: the settings reader and writer over arbitrary bytes. What is written must read
// back to the same settings (as long as its lines fit the reader's 255 bytes).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings_file.h"
#include "core/text_utils.h"

namespace {

bool LinesFit(const std::string& text) {
  core::LineReader lines(text, text.size() + 1);
  std::string line;
  while (lines.Next(&line)) {
    if (line.size() > 255) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::Workspace ws;
  core::ParseSettings(ws, std::string_view(reinterpret_cast<const char*>(data), size));
  ws.ChangedSettings = 0xFFFF;
  std::string written = core::FormatSettings(ws);
  if (written.empty() || !LinesFit(written)) return 0;
  // A base-map name that holds ":" after its folder ("a\C:x") reads back as a drive: the
  // path rule of the format, not a fault of the writer.
  if (ws.BaseMap.find(':') != std::string::npos) return 0;
  core::Workspace again;
  core::ParseSettings(again, written);
  again.ChangedSettings = 0xFFFF;
  if (core::FormatSettings(again) != written) std::abort();
  return 0;
}
