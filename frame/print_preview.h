#pragma once
// The page image of the preview ("印刷イメージ"): the dialog's size for the page's shape
// inside the main window, and the paper, the yellow printable-area frame and the map drawn
// at the preview's own scale.
#include <cstdint>

#include "core/workspace.h"
#include "frame/map_print.h"
#include "frame/print_job.h"
#include "map/drawing_resources.h"
#include "platform/device.h"

namespace frame {

// The largest picture a preview shows.
constexpr int PreviewMaxWidth = 1024;
constexpr int PreviewMaxHeight = 768;

struct PreviewGeometry {
  int width = 0, height = 0;  // the dialog, frame and caption included
  double pixelsPerDot = 0;    // p: preview pixels per printer dot
};

// For the main window's client right and bottom, its caption height and the dialog frame.
PreviewGeometry PreviewGeometryFor(const PageMetrics& page, int right, int bottom, int caption, int frame);

// Draws the page into a client area of clientWidth × clientHeight pixels with the window's
// pens.
void DrawPrintPreview(const core::Workspace& ws, map::DrawingResources& res, platform::Device& dev,
                      const PreviewGeometry& geometry, const MapPrintLayout& layout, const PageMetrics& page,
                      int clientWidth, int clientHeight);

}  // namespace frame
