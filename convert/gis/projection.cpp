#include "convert/gis/projection.h"

#include <ogr_spatialref.h>

#include <cmath>
#include <cstdio>

namespace convert::gis {

Projector::Projector() = default;
Projector::~Projector() = default;
Projector::Projector(Projector&&) noexcept = default;
Projector& Projector::operator=(Projector&&) noexcept = default;

Projector Projector::Identity() { return Projector(); }

std::string Projector::FittedConic(const Box& b) {
  const double span = b.maxY - b.minY;
  char text[256];
  std::snprintf(text, sizeof text,
                "+proj=lcc +lat_1=%.4f +lat_2=%.4f +lat_0=%.4f +lon_0=%.4f +x_0=0 +y_0=0 +ellps=GRS80 +units=m +no_defs",
                b.minY + span / 6, b.maxY - span / 6, (b.minY + b.maxY) / 2, (b.minX + b.maxX) / 2);
  return text;
}

Outcome Projector::Make(const std::string& sourceWkt, const std::string& target, Projector* out) {
  OGRSpatialReference source;
  OGRSpatialReference dest;
  if (sourceWkt.empty()) {
    source.SetWellKnownGeogCS("WGS84");
  } else if (source.importFromWkt(sourceWkt.c_str()) != OGRERR_NONE) {
    return Outcome::Fail("入力の座標系を読めません");
  }
  if (dest.SetFromUserInput(target.c_str()) != OGRERR_NONE) {
    return Outcome::Fail("投影法を読めません: " + target);
  }
  source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  dest.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  out->transform_.reset(OGRCreateCoordinateTransformation(&source, &dest));
  if (!out->transform_) return Outcome::Fail("座標変換を作れません: " + target);
  return {};
}

bool Projector::Apply(std::vector<Pt>* points) const {
  if (!transform_ || points->empty()) return true;
  std::vector<double> x(points->size()), y(points->size());
  for (std::size_t i = 0; i < points->size(); ++i) x[i] = (*points)[i].x, y[i] = (*points)[i].y;
  std::vector<int> ok(points->size(), 0);
  if (!transform_->Transform(points->size(), x.data(), y.data(), nullptr, ok.data())) return false;
  for (std::size_t i = 0; i < points->size(); ++i) {
    if (!ok[i] || !std::isfinite(x[i]) || !std::isfinite(y[i])) return false;
    (*points)[i] = {x[i], y[i]};
  }
  return true;
}

}  // namespace convert::gis
