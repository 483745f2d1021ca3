/*
 * Both kinds of picture come from one recording routine and differ only in a mapping flag and a
 * units-per-inch value; saving to disk reuses the file variant's bytes.
 */
#include "map/metafile_export.h"

#include <algorithm>

#include "map/map_transform.h"
#include "map/render_pipeline.h"
#include "platform/file_io.h"
#include "platform/wmf_format.h"
#include "platform/wmf_recorder.h"

namespace map {
namespace {

// The header's sides are 16-bit, so an extent of 40000 is stored as 32767 and a negative one as 0
// instead of wrapping.
std::int16_t Side(std::int32_t v) { return static_cast<std::int16_t>(std::clamp(v, 0, 32767)); }

std::string Record(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags, bool clipboard,
                   std::uint16_t unitsPerInch) {
  const Extent extent = MapExtent(ws);
  platform::WmfRecorder recorder;
  // Metafile records play back in order, so the window mapping has to come before the drawing it
  // applies to.
  if (clipboard) recorder.RecordWindow(extent.width, extent.height);
  DrawMapToDC(ws, res, recorder, 1.0, flags, 0, 0);
  return platform::wmf::PlaceableHeader(0, 0, Side(extent.width), Side(extent.height), unitsPerInch) +
         recorder.Finish();
}

}  // namespace

std::string MetafileFileBytes(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags) {
  return Record(ws, res, flags, false, platform::wmf::UnitsPerInch);
}

std::string ClipboardMetafileBytes(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags) {
  return Record(ws, res, flags, true, ClipboardUnitsPerInch);
}

bool WriteMetafile(const core::Workspace& ws, const DrawingResources& res, const std::string& path, std::uint8_t flags) {
  return platform::SaveAtomically(path, MetafileFileBytes(ws, res, flags));
}

}  // namespace map
