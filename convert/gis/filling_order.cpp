#include "convert/gis/filling_order.h"

#include <algorithm>
#include <numeric>

namespace convert::gis {

namespace {

bool Near(const Box& a, const Box& b, double gap) {
  return a.minX - gap <= b.maxX && b.minX - gap <= a.maxX && a.minY - gap <= b.maxY && b.minY - gap <= a.maxY;
}

}  // namespace

std::vector<std::size_t> FillingOrder(const std::vector<PartExtent>& parts, const std::vector<Box>& frameExtents) {
  const std::size_t n = parts.size();
  // Island groups: parts of one frame joined while their boxes come within the gap.
  std::vector<std::size_t> group(n);
  std::iota(group.begin(), group.end(), 0);
  auto root = [&](std::size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Box& extent = frameExtents[parts[i].frame];
    const double gap = kGroupGap * std::max(extent.Width(), extent.Height());
    for (std::size_t j = 0; j < i; ++j) {
      if (parts[j].frame == parts[i].frame && Near(parts[i].bounds, parts[j].bounds, gap)) group[root(i)] = root(j);
    }
  }
  // The parts come largest first, so the first one met of a frame or group is its largest.
  std::vector<int> tier(n, 2);
  std::vector<bool> frameSeen(frameExtents.size(), false), groupSeen(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t g = root(i);
    if (!frameSeen[parts[i].frame]) {
      tier[i] = 0;
    } else if (!groupSeen[g]) {
      tier[i] = 1;
    }
    frameSeen[parts[i].frame] = true;
    groupSeen[g] = true;
  }
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return tier[a] < tier[b]; });
  return order;
}

}  // namespace convert::gis
