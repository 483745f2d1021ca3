/*
 * Sizes the preview dialog to the page's proportions, then draws the sheet, the printable-area
 * frame and the map into it. Both steps share pixelsPerDot, which turns the print layout's dots
 * into preview pixels.
 */
#include "frame/print_preview.h"

#include <algorithm>
#include <cmath>

#include "map/render_pass.h"
#include "map/render_pipeline.h"

namespace frame {

PreviewGeometry PreviewGeometryFor(const PageMetrics& page, int right, int bottom, int caption, int frame) {
  PreviewGeometry g;
  if (page.width <= 0 || page.height <= 0) return g;
  const double q = static_cast<double>(page.height) / page.width;
  const double a = static_cast<double>(bottom - caption - 2 * frame) / std::max(1, right - 2 * frame);
  // A page relatively taller than the room takes the full height, otherwise the full width. With a
  // 5000 × 7000 page, right 1000, bottom 760, caption 20 and frame 5, q = 1.4 exceeds a = 730 /
  // 990, so the height is 760 and the width 521 + 10 = 531.
  if (q > a) {
    g.height = bottom;
    g.width = static_cast<int>(std::trunc((bottom - caption - 2 * frame) / q)) + 2 * frame;
  } else {
    g.width = right;
    g.height = static_cast<int>(std::trunc((right - 2 * frame) * q)) + caption + 2 * frame;
  }
  if (g.width > PreviewMaxWidth) {
    g.height = g.height * PreviewMaxWidth / g.width;
    g.width = PreviewMaxWidth;
  }
  // Tests the height left by the width limit, so both limits hold at the end.
  if (g.height > PreviewMaxHeight) {
    g.width = g.width * PreviewMaxHeight / g.height;
    g.height = PreviewMaxHeight;
  }
  g.pixelsPerDot = static_cast<double>(g.width - 2 * frame) / page.width;
  return g;
}

void DrawPrintPreview(const core::Workspace& ws, map::DrawingResources& res, platform::Device& dev,
                      const PreviewGeometry& g, const MapPrintLayout& layout, const PageMetrics& page,
                      int clientWidth, int clientHeight) {
  const double p = g.pixelsPerDot;
  const MarginDots& m = layout.margins;
  dev.SelectPen(platform::PenSpec{platform::PenStyle::Solid, 0, 0x000000});
  dev.SelectBrush(platform::BrushSpec{platform::BrushKind::Solid, 0xFFFFFF});
  dev.Rectangle(0, 0, clientWidth, clientHeight);
  const std::int32_t left = static_cast<std::int32_t>(std::lround(m.left * p));
  const std::int32_t top = static_cast<std::int32_t>(std::lround(m.top * p));
  dev.SelectPen(platform::PenSpec{platform::PenStyle::Solid, 0, 0xFFFF00});
  dev.SelectBrush(platform::BrushSpec{});
  dev.Rectangle(left, top, static_cast<std::int32_t>(std::lround((page.width - m.right) * p)),
                static_cast<std::int32_t>(std::lround((page.height - m.bottom) * p)));
  ScopedPrintPens screenPens(ws, res, 1.0);
  // Pixels per dot times dots per map pixel: 0.1 × 20 draws a map pixel 2 preview pixels wide.
  map::DrawMapToCanvas(ws, res, dev, p * layout.scale, map::Monochrome, -left, -top);
}

}  // namespace frame
