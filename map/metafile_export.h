#pragma once
// The map as a Windows Metafile: drawn with DrawMapToDC at scale 1 from origin 0, 0, as large
// as MapExtent. A saved file has the placeable header and no mapping records; the clipboard's
// picture carries the anisotropic mapping with the window extent.
#include <cstdint>
#include <string>

#include "core/workspace.h"
#include "map/drawing_resources.h"

namespace map {

// The bytes of a .WMF: the 22-byte placeable header (0, 0, width, height, 576 per inch) and
// the metafile.
std::string MetafileFileBytes(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags);

// The clipboard picture: mapping mode anisotropic, window extent and origin recorded first.
// With its placeable header one map pixel is 0.1 mm (254 per inch), as the picture's extent
// of width x 10 by height x 10 hundredths of a millimetre says.
std::string ClipboardMetafileBytes(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags);
constexpr std::uint16_t ClipboardUnitsPerInch = 254;

// Writes MetafileFileBytes to the path atomically: on failure the old file stays as it was.
bool WriteMetafile(const core::Workspace& ws, const DrawingResources& res, const std::string& path, std::uint8_t flags);

}  // namespace map
