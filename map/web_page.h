#pragma once
// The shown map as one self-contained web page: the SVG picture inline, the title and legend
// as text, an invisible outline of each area over the picture that shows the area's name,
// value and class range on hover, tap and keyboard focus, and the data table below, sortable
// by each column. The page holds everything it shows and loads nothing.
#include <cstdint>
#include <string>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "map/map_transform.h"

namespace map {

// The SVG document of the map drawn at `scale` with the render flags, `extent` pixels large.
std::string SvgPicture(const core::Workspace& ws, const DrawingResources& res, Extent extent, double scale,
                       std::uint8_t flags);

// The page, in UTF-8, with the picture SvgPicture draws.
std::string WebPage(const core::Workspace& ws, const DrawingResources& res, Extent extent, double scale,
                    std::uint8_t flags);

}  // namespace map
