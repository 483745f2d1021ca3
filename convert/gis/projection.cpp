/*
 * Turns a source coordinate system and a target definition into a GDAL transformation and runs
 * polygons through it. FrameProjection picks the target text for a frame, Make builds the
 * transformation from it, and Apply then converts one polygon at a time. An empty text from
 * FrameProjection means that the coordinates stay as they are, which matches a Projector without a
 * transformation. Make switches the network off before the library parses a definition.
 */
#include "convert/gis/projection.h"

#include <cpl_error.h>
#include <ogr_spatialref.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/text_utils.h"

namespace convert::gis {
namespace {

// The library's own words on the last failure, cut to a line's length.
std::string LibraryReason() {
  // Copied at once, since the pointer refers to a buffer the library reuses for its next message.
  std::string text = CPLGetLastErrorMsg();
  if (text.empty()) return text;
  constexpr std::size_t kMax = 200;
  if (text.size() > kMax) {
    // If a three-byte character starts at byte 199, byte 200 is a continuation byte, so cut steps
    // back to 199 and the character is dropped whole.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // a UTF-8 character whole
    text = text.substr(0, cut) + "…";
  }
  return ": " + text;
}

// Collects the library's messages for the failure texts instead of printing them.
class QuietLibrary {
 public:
  QuietLibrary() {
    // The quiet handler prints nothing, but the library still records the message, which
    // LibraryReason reads later. The reset keeps an older failure out of the text.
    CPLPushErrorHandler(CPLQuietErrorHandler);
    CPLErrorReset();
  }
  ~QuietLibrary() { CPLPopErrorHandler(); }
  QuietLibrary(const QuietLibrary&) = delete;
  QuietLibrary& operator=(const QuietLibrary&) = delete;
};

bool IsUrl(const std::string& text) {
  const std::string upper = core::AsciiUpper(text);
  return upper.find("://") != std::string::npos || upper.rfind("HTTP:", 0) == 0 || upper.rfind("HTTPS:", 0) == 0 ||
         upper.rfind("FTP:", 0) == 0;
}

}  // namespace

void KeepProjectionOffline() {
  // The variable reaches contexts the library makes later; the call those it made already.
  ::setenv("PROJ_NETWORK", "OFF", 1);
  OSRSetPROJEnableNetwork(FALSE);
}

// Defined here, where the transformation class is complete, because unique_ptr needs the full type
// to delete it.
Projector::Projector() = default;
Projector::~Projector() = default;
Projector::Projector(Projector&&) noexcept = default;
Projector& Projector::operator=(Projector&&) noexcept = default;

Projector Projector::Identity() { return Projector(); }

std::string Projector::FittedConic(const Box& b) {
  // For latitudes 30 to 36 the span is 6, so the parallels are 31 and 35 and the origin is 33.
  const double span = b.maxY - b.minY;
  char text[256];
  std::snprintf(text, sizeof text,
                "+proj=lcc +lat_1=%.4f +lat_2=%.4f +lat_0=%.4f +lon_0=%.4f +x_0=0 +y_0=0 +ellps=GRS80 +units=m +no_defs",
                b.minY + span / 6, b.maxY - span / 6, (b.minY + b.maxY) / 2, (b.minX + b.maxX) / 2);
  return text;
}

std::string Projector::World(const Box& b) {
  char text[160];
  std::snprintf(text, sizeof text, "+proj=eqearth +lon_0=%.4f +x_0=0 +y_0=0 +ellps=WGS84 +units=m +no_defs",
                (b.minX + b.maxX) / 2);
  return text;
}

std::string FrameProjection(const std::string& asked, bool geographic, const std::function<Box()>& lonLatExtent) {
  if (asked == "none" || (asked.empty() && !geographic)) return std::string();
  if (!asked.empty()) return asked;
  // The extent is asked for only here, so a frame with a given projection never pays for computing
  // it.
  const Box extent = lonLatExtent();
  if (extent.Empty()) return std::string();
  return extent.Width() >= kWorldWide ? Projector::World(extent) : Projector::FittedConic(extent);
}

Outcome Projector::Make(const std::string& sourceWkt, const std::string& target, Projector* out) {
  KeepProjectionOffline();
  if (IsUrl(target)) return Outcome::Fail("投影法に URL は使えません (ネットワークにはつなぎません): " + target);
  QuietLibrary quiet;
  OGRSpatialReference source;
  OGRSpatialReference dest;
  if (sourceWkt.empty()) {
    source.SetWellKnownGeogCS("WGS84");
  } else if (source.importFromWkt(sourceWkt.c_str()) != OGRERR_NONE) {
    return Outcome::Fail("入力の座標系を読めません" + LibraryReason());
  }
  const char* const offline[] = {"ALLOW_NETWORK_ACCESS=NO", nullptr};
  if (dest.SetFromUserInput(target.c_str(), offline) != OGRERR_NONE) {
    return Outcome::Fail("投影法を読めません: " + target + LibraryReason());
  }
  // x must be longitude on both sides. Without this, GDAL 3 follows the definition's own axis
  // order, which for many EPSG systems puts latitude first.
  source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  dest.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  out->transform_.reset(OGRCreateCoordinateTransformation(&source, &dest));
  if (!out->transform_) return Outcome::Fail("座標変換を作れません: " + target + LibraryReason());
  return {};
}

// The scratch buffers are members changed inside a const method, so two threads must not call this
// on the same Projector at once.
bool Projector::Apply(Polygon* polygon) const {
  if (!transform_) return true;
  std::size_t n = polygon->outer.size();
  for (const Ring& h : polygon->holes) n += h.size();
  if (n == 0) return true;
  x_.resize(n), y_.resize(n), ok_.assign(n, 0);
  std::size_t i = 0;
  auto gather = [&](const Ring& ring) {
    for (const Pt& q : ring) x_[i] = q.x, y_[i] = q.y, ++i;
  };
  gather(polygon->outer);
  for (const Ring& h : polygon->holes) gather(h);
  if (!transform_->Transform(n, x_.data(), y_.data(), nullptr, ok_.data())) return false;
  // Every point is checked before the first is written back; that is what leaves the polygon whole
  // on failure.
  for (i = 0; i < n; ++i) {
    if (!ok_[i] || !std::isfinite(x_[i]) || !std::isfinite(y_[i])) return false;
  }
  // Scatter must visit the rings in the same order as gather, or points would land in other rings.
  i = 0;
  auto scatter = [&](Ring& ring) {
    for (Pt& q : ring) q = {x_[i], y_[i]}, ++i;
  };
  scatter(polygon->outer);
  for (Ring& h : polygon->holes) scatter(h);
  return true;
}

}  // namespace convert::gis
