/*
 * Works out how large the map stands on the sheet and draws it once per copy into a print job.
 * PrintMap takes the layout from the job's page, swaps the pens in the shared drawing resources to
 * that scale, then steps the job through Begin, one page per copy, and End or Abort.
 */
#include "frame/map_print.h"

#include <algorithm>

#include "map/map_transform.h"
#include "map/render_pass.h"
#include "map/render_pipeline.h"

namespace frame {

MapPrintLayout LayoutMapPrint(const core::Workspace& ws, const PageMetrics& page) {
  MapPrintLayout layout;
  layout.margins = MarginsInDots(page.dotsPerInch, ws.PrintMargins);
  layout.printableWidth = page.width - layout.margins.left - layout.margins.right;
  layout.printableHeight = page.height - layout.margins.top - layout.margins.bottom;
  const map::Extent extent = map::MapExtent(ws);
  if (ws.PrintScale > 0) {
    layout.scale = static_cast<double>(ws.PrintScale);
  } else if (extent.width > 0 && extent.height > 0) {
    // The smaller ratio wins so that both sides fit: 4000 × 6000 printable dots for a 500 × 1000
    // map give min(8, 6) = 6. A map without extent skips the division and keeps scale 1.0.
    layout.scale = std::min(static_cast<double>(layout.printableWidth) / extent.width,
                            static_cast<double>(layout.printableHeight) / extent.height);
  }
  return layout;
}

bool MapFitsLayout(const core::Workspace& ws, const MapPrintLayout& layout) {
  const map::Extent extent = map::MapExtent(ws);
  // Half a dot of rounding is no loss.
  return extent.width * layout.scale <= layout.printableWidth + 0.5 &&
         extent.height * layout.scale <= layout.printableHeight + 0.5;
}

ScopedPrintPens::ScopedPrintPens(const core::Workspace& ws, map::DrawingResources& res, double scale)
    : ws_(ws), res_(res) {
  map::DeletePens(res_);
  map::CreatePens(res_, ws_, scale);
}

// Runs on every return from PrintMap, failed and aborted ones too, so the window does not go on
// drawing with pens of the print scale.
ScopedPrintPens::~ScopedPrintPens() {
  map::DeletePens(res_);
  map::CreatePens(res_, ws_, 1.0);
}

PrintOutcome PrintMap(const core::Workspace& ws, map::DrawingResources& res, PrintJob& job, const AbortCheck& aborted,
                      std::string* error) {
  const MapPrintLayout layout = LayoutMapPrint(ws, job.Page());
  ScopedPrintPens printPens(ws, res, layout.scale);
  if (!job.Begin(error)) return PrintOutcome::Failed;
  job.SetPatternScale(layout.scale);
  for (int copy = 1; copy <= ws.PrintCopies; ++copy) {
    if (aborted && aborted()) {
      job.Abort();
      return PrintOutcome::Aborted;
    }
    // The first copy goes on the page Begin leaves ready, so 3 copies call NewPage twice.
    if (copy > 1 && !job.NewPage(error)) {
      job.Abort();
      return PrintOutcome::Failed;
    }
    map::DrawMapToCanvas(ws, res, job.Canvas(), layout.scale, map::Monochrome, -layout.margins.left,
                         -layout.margins.top);
  }
  return job.End(error) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace frame
