/*
 * Finds the central meridian of a target projection and splits longitude/latitude polygons at a
 * given meridian. CutAtMeridian runs the rings of each part through Unwrap, looks for a copy of
 * the cut inside the part's box, and intersects the part with a rectangle on each side; Collect
 * turns the results back into polygons. The pieces take the place of their part in the order.
 */
#include "convert/gis/antimeridian.h"

#include <cpl_error.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <memory>

#include "convert/gis/source_areas.h"

namespace convert::gis {

namespace {

// What is left out on each side of the cut, in degrees: far below any map unit.
constexpr double kGap = 1e-7;

// Continues a ring past ±180 where consecutive longitudes jump by more than half the globe;
// a ring that winds round a pole (it does not come back) stays as it was.
void Unwrap(Ring* ring) {
  if (ring->size() < 2) return;
  Ring out = *ring;
  double shift = 0;
  for (std::size_t i = 1; i < out.size(); ++i) {
    // Measured on the untouched ring, since out already carries the shift. A step of exactly 180
    // is no jump.
    const double d = (*ring)[i].x - (*ring)[i - 1].x;
    if (d > 180) shift -= 360;
    if (d < -180) shift += 360;
    out[i].x = (*ring)[i].x + shift;
  }
  const double closing = (*ring)[0].x - (*ring).back().x;
  const double back = shift + (closing > 180 ? -360 : closing < -180 ? 360 : 0);
  if (shift != 0 && back == 0) *ring = std::move(out);
}

OGRLinearRing* ToOgr(const Ring& ring) {
  auto* r = new OGRLinearRing();
  for (const Pt& q : ring) r->addPoint(q.x, q.y);
  // The first point is repeated to close the ring, so the ring must not be empty.
  r->addPoint(ring[0].x, ring[0].y);
  return r;
}

void Collect(const OGRGeometry* g, std::vector<Polygon>* out) {
  if (g == nullptr || g->IsEmpty()) return;
  const OGRwkbGeometryType type = wkbFlatten(g->getGeometryType());
  if (type == wkbPolygon) {
    const OGRPolygon* poly = g->toPolygon();
    Polygon p;
    auto read = [](const OGRLinearRing* r, Ring* ring) {
      for (int i = 0; r != nullptr && i < r->getNumPoints(); ++i) ring->push_back({r->getX(i), r->getY(i)});
      return TrimRing(ring);
    };
    if (!read(poly->getExteriorRing(), &p.outer)) return;
    for (int i = 0; i < poly->getNumInteriorRings(); ++i) {
      Ring hole;
      if (read(poly->getInteriorRing(i), &hole)) p.holes.push_back(std::move(hole));
    }
    out->push_back(std::move(p));
  } else if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection)) {
    // An intersection may come back as a collection; its polygons are kept, while points and
    // lines, which enclose nothing, are dropped.
    for (const OGRGeometry* part : *g->toGeometryCollection()) Collect(part, out);
  }
}

}  // namespace

std::optional<double> CentralMeridianOf(const std::string& target) {
  CPLPushErrorHandler(CPLQuietErrorHandler);
  OGRSpatialReference srs;
  const char* const offline[] = {"ALLOW_NETWORK_ACCESS=NO", nullptr};
  const bool read = srs.SetFromUserInput(target.c_str(), offline) == OGRERR_NONE;
  CPLPopErrorHandler();
  if (!read || !srs.IsProjected()) return std::nullopt;
  for (const char* parameter : {SRS_PP_CENTRAL_MERIDIAN, SRS_PP_LONGITUDE_OF_CENTER, SRS_PP_LONGITUDE_OF_ORIGIN}) {
    OGRErr err = OGRERR_NONE;
    // An absent parameter gives the default 0 together with an error code, so a true 0 (Greenwich)
    // is still returned.
    const double lon0 = srs.GetNormProjParm(parameter, 0, &err);
    if (err == OGRERR_NONE) return lon0;
  }
  return std::nullopt;
}

int CutAtMeridian(std::vector<Polygon>* parts, double cut) {
  int split = 0;
  std::vector<Polygon> out;
  out.reserve(parts->size());
  // Stays pushed until after the loop; a return added in between would leave the quiet handler in
  // place.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  for (Polygon& p : *parts) {
    Unwrap(&p.outer);
    for (Ring& h : p.holes) Unwrap(&h);
    const Box box = BoundsOf(p.outer);
    // The copy of the cut meridian that falls inside the part, if one does.
    const double k = std::ceil((box.minX - cut) / 360);
    // The first copy at or east of the box's western edge: for a cut of 180 and a box from -185 to
    // -175, k is ceil(-365/360) = -1 and at is -180.
    const double at = cut + 360 * k;
    if (p.outer.size() < 3 || !(at > box.minX && at < box.maxX)) {
      out.push_back(std::move(p));
      continue;
    }
    OGRPolygon poly;
    poly.addRingDirectly(ToOgr(p.outer));
    for (const Ring& h : p.holes) {
      if (h.size() >= 3) poly.addRingDirectly(ToOgr(h));
    }
    std::vector<Polygon> pieces;
    // The rectangles reach one degree past the box, so that only their sides along the cut trim
    // the part: for 177 to 182 cut at 180 they span 176 to 179.9999999 and 180.0000001 to 183.
    for (const auto& [west, east] : {std::pair{box.minX - 1, at - kGap}, std::pair{at + kGap, box.maxX + 1}}) {
      OGRPolygon side;
      side.addRingDirectly(ToOgr({{west, box.minY - 1}, {east, box.minY - 1}, {east, box.maxY + 1}, {west, box.maxY + 1}}));
      std::unique_ptr<OGRGeometry> piece(poly.Intersection(&side));
      Collect(piece.get(), &pieces);
    }
    if (pieces.empty()) {
      out.push_back(std::move(p));  // the engine could not cut it: it stays whole
      continue;
    }
    ++split;
    for (Polygon& piece : pieces) out.push_back(std::move(piece));
  }
  CPLPopErrorHandler();
  *parts = std::move(out);
  return split;
}

}  // namespace convert::gis
