// Fuzz target: any IDT bytes, read or half read, drawn as a blank map with every name option.
#include <cstdint>
#include <string_view>

#include "core/idt_file.h"
#include "map/drawing_resources.h"
#include "map/render_pipeline.h"
#include "platform/null_device.h"
#include "tests/support/load_map.h"

namespace {

// Touches every point it is given, so a walk past the store shows up under a sanitizer.
class CountingDevice : public platform::NullDevice {
 public:
  std::int64_t sum = 0;
  void MoveTo(std::int32_t x, std::int32_t y) override { sum += x + y; }
  void LineTo(std::int32_t x, std::int32_t y) override { sum += x - y; }
  void Polygon(const platform::DevicePoint* p, int n) override {
    for (int i = 0; i < n; ++i) sum += p[i].x ^ p[i].y;
  }
  void Polyline(const platform::DevicePoint* p, int n) override { Polygon(p, n); }
  void TextOut(std::int32_t x, std::int32_t, const std::string& s) override { sum += x + s.size(); }
  platform::TextSize GetTextExtent(const std::string& s) override { return {static_cast<std::int32_t>(s.size()), 1}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static core::Workspace* ws = new core::Workspace();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  testing_support::LoadMap(*ws, bytes);
  std::uint8_t knob = size > 0 ? data[size - 1] : 0;
  ws->LineStyle = static_cast<std::int16_t>(knob % 5);
  ws->AreaNameFlags = static_cast<std::int16_t>(1 | (knob & 0x3E));
  ws->DrawScaleX = 1.0L + (knob & 7);
  ws->DrawOffsetX = static_cast<std::int16_t>(knob * 128);
  ws->MapKind = core::MapBlank;
  map::DrawingResources res;
  map::CreateDrawingResources(res, *ws);
  CountingDevice dev;
  map::DrawMapToCanvas(*ws, res, dev, knob & 1 ? 2.0 : 1.0, 0, 0, 0);
  volatile std::int64_t keep = dev.sum;
  (void)keep;
  return 0;
}
