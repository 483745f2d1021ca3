// Fuzz target: the IDT reader over arbitrary bytes.
#include <cstdint>
#include <string_view>

#include "core/idt_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static core::Workspace* ws = new core::Workspace();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::ParseAreaList(*ws, bytes);
  if (core::ParseMapFile(*ws, bytes)) {
    // Every stored point must be reachable.
    volatile std::int32_t sum = 0;
    for (std::int32_t i = 0; i <= ws->LastPoint; ++i) sum += ws->Points[i].x;
  }
  return 0;
}
