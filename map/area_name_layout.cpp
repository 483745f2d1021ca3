/*
 * Gathers what the name placement needs by drawing onto devices that record instead of paint.
 * AreaNamesToWrite lists the texts and label points, ShapeDevice turns each area's rings into
 * bounds and a size, and BoundsDevice turns the title and legend into boxes to keep clear.
 * AreaNamePlacement joins these with the measured text extents and hands them to PlaceNames;
 * LeftOutAreaNames runs the same placement only for its count. The measuring device is shared and
 * its selected font changes along the way, so the order of measuring matters.
 */
#include "map/area_name_layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/class_limits.h"
#include "core/statistics.h"
#include "core/text_utils.h"
#include "map/base_map.h"
#include "map/circle_legend.h"
#include "map/circle_map.h"
#include "map/legend.h"
#include "map/map_texts.h"
#include "platform/null_device.h"
#include "platform/real48.h"

namespace map {
namespace {

using platform::DevicePoint;

// Keeps the bounding box of everything drawn on it; texts are measured on another device.
class BoundsDevice : public platform::NullDevice {
 public:
  explicit BoundsDevice(platform::Device& measure) : measure_(measure) {}
  NameBox box;
  bool any = false;

  // The font goes to the measuring device, which supplies the extents; the height is kept without
  // its sign for the fallback in GetTextExtent.
  void SelectFont(const platform::FontSpec& font) override { measure_.SelectFont(font), height_ = std::abs(font.height); }
  void SetTextAlign(platform::TextAlign align) override { align_ = align; }
  // Right and bottom lie one past the last pixel, so a single point covers a box of 1 by 1.
  void MoveTo(std::int32_t x, std::int32_t y) override { Add(x, y, x + 1, y + 1); }
  void LineTo(std::int32_t x, std::int32_t y) override { Add(x, y, x + 1, y + 1); }
  void Polygon(const DevicePoint* p, int count) override {
    for (int i = 0; i < count; ++i) Add(p[i].x, p[i].y, p[i].x + 1, p[i].y + 1);
  }
  void Polyline(const DevicePoint* p, int count) override { Polygon(p, count); }
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Add(l, t, r, b); }
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Add(l, t, r, b); }
  void TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) override {
    if (sjis.empty()) return;
    const platform::TextSize size = GetTextExtent(sjis);
    // Centred text at x = 100 with a width of 40 covers 80 to 120; every other alignment is taken
    // as starting at x.
    const std::int32_t left = align_ == platform::TextAlign::CenterTop ? x - size.width / 2 : x;
    Add(left, y, left + size.width, y + size.height);
  }
  platform::TextSize GetTextExtent(const std::string& sjis) override {
    platform::TextSize size = measure_.GetTextExtent(sjis);
    // A device that measures nothing reports width 0; six bytes at height 12 then count as 36 wide
    // and 12 high.
    if (size.width == 0) size = {static_cast<std::int32_t>(sjis.size()) * height_ / 2, height_};
    return size;
  }

 private:
  void Add(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    // The first box replaces the initial one, which would otherwise pull the bounds towards 0, 0.
    if (!any) box = {l, t, r, b};
    box = {std::min(box.left, l), std::min(box.top, t), std::max(box.right, r), std::max(box.bottom, b)};
    any = true;
  }

  platform::Device& measure_;
  platform::TextAlign align_ = platform::TextAlign::LeftTop;
  std::int32_t height_ = 0;
};

// Each area's bounds and the summed size of its rings.
class ShapeDevice : public platform::NullDevice {
 public:
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  double size = 0;

  void Polygon(const DevicePoint* p, int count) override {
    if (count < 1) return;
    // The first ring since Reset seeds the bounds from its own first point; later rings of the
    // area only widen them.
    if (!any) left = right = p[0].x, top = bottom = p[0].y, any = true;
    // Twice the ring's signed area, summed in 64 bits from the previous point on.
    std::int64_t twice = 0;
    // Starting from the last point closes the ring without a special case for the final edge.
    std::int64_t px = p[count - 1].x, py = p[count - 1].y;
    std::int32_t l = left, t = top, r = right, b = bottom;
    for (int i = 0; i < count; ++i) {
      const std::int32_t x = p[i].x, y = p[i].y;
      twice += px * y - x * py;
      px = x, py = y;
      l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    }
    left = l, top = t, right = r, bottom = b;
    // The sign depends on the ring's direction, so it is dropped ring by ring and no ring cancels
    // another. A 10 by 10 square gives 200 or -200 here and adds 100.
    size += std::fabs(static_cast<double>(twice)) / 2;
  }
  NameBox Box() const { return {left, top, right + 1, bottom + 1}; }
  // The old bounds may stay, because the next ring overwrites them while any is false.
  void Reset() { any = false, size = 0; }
};

// Tells whether some row below the circle base really gets a circle, which decides if the legend
// measured in KeptClearBoxes shows the minus entry.
bool CircleInMinusColour(const core::Workspace& ws) {
  const platform::Real48 refDiff = core::ReadReal(ws.CircleRefText) - ws.CircleBase;
  const MapTransform transform = TransformFor(ws, 1.0, 0, 0);
  const double factor = static_cast<long double>(ws.DrawScaleX);
  const int rows = core::TableRows(ws);
  for (int t = 1; t <= rows; ++t)
    if (ws.Value[t] - ws.CircleBase < 0 && CircleOfRow(ws, t, transform, refDiff, factor)) return true;
  return false;
}

}  // namespace

std::vector<AreaNameAt> AreaNamesToWrite(const core::Workspace& ws, const MapTransform& transform) {
  std::vector<AreaNameAt> names;
  const int flags = ws.AreaNameFlags;
  // Values are matched to areas by number, which holds only while the loaded map is the one the
  // data belongs to.
  const bool onlyWithData = (flags & NamesOnlyWithData) && ws.LoadedMapFile == ws.DataMapFile;
  const int count = std::clamp<int>(ws.MapAreaCount, 0, core::MaxAreas);
  for (int k = 0; k < count; ++k) {
    // Areas count from 1: with 5 areas, k = 0 gives area 5 from the last and area 1 otherwise.
    const int a = (flags & NamesFromLast) ? count - k : k + 1;
    if (onlyWithData && (a >= static_cast<int>(ws.ValueText.size()) || ws.ValueText[a].empty())) continue;
    const core::MapAreaRecord& area = ws.MapArea[a];
    const std::string name = (flags & NamesShortened) ? ShortenAreaName(area.Name) : area.Name;
    int positions = 1;
    if (flags & NamesAtEveryPosition) {
      // An x of 0 ends the list, so an area whose first position has x 0 gets no name here, while
      // without the flag its position 0 is used unchecked.
      positions = 0;
      while (positions <= core::MaxLabelPositions && area.LabelPositions[positions].x != 0) ++positions;
    }
    for (int j = 0; j < positions; ++j)
      names.push_back({a, name, transform(area.LabelPositions[j].x, area.LabelPositions[j].y)});
  }
  return names;
}

std::vector<NameBox> KeptClearBoxes(const core::Workspace& ws, const DrawingResources& res, platform::Device& measure) {
  std::vector<NameBox> boxes;
  // Each drawing gets a fresh device, and one that draws nothing adds no box.
  const auto keep = [&](const auto& draw) {
    BoundsDevice dev(measure);
    const RenderPass pass{ws, res, dev, 1.0, 0, 0, 0};
    draw(pass);
    if (dev.any) boxes.push_back(dev.box);
  };
  // The title and the legend each keep their own box: one box round both would cover the map.
  if (ws.MapKind == core::MapChoropleth || ws.MapKind == core::MapCircle) keep([](const RenderPass& p) { DrawTitle(p); });
  if (ws.MapKind == core::MapChoropleth) {
    keep([](const RenderPass& p) {
      const core::ClassBounds bounds = core::ReadClassBounds(p.ws.ClassLimits);
      DrawLegend(p, bounds.count, core::ClassTextSample(p.ws.ClassLimits, bounds.count));
    });
  } else if (ws.MapKind == core::MapCircle) {
    const bool minusShown = CircleInMinusColour(ws);
    keep([&](const RenderPass& p) {
      const platform::Real48 refValue = core::ReadReal(ws.CircleRefText);
      const platform::Real48 refDiff = refValue - ws.CircleBase;
      // One brush serves for both signs, since BoundsDevice records extents and no colours.
      const auto& plus = p.Brush(FirstSolidBrush), &minus = p.Brush(FirstSolidBrush);
      const double factor = static_cast<double>(static_cast<long double>(ws.DrawScaleX));  // at scale 1
      DrawCircleLegend(p, TransformFor(ws, 1.0, 0, 0), {refValue, refDiff, factor, &plus, &minus, minusShown});
    });
  }
  return boxes;
}

NamePlacement AreaNamePlacement(const core::Workspace& ws, const DrawingResources& res, platform::Device& measure) {
  const MapTransform transform = TransformFor(ws, 1.0, 0, 0);
  const std::vector<AreaNameAt> written = AreaNamesToWrite(ws, transform);

  // Sizes and bounds of the areas that have a name to write.
  const int areas = std::clamp<int>(ws.MapAreaCount, 0, core::MaxAreas);
  // Element 0 stays unused so that area numbers index directly; an area without rings keeps size 0
  // and an empty box.
  std::vector<double> sizes(static_cast<std::size_t>(areas) + 1, 0.0);
  std::vector<NameBox> bounds(static_cast<std::size_t>(areas) + 1);
  if (ws.LastPoint >= 0) {
    ShapeDevice shape;
    const RenderPass pass{ws, res, shape, 1.0, 0, 0, 0};
    RingWalk walk(pass);
    for (int a = 1; a <= areas; ++a) {
      shape.Reset();
      walk.DrawArea(a);
      sizes[static_cast<std::size_t>(a)] = shape.size;
      if (shape.any) bounds[static_cast<std::size_t>(a)] = shape.Box();
    }
  }

  const platform::FontSpec font = PassFont(res, ws, FontAreaNames, 1.0);
  // All names are measured before KeptClearBoxes runs below, because drawing the title and legend
  // selects other fonts on this same device.
  measure.SelectFont(font);
  const std::int32_t height = std::abs(font.height);
  // A font height of -12 gives a rise of -6, which puts the name's anchor 6 pixels above its label
  // point.
  const std::int32_t rise = ws.AreaFont.Height / 2;
  std::vector<NameToPlace> names;
  names.reserve(written.size());
  // Names repeat on large maps (中央区, 北区, shortened names): each text is measured once.
  std::unordered_map<std::string, platform::TextSize> measured;
  for (const AreaNameAt& n : written) {
    auto found = measured.find(n.text);
    if (found == measured.end()) {
      platform::TextSize size = measure.GetTextExtent(n.text);
      if (size.width == 0) size = {static_cast<std::int32_t>(n.text.size()) * height / 2, height};
      found = measured.emplace(n.text, size).first;
    }
    const platform::TextSize size = found->second;
    const NameBox& b = bounds[static_cast<std::size_t>(n.area)];
    // Box always has right above left, so an empty box means the area drew no ring; a small box at
    // the label point then stands in for its bounds.
    names.push_back({n.text, {n.point.x, n.point.y + rise}, n.point, size.width, size.height,
                     sizes[static_cast<std::size_t>(n.area)], b.right > b.left ? b : NameBoxAt(n.point, 1, 1)});
  }
  // At least one pixel each way, so a map resolution of 0 still gives a canvas with an area.
  const NameBox canvas{0, 0, std::max(transform.X(ws.MapResolution.x), 1), std::max(transform.Y(ws.MapResolution.y), 1)};
  return PlaceNames(names, KeptClearBoxes(ws, res, measure), canvas);
}

int LeftOutAreaNames(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags) {
  // The cheap tests come first, as the placement walks every area; the last one also guards the
  // dereference below.
  if (!ws.AvoidNameOverlap || !(ws.AreaNameFlags & NamesShown) || (flags & NoText) || !res.ScreenDevice) return 0;
  return AreaNamePlacement(ws, res, *res.ScreenDevice).leftOut;
}

std::string LeftOutNamesNote(int leftOut) {
  return "重なるため区域名を " + std::to_string(leftOut) + " 個省きました";
}

}  // namespace map
