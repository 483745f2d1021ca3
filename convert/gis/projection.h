#pragma once
// Map projection of the importer over PROJ (through GDAL's coordinate transformation).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "convert/gis/geometry.h"
#include "convert/idt_text.h"

class OGRCoordinateTransformation;

namespace convert::gis {

// Switches off every network access of the projection library in this process (grids and
// definitions are never fetched, no cache is written), whatever the environment asks.
void KeepProjectionOffline();

class Projector {
 public:
  Projector();
  ~Projector();
  Projector(Projector&&) noexcept;
  Projector& operator=(Projector&&) noexcept;

  // Coordinates are used as they are.
  static Projector Identity();
  // From the source coordinate system (WKT, or empty for longitude/latitude on WGS 84) to the
  // target: any definition GDAL takes ("EPSG:6677", a PROJ string, WKT).
  static Outcome Make(const std::string& sourceWkt, const std::string& target, Projector* out);
  // A Lambert conformal conic fitted to a longitude/latitude extent: standard parallels at
  // one sixth and five sixths of it, centred on its middle; shapes stay true (conformal).
  static std::string FittedConic(const Box& lonLat);
  // An equal-area projection of the whole globe centred on the extent's middle meridian, for
  // an extent that spans too much longitude for a conic (kWorldWide degrees or more).
  static std::string World(const Box& lonLat);

  // Projects every ring of the polygon in place (in one call); false when a point cannot be
  // projected, and then the polygon is left as it was.
  bool Apply(Polygon* polygon) const;

 private:
  std::unique_ptr<OGRCoordinateTransformation> transform_;
  // Room for one call's coordinates, reused from call to call.
  mutable std::vector<double> x_, y_;
  mutable std::vector<int> ok_;
};

constexpr double kWorldWide = 150;  // degrees of longitude

// The projection of one frame of an import: "" to keep the coordinates as they are ("none"
// asked for, or a projected source and nothing asked for), the one asked for, else the conic
// fitted to the frame's longitude/latitude extent, or the world projection for a world-wide
// one ("" for a frame with nothing in it).
std::string FrameProjection(const std::string& asked, bool geographic, const std::function<Box()>& lonLatExtent);

}  // namespace convert::gis
