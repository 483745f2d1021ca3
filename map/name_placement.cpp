#include "map/name_placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace map {
namespace {

using platform::DevicePoint;

// Placed boxes by the cells of a coarse grid, so that a test looks only at near boxes.
class BoxGrid {
 public:
  explicit BoxGrid(const NameBox& bounds) : bounds_(bounds) {
    // Cells about a name's size, but never more than some 65536 of them on a huge picture.
    const double w = std::max(1.0, double(bounds.right) - bounds.left), h = std::max(1.0, double(bounds.bottom) - bounds.top);
    cell_ = std::max<std::int32_t>(16, static_cast<std::int32_t>(std::ceil(std::sqrt(w * h / 65536.0))));
    columns_ = static_cast<std::int32_t>(w / cell_) + 1;
    rows_ = static_cast<std::int32_t>(h / cell_) + 1;
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
  }

  void Add(const NameBox& b) {
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back(b);
    ForCells(b, [&](std::vector<int>& cell) {
      cell.push_back(index);
      return false;
    });
  }

  bool Free(const NameBox& b) const {
    return !const_cast<BoxGrid*>(this)->ForCells(b, [&](std::vector<int>& cell) {
      for (int i : cell)
        if (boxes_[static_cast<std::size_t>(i)].Meets(b)) return true;
      return false;
    });
  }

 private:
  // Calls f for each cell the box touches (boxes beyond the bounds fall into the border
  // cells) until f answers true; returns whether it did.
  template <class F>
  bool ForCells(const NameBox& b, F f) {
    const auto column = [&](std::int32_t x) { return std::clamp<std::int32_t>((x - bounds_.left) / cell_, 0, columns_ - 1); };
    const auto row = [&](std::int32_t y) { return std::clamp<std::int32_t>((y - bounds_.top) / cell_, 0, rows_ - 1); };
    for (std::int32_t r = row(b.top); r <= row(b.bottom - 1); ++r)
      for (std::int32_t c = column(b.left); c <= column(b.right - 1); ++c)
        if (f(cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)]))
          return true;
    return false;
  }

  NameBox bounds_;
  std::int32_t cell_ = 16, columns_ = 1, rows_ = 1;
  std::vector<NameBox> boxes_;
  std::vector<std::vector<int>> cells_;
};

struct Offset {
  std::int32_t dx, dy;
};

// Steps of half a name's width across and half its height down, nearest first.
std::vector<Offset> CandidateSteps() {
  std::vector<Offset> steps;
  for (std::int32_t j = -4; j <= 4; ++j)
    for (std::int32_t i = -3; i <= 3; ++i)
      if (i != 0 || j != 0) steps.push_back({i, j});
  // Distance in name heights: a step across is about as far as a step down for short names.
  std::stable_sort(steps.begin(), steps.end(), [](const Offset& a, const Offset& b) {
    return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy;
  });
  return steps;
}

DevicePoint Nearest(const NameBox& b, DevicePoint p) {
  return {std::clamp(p.x, b.left, b.right - 1), std::clamp(p.y, b.top, b.bottom - 1)};
}

// Names stand a pixel apart at least, so that two never read as one.
NameBox Spaced(const NameBox& b) { return {b.left - 1, b.top, b.right + 1, b.bottom}; }

bool Inside(const NameBox& outer, const NameBox& b) {
  return b.left >= outer.left && b.right <= outer.right && b.top >= outer.top && b.bottom <= outer.bottom;
}

}  // namespace

NameBox NameBoxAt(DevicePoint at, std::int32_t width, std::int32_t height) {
  const std::int32_t left = at.x - width / 2;
  return {left, at.y, left + std::max(width, 1), at.y + std::max(height, 1)};
}

NamePlacement PlaceNames(const std::vector<NameToPlace>& names, const std::vector<NameBox>& keepClear,
                         const NameBox& canvas) {
  NamePlacement result;
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return names[a].areaSize > names[b].areaSize; });

  BoxGrid grid(canvas);
  for (const NameBox& b : keepClear) grid.Add(b);
  static const std::vector<Offset> steps = CandidateSteps();

  for (std::size_t i : order) {
    const NameToPlace& n = names[i];
    if (n.text.empty()) continue;
    const std::int32_t stepX = std::max<std::int32_t>(n.width / 2, 1), stepY = std::max<std::int32_t>(n.height / 2, 1);
    NameBox box = NameBoxAt(n.at, n.width, n.height);
    bool found = grid.Free(Spaced(box));
    DevicePoint at = n.at;
    // The nearest free place inside the area's bounds, else the nearest beside them (the steps
    // reach a name and a half across and two names' heights down); one walk finds both.
    bool besideFound = false;
    NameBox besideBox;
    DevicePoint besideAt{};
    for (std::size_t k = 0; k < steps.size() && !found; ++k) {
      const Offset& s = steps[k];
      const DevicePoint p{n.at.x + s.dx * stepX, n.at.y + s.dy * stepY};
      const NameBox b = NameBoxAt(p, n.width, n.height);
      const bool inArea = Inside(n.areaBounds, b);
      if (!inArea && besideFound) continue;
      if (!Inside(canvas, b) || !grid.Free(Spaced(b))) continue;
      if (inArea) {
        box = b, at = p, found = true;
      } else {
        besideBox = b, besideAt = p, besideFound = true;
      }
    }
    if (!found && besideFound) box = besideBox, at = besideAt, found = true;
    if (!found) {
      ++result.leftOut;
      continue;
    }
    grid.Add(Spaced(box));
    PlacedName placed{n.text, at, false, n.anchor, {}, box};
    if (at.x != n.at.x || at.y != n.at.y) {
      // A moved name that no longer covers its label point points back to it.
      placed.leader = !box.Holds(n.anchor);
      placed.leaderEnd = Nearest(box, n.anchor);
    }
    result.placed.push_back(std::move(placed));
  }
  return result;
}

}  // namespace map
