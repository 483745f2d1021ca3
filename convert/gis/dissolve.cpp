#include "convert/gis/dissolve.h"

#include <cpl_error.h>
#include <ogr_geometry.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "convert/gis/source_areas.h"

namespace convert::gis {

namespace {

bool Overlap(const Box& a, const Box& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

struct Groups {
  std::vector<std::size_t> parent;
  explicit Groups(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
  std::size_t Find(std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  }
  void Join(std::size_t a, std::size_t b) { parent[Find(a)] = Find(b); }
};

OGRLinearRing* ToOgr(const Ring& ring) {
  auto* r = new OGRLinearRing();
  r->setNumPoints(static_cast<int>(ring.size() + 1), FALSE);
  for (std::size_t i = 0; i < ring.size(); ++i) r->setPoint(static_cast<int>(i), ring[i].x, ring[i].y);
  r->setPoint(static_cast<int>(ring.size()), ring[0].x, ring[0].y);
  return r;
}

OGRPolygon* ToOgr(const Polygon& p) {
  auto* g = new OGRPolygon();
  g->addRingDirectly(ToOgr(p.outer));
  for (const Ring& h : p.holes) {
    if (h.size() >= 3) g->addRingDirectly(ToOgr(h));
  }
  return g;
}

bool FromOgr(const OGRLinearRing* r, Ring* out) {
  out->clear();
  if (r == nullptr) return false;
  for (int i = 0; i < r->getNumPoints(); ++i) out->push_back({r->getX(i), r->getY(i)});
  return TrimRing(out);
}

void CollectPolygons(const OGRGeometry* g, std::vector<Polygon>* out) {
  if (g == nullptr || g->IsEmpty()) return;
  const OGRwkbGeometryType type = wkbFlatten(g->getGeometryType());
  if (type == wkbPolygon) {
    const OGRPolygon* poly = g->toPolygon();
    Polygon p;
    if (!FromOgr(poly->getExteriorRing(), &p.outer)) return;
    for (int i = 0; i < poly->getNumInteriorRings(); ++i) {
      Ring hole;
      if (FromOgr(poly->getInteriorRing(i), &hole)) p.holes.push_back(std::move(hole));
    }
    out->push_back(std::move(p));
  } else if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection)) {
    for (const OGRGeometry* part : *g->toGeometryCollection()) CollectPolygons(part, out);
  }
}

double Cross(const Pt& o, const Pt& a, const Pt& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool OnSegment(const Pt& p, const Pt& a, const Pt& b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Whether the closed segments meet (a shared end or a touch counts).
bool SegmentsMeet(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && OnSegment(a, c, d)) || (d2 == 0 && OnSegment(b, c, d)) || (d3 == 0 && OnSegment(c, a, b)) ||
         (d4 == 0 && OnSegment(d, a, b));
}

// The edges of a ring that meet a box.
std::vector<std::pair<Pt, Pt>> EdgesIn(const Ring& ring, const Box& box) {
  std::vector<std::pair<Pt, Pt>> out;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % ring.size()];
    if (std::max(a.x, b.x) >= box.minX && std::min(a.x, b.x) <= box.maxX && std::max(a.y, b.y) >= box.minY &&
        std::min(a.y, b.y) <= box.maxY)
      out.push_back({a, b});
  }
  return out;
}

// Whether two parts whose boxes meet touch or overlap: their outlines meet, or one lies inside
// the other. Parts that only lie near each other (islets off a coast) are left to themselves.
bool PartsMeet(const Ring& a, const Box& ba, const Ring& b, const Box& bb) {
  const Box common{std::max(ba.minX, bb.minX), std::max(ba.minY, bb.minY), std::min(ba.maxX, bb.maxX),
                   std::min(ba.maxY, bb.maxY)};
  const auto ea = EdgesIn(a, common), eb = EdgesIn(b, common);
  for (const auto& [p, q] : ea)
    for (const auto& [r, t] : eb)
      if (SegmentsMeet(p, q, r, t)) return true;
  return InsideRing(a[0], b) || InsideRing(b[0], a);
}

std::size_t PointCount(const Polygon& p) {
  std::size_t n = p.outer.size();
  for (const Ring& h : p.holes) n += h.size();
  return n;
}

bool SameBox(const Box& a, const Box& b) {
  return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
}

}  // namespace

DissolveResult DissolveParts(std::vector<Polygon>* parts) {
  DissolveResult result;
  const std::size_t n = parts->size();
  if (n < 2 || !OGRGeometryFactory::haveGEOS()) return result;
  std::vector<Box> boxes(n);
  for (std::size_t i = 0; i < n; ++i) boxes[i] = BoundsOf((*parts)[i].outer);
  // Parts whose boxes meet, found by a sweep from west to east, and whose outlines then meet
  // or nest, are joined; a part of fewer than three points encloses nothing and stays as it is.
  std::vector<std::size_t> byWest;
  for (std::size_t i = 0; i < n; ++i) {
    if ((*parts)[i].outer.size() >= 3) byWest.push_back(i);
  }
  std::sort(byWest.begin(), byWest.end(), [&](std::size_t a, std::size_t b) { return boxes[a].minX < boxes[b].minX; });
  Groups groups(n);
  bool any = false;
  for (std::size_t i = 0; i < byWest.size(); ++i) {
    const Box& a = boxes[byWest[i]];
    for (std::size_t j = i + 1; j < byWest.size() && boxes[byWest[j]].minX <= a.maxX; ++j) {
      const std::size_t x = byWest[i], y = byWest[j];
      if (groups.Find(x) == groups.Find(y) || !Overlap(a, boxes[y])) continue;
      if (PartsMeet((*parts)[x].outer, a, (*parts)[y].outer, boxes[y])) groups.Join(x, y), any = true;
    }
  }
  if (!any) return result;

  // The engine's complaints about invalid outlines become the caller's warning.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  struct Pop {
    ~Pop() { CPLPopErrorHandler(); }
  } pop;
  std::vector<std::vector<std::size_t>> members(n);
  for (std::size_t i : byWest) members[groups.Find(i)].push_back(i);
  // The groups that merge, by their first part; every other part stays where it was.
  std::vector<std::vector<Polygon>> joinedAt(n);
  std::vector<bool> joined(n, false);
  for (std::vector<std::size_t>& m : members) {
    if (m.size() < 2) continue;
    std::sort(m.begin(), m.end());
    OGRMultiPolygon multi;
    for (std::size_t i : m) multi.addGeometryDirectly(ToOgr((*parts)[i]));
    std::unique_ptr<OGRGeometry> joinedGeometry(multi.UnionCascaded());
    std::vector<Polygon> pieces;
    CollectPolygons(joinedGeometry.get(), &pieces);
    if (!joinedGeometry || pieces.empty()) {
      result.failed = true;
      continue;
    }
    if (pieces.size() >= m.size()) continue;  // nothing touched
    result.merged += static_cast<int>(m.size() - pieces.size());
    // A piece that is one part unchanged keeps that part's own points and their order.
    for (Polygon& piece : pieces) {
      const Box box = BoundsOf(piece.outer);
      const std::size_t count = PointCount(piece);
      auto same = std::find_if(m.begin(), m.end(), [&](std::size_t i) {
        return SameBox(boxes[i], box) && PointCount((*parts)[i]) == count && !(*parts)[i].outer.empty();
      });
      joinedAt[m[0]].push_back(same == m.end() ? std::move(piece) : std::move((*parts)[*same]));
    }
    for (std::size_t i : m) joined[i] = true;
  }
  std::vector<Polygon> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!joined[i]) {
      out.push_back(std::move((*parts)[i]));
    } else {
      for (Polygon& piece : joinedAt[i]) out.push_back(std::move(piece));
    }
  }
  *parts = std::move(out);
  return result;
}

}  // namespace convert::gis
