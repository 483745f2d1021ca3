#pragma once
// What the map's copy commands hand to the clipboard. The metafile copy offers the WMF bytes
// (image/x-wmf) and, for programs that read no metafile, the same picture as SVG and as the
// bitmap copy's PNG; the bitmap copy a PNG image; the text copy UTF-8 plain text.
#include <QImage>
#include <QMimeData>
#include <memory>
#include <string>

#include "core/workspace.h"
#include "map/drawing_resources.h"

namespace map {

inline const char* const WmfMimeType = "image/x-wmf";

// One map pixel of the metafile copy is 0.1 mm in each of its flavours.
constexpr double ClipboardMillimetresPerPixel = 0.1;
constexpr int ClipboardDotsPerMetre = 10000;

// The WMF, an SVG and the bitmap copy's picture as PNG, all of one physical size. Null when
// the picture would be larger than an image can hold.
std::unique_ptr<QMimeData> MetafileMime(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags);

// The map on a MapExtent image filled with WindowColour, or white when Monochrome is set.
// A null image when the extent is empty or too large.
QImage MapBitmap(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags);
std::unique_ptr<QMimeData> BitmapMime(const QImage& image);

// Shift-JIS text as UTF-8 plain text, its CR LF kept.
std::unique_ptr<QMimeData> TextMime(const std::string& sjis);

}  // namespace map
