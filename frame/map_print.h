#pragma once
// The map on paper: the print scale fitted to the printable area or fixed, and the copies
// drawn as pages of one job with the map's top left corner at the top left margin.
#include <cstdint>
#include <string>

#include "core/workspace.h"
#include "frame/print_job.h"
#include "map/drawing_resources.h"

namespace frame {

struct MapPrintLayout {
  MarginDots margins;
  std::int32_t printableWidth = 0, printableHeight = 0;
  double scale = 1.0;  // printer dots per map pixel
};

// From PrintMargins and PrintScale (≤ 0: the map fitted to the printable area, keeping its
// proportions) for the page.
MapPrintLayout LayoutMapPrint(const core::Workspace& ws, const PageMetrics& page);

// Whether the map at the layout's scale fits its printable area; a fixed scale may leave
// parts of it beyond the margins, where they are cut off.
bool MapFitsLayout(const core::Workspace& ws, const MapPrintLayout& layout);

// Gives the pens the picture's scale for the life of the object, then the window's pens again.
class ScopedPrintPens {
 public:
  ScopedPrintPens(const core::Workspace& ws, map::DrawingResources& res, double scale);
  ~ScopedPrintPens();
  ScopedPrintPens(const ScopedPrintPens&) = delete;
  ScopedPrintPens& operator=(const ScopedPrintPens&) = delete;

 private:
  const core::Workspace& ws_;
  map::DrawingResources& res_;
};

// Prints PrintCopies copies of the map, one page each, lines and texts in black. `aborted`
// is asked before every copy; a failure leaves its reason (Shift-JIS) in *error.
PrintOutcome PrintMap(const core::Workspace& ws, map::DrawingResources& res, PrintJob& job, const AbortCheck& aborted,
                      std::string* error);

}  // namespace frame
