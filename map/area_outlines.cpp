/*
 * Builds SVG path data for areas and for data circles. AreaOutlinePaths walks the map's rings onto
 * an OutlineDevice, which collects text for one area at a time until it is moved into that area's
 * element. AreaCirclePaths needs no device and computes each circle from its data row. Both keep
 * an empty string where nothing is drawn, so positions still match area and row numbers.
 */
#include "map/area_outlines.h"

#include <algorithm>
#include <charconv>

#include "core/statistics.h"
#include "core/text_utils.h"
#include "map/base_map.h"
#include "map/circle_map.h"
#include "platform/null_device.h"
#include "platform/real48.h"

namespace map {
namespace {

// Keeps the rings of one area as relative path data instead of drawing them.
class OutlineDevice : public platform::NullDevice {
 public:
  std::string data;

  void Polygon(const platform::DevicePoint* points, int count) override {
    if (count < 2) return;
    data += 'M';
    // The first point is absolute and the rest are steps from the point before: (10,20), (15,18),
    // (15,25) become "M10 20l5-2 0 7z".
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
    // The longest 64-bit number takes 20 characters with its sign, so to_chars cannot run out of
    // room.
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
  // The list already has its full length here, so callers can index it even when the map has no
  // points.
  if (ws.LastPoint < 0) return paths;
  RingWalk walk(pass);
  for (int a = 1; a <= areas; ++a) {
    walk.DrawArea(a);
    // The swap hands over the text and leaves the device empty for the next area.
    paths[static_cast<std::size_t>(a - 1)].swap(dev.data);
    dev.data.clear();
  }
  return paths;
}

std::vector<std::string> AreaCirclePaths(const core::Workspace& ws, double scale) {
  std::vector<std::string> paths;
  if (ws.MapKind != core::MapCircle) return paths;
  // As the circle graph reckons them.
  const platform::Real48 refValue = core::ReadReal(ws.CircleRefText);
  const platform::Real48 refDiff = refValue - ws.CircleBase;
  const double factor = static_cast<long double>(ws.DrawScaleX) * scale;
  const MapTransform transform = TransformFor(ws, scale, 0, 0);
  const int rows = core::TableRows(ws);
  paths.resize(static_cast<std::size_t>(std::max(rows, 0)));
  for (int t = 1; t <= rows; ++t) {
    const std::optional<RowCircle> c = CircleOfRow(ws, t, transform, refDiff, factor);
    if (!c || c->radius < 1) continue;
    const std::string r = std::to_string(c->radius);
    // Two half circles are needed, because an SVG arc that ends where it starts draws nothing.
    // Centre 50, 40 with radius 10 gives "M40 40a10 10 0 1 0 20 0a10 10 0 1 0 -20 0z".
    paths[static_cast<std::size_t>(t - 1)] = "M" + std::to_string(c->centre.x - c->radius) + " " +
                                             std::to_string(c->centre.y) + "a" + r + " " + r + " 0 1 0 " +
                                             std::to_string(2 * c->radius) + " 0a" + r + " " + r + " 0 1 0 " +
                                             std::to_string(-2 * c->radius) + " 0z";
  }
  return paths;
}

}  // namespace map
