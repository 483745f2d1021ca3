#include "convert/gis/enclaves.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace convert::gis {

namespace {

// Whether p lies inside the ring (crossings of a ray to the right).
bool Inside(const MapPt& p, const MapRing& ring) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const MapPt& a = ring[i];
    const MapPt& b = ring[j];
    if ((a.y > p.y) != (b.y > p.y)) {
      const double x = a.x + static_cast<double>(p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) in = !in;
    }
  }
  return in;
}

struct Holder {
  std::size_t area;
  const MapRing* ring;
  int minX, minY, maxX, maxY;
};

}  // namespace

EnclaveOrder OrderForEnclaves(const std::vector<DrawnArea>& areas, const std::vector<std::vector<bool>>& holed) {
  const std::size_t n = areas.size();
  std::vector<Holder> holders;
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t k = 0; k < areas[a].polygons.size(); ++k) {
      if (k >= holed[a].size() || !holed[a][k]) continue;
      const MapRing& r = areas[a].polygons[k];
      Holder h{a, &r, r[0].x, r[0].y, r[0].x, r[0].y};
      for (const MapPt& q : r) {
        h.minX = std::min(h.minX, q.x), h.maxX = std::max(h.maxX, q.x);
        h.minY = std::min(h.minY, q.y), h.maxY = std::max(h.maxY, q.y);
      }
      holders.push_back(h);
    }
  }
  // after[a]: the areas that must be drawn before a. A label lies well inside its polygon, so
  // a polygon whose label is inside another area's ring lies in that ring's hole.
  std::vector<std::vector<std::size_t>> before(n);
  std::vector<std::vector<std::size_t>> waiting(n);  // the areas each area holds
  for (std::size_t a = 0; a < n && !holders.empty(); ++a) {
    for (const MapPt& label : areas[a].labels) {
      for (const Holder& h : holders) {
        if (h.area == a || label.x < h.minX || label.x > h.maxX || label.y < h.minY || label.y > h.maxY) continue;
        if (!Inside(label, *h.ring)) continue;
        if (std::find(before[a].begin(), before[a].end(), h.area) == before[a].end()) {
          before[a].push_back(h.area);
          waiting[h.area].push_back(a);
        }
      }
    }
  }
  // Each area as early as its holders allow: the smallest index that may come next.
  EnclaveOrder result;
  std::vector<std::size_t> left(n);
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
  for (std::size_t a = 0; a < n; ++a) {
    left[a] = before[a].size();
    if (left[a] == 0) ready.push(a);
  }
  std::vector<bool> done(n, false);
  std::size_t latest = 0, next = 0;
  while (result.order.size() < n) {
    std::size_t a;
    if (!ready.empty()) {
      a = ready.top();
      ready.pop();
    } else {
      // Areas around each other: no order fills both; the first left goes on.
      while (done[next]) ++next;
      a = next;
      result.tangled.push_back(a);
    }
    if (done[a]) continue;
    done[a] = true;
    if (!result.order.empty() && a < latest) result.delayed.push_back(a);
    latest = std::max(latest, a);
    result.order.push_back(a);
    for (std::size_t b : waiting[a]) {
      if (--left[b] == 0 && !done[b]) ready.push(b);
    }
  }
  return result;
}

void ApplyOrder(const EnclaveOrder& order, std::vector<DrawnArea>* areas) {
  if (order.delayed.empty() && order.tangled.empty()) return;
  std::vector<DrawnArea> sorted;
  sorted.reserve(order.order.size());
  for (std::size_t a : order.order) sorted.push_back(std::move((*areas)[a]));
  *areas = std::move(sorted);
}

}  // namespace convert::gis
