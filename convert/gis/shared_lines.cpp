#include "convert/gis/shared_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace convert::gis {

namespace {

struct ArcUse {
  int arc;
  bool reversed;
};

// The distinct neighbours of a vertex along every ring through it, as far as telling two from
// any other number needs.
struct Neighbours {
  int first = -1;
  int second = -1;
  bool more = false;
  void Add(int id) {
    if (id == first || id == second) return;
    if (first < 0) first = id;
    else if (second < 0) second = id;
    else more = true;
  }
  bool Two() const { return second >= 0 && !more; }
};

std::uint64_t HashOf(const std::vector<int>& seq) {
  std::uint64_t h = 1469598103934665603ULL;
  for (int id : seq) h = (h ^ static_cast<std::uint32_t>(id)) * 1099511628211ULL;
  return h;
}

}  // namespace

void MarkKept(const std::vector<Pt>& points, std::size_t first, std::size_t last, double tolerance,
              std::vector<char>* keep) {
  (*keep)[first] = (*keep)[last] = 1;
  std::vector<std::pair<std::size_t, std::size_t>> stack{{first, last}};
  while (!stack.empty()) {
    auto [a, b] = stack.back();
    stack.pop_back();
    if (b <= a + 1) continue;
    double worst = -1;
    std::size_t at = a;
    for (std::size_t i = a + 1; i < b; ++i) {
      // The distance itself only for a point that may be the farthest yet.
      const Offset e = SegmentOffset(points[i], points[a], points[b]);
      if (!MayBeFarther(e, worst)) continue;
      const double d = e.Length();
      if (d > worst) worst = d, at = i;
    }
    if (worst > tolerance) {
      (*keep)[at] = 1;
      stack.push_back({a, at});
      stack.push_back({at, b});
    }
  }
}

int SharedLines::AddVertex(const Pt& p) {
  vertices_.push_back(p);
  return static_cast<int>(vertices_.size()) - 1;
}

int SharedLines::AddRing(std::vector<int> ids) {
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  while (ids.size() > 1 && ids.front() == ids.back()) ids.pop_back();
  // Three distinct ids: the first, the first other one, and one that is neither.
  if (ids.empty()) return -1;
  const auto second = std::find_if(ids.begin(), ids.end(), [&](int id) { return id != ids[0]; });
  if (second == ids.end()) return -1;
  if (std::none_of(second, ids.end(), [&](int id) { return id != ids[0] && id != *second; })) return -1;
  rings_.push_back(std::move(ids));
  return static_cast<int>(rings_.size()) - 1;
}

std::vector<MapRing> SharedLines::Simplify(double tolerance) && {
  // A vertex is a node when the rings through it do not all continue to the same two
  // neighbours: there borders meet, part or a ring touches itself.
  std::size_t ids = vertices_.size();
  for (const auto& ring : rings_)
    for (int id : ring) ids = std::max(ids, static_cast<std::size_t>(id) + 1);
  std::vector<Neighbours> neighbours(ids);
  for (const auto& ring : rings_) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      Neighbours& near = neighbours[static_cast<std::size_t>(ring[i])];
      near.Add(ring[(i + n - 1) % n]);
      near.Add(ring[(i + 1) % n]);
    }
  }
  auto isNode = [&](int id) { return !neighbours[static_cast<std::size_t>(id)].Two(); };

  // Arcs by the hash of their vertex sequence; equal hashes are told apart by the sequence.
  std::unordered_multimap<std::uint64_t, int> arcIndex;
  std::vector<std::vector<int>> arcs;
  std::vector<std::vector<ArcUse>> ringArcs(rings_.size());
  auto useArc = [&](std::vector<int> seq, std::vector<ArcUse>* uses) {
    // Stored in the direction whose sequence is the smaller, so both rings along it find it.
    const bool reversed = std::lexicographical_compare(seq.rbegin(), seq.rend(), seq.begin(), seq.end());
    if (reversed) std::reverse(seq.begin(), seq.end());
    const std::uint64_t h = HashOf(seq);
    auto [from, to] = arcIndex.equal_range(h);
    for (; from != to; ++from) {
      if (arcs[static_cast<std::size_t>(from->second)] == seq) break;
    }
    int arc;
    if (from != to) {
      arc = from->second;
    } else {
      arc = static_cast<int>(arcs.size());
      arcIndex.emplace(h, arc);
      arcs.push_back(std::move(seq));
    }
    uses->push_back({arc, reversed});
  };

  for (std::size_t r = 0; r < rings_.size(); ++r) {
    const auto& ring = rings_[r];
    const std::size_t n = ring.size();
    std::size_t start = n;
    for (std::size_t i = 0; i < n; ++i) {
      if (isNode(ring[i])) {
        start = i;
        break;
      }
    }
    if (start == n) {
      // A ring of its own (an island, or a ring two areas share whole): one closed arc that
      // starts at its smallest vertex, so every copy of it is cut the same way.
      start = static_cast<std::size_t>(std::min_element(ring.begin(), ring.end()) - ring.begin());
      std::vector<int> seq;
      for (std::size_t k = 0; k <= n; ++k) seq.push_back(ring[(start + k) % n]);
      useArc(std::move(seq), &ringArcs[r]);
      continue;
    }
    std::vector<int> seq{ring[start]};
    for (std::size_t k = 1; k <= n; ++k) {
      const int id = ring[(start + k) % n];
      seq.push_back(id);
      if (isNode(id)) {
        useArc(std::move(seq), &ringArcs[r]);
        seq.clear();
        seq.push_back(id);
      }
    }
  }

  // The rings are known as arcs now.
  std::vector<Neighbours>().swap(neighbours);
  decltype(arcIndex)().swap(arcIndex);
  std::vector<std::vector<int>>().swap(rings_);

  // Each arc simplified and rounded once.
  std::vector<std::vector<MapPt>> simplified(arcs.size());
  std::vector<Pt> pts;
  std::vector<char> keep;
  for (std::size_t a = 0; a < arcs.size(); ++a) {
    const auto& seq = arcs[a];
    pts.clear();
    for (int id : seq) pts.push_back(vertices_[id]);
    keep.assign(pts.size(), 0);
    const std::size_t last = pts.size() - 1;
    if (seq.front() == seq.back() && last >= 2) {
      // A loop would collapse to its end point: keep the point farthest from it as well.
      std::size_t far = 1;
      double best = -1;
      for (std::size_t i = 1; i < last; ++i) {
        const double d = std::hypot(pts[i].x - pts[0].x, pts[i].y - pts[0].y);
        if (d > best) best = d, far = i;
      }
      MarkKept(pts, 0, far, tolerance, &keep);
      MarkKept(pts, far, last, tolerance, &keep);
    } else {
      MarkKept(pts, 0, last, tolerance, &keep);
    }
    for (std::size_t i = 0; i < pts.size(); ++i) {
      if (keep[i]) {
        simplified[a].push_back({static_cast<int>(std::lround(pts[i].x)), static_cast<int>(std::lround(pts[i].y))});
      }
    }
    std::vector<int>().swap(arcs[a]);
  }
  std::deque<Pt>().swap(vertices_);

  std::vector<MapRing> out(ringArcs.size());
  for (std::size_t r = 0; r < ringArcs.size(); ++r) {
    MapRing& ring = out[r];
    std::size_t size = 0;
    for (const ArcUse& use : ringArcs[r]) size += simplified[use.arc].size();
    ring.reserve(size);
    auto add = [&](const MapPt& p) {
      if (ring.empty() || ring.back() != p) ring.push_back(p);
    };
    for (const ArcUse& use : ringArcs[r]) {
      const std::vector<MapPt>& part = simplified[use.arc];
      if (use.reversed) {
        std::for_each(part.rbegin(), part.rend(), add);
      } else {
        std::for_each(part.begin(), part.end(), add);
      }
    }
    while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  }
  return out;
}

}  // namespace convert::gis
