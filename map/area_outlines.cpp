#include "map/area_outlines.h"

#include <algorithm>
#include <charconv>

#include "map/base_map.h"
#include "platform/null_device.h"

namespace map {
namespace {

// Keeps the rings of one area as relative path data instead of drawing them.
class OutlineDevice : public platform::NullDevice {
 public:
  std::string data;

  void Polygon(const platform::DevicePoint* points, int count) override {
    if (count < 2) return;
    data += 'M';
    Put(points[0].x, false);
    Put(points[0].y, true);
    data += 'l';
    bool first = true;
    for (int i = 1; i < count; ++i) {
      Put(points[i].x - points[i - 1].x, !first);
      Put(points[i].y - points[i - 1].y, true);
      first = false;
    }
    data += 'z';
  }

 private:
  // A blank separates a number from the one before it; a minus sign separates itself.
  void Put(std::int64_t v, bool separate) {
    if (separate && v >= 0) data += ' ';
    char text[24];
    data.append(text, std::to_chars(text, text + sizeof text, v).ptr);
  }
};

}  // namespace

std::vector<std::string> AreaOutlinePaths(const core::Workspace& ws, const DrawingResources& res, double scale) {
  OutlineDevice dev;
  const RenderPass pass{ws, res, dev, scale, 0, 0, 0};
  const int areas = std::clamp<int>(ws.MapAreaCount, 0, core::MaxAreas);
  std::vector<std::string> paths(static_cast<std::size_t>(areas));
  if (ws.LastPoint < 0) return paths;
  RingWalk walk(pass);
  for (int a = 1; a <= areas; ++a) {
    walk.DrawArea(a);
    paths[static_cast<std::size_t>(a - 1)].swap(dev.data);
    dev.data.clear();
  }
  return paths;
}

}  // namespace map
