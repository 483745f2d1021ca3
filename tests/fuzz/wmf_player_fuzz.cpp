// Fuzz target: the metafile player over arbitrary bytes. A read either fails or gives a
// picture whose playing, as it is and stretched, hands the device only sizes it can draw.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/null_device.h"
#include "platform/wmf_player.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

class CheckingDevice : public platform::NullDevice {
 public:
  explicit CheckingDevice(std::size_t bytes) : bytes_(bytes) {}
  void SelectPen(const platform::PenSpec& p) override { Check(p.width >= 0 && p.width <= 1024); }
  void SelectFont(const platform::FontSpec& f) override {
    Check(f.height >= -4096 && f.height <= 4096 && f.face.size() <= 32);
  }
  void MoveTo(std::int32_t x, std::int32_t y) override { Point(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { Point(x, y); }
  void Polygon(const platform::DevicePoint* p, int n) override { Points(p, n); }
  void Polyline(const platform::DevicePoint* p, int n) override { Points(p, n); }
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Point(l, t), Point(r, b); }
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Point(l, t), Point(r, b); }
  void TextOut(std::int32_t x, std::int32_t y, const std::string& s) override {
    Point(x, y);
    Check(s.size() <= bytes_);
  }

 private:
  static void Point(std::int32_t x, std::int32_t y) {
    constexpr std::int32_t limit = 1 << 20;
    Check(x >= -limit && x <= limit && y >= -limit && y <= limit);
  }
  void Points(const platform::DevicePoint* p, int n) {
    // The polygons of one polypolygon record hold two points more per ring than it has.
    Check(n >= 0 && static_cast<std::size_t>(n) <= bytes_);
    for (int i = 0; i < n; ++i) Point(p[i].x, p[i].y);
  }
  std::size_t bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::WmfRead read = platform::ReadWmf(std::string(reinterpret_cast<const char*>(data), size));
  if (!read.picture) {
    Check(!read.error.empty() && read.position <= size);
    return 0;
  }
  CheckingDevice dev(size);
  read.picture->Play(dev);
  read.picture->Play(dev, -5, -5, 3000, 20);
  read.picture->Play(dev, 10, 10, 10, 10);
  return 0;
}
