#pragma once
// The data table on paper: the title on the first line of every copy, then the area names
// and values down the first column, then the next, over as many pages as they need.
#include <cstdint>
#include <string>

#include "core/workspace.h"
#include "frame/print_job.h"

namespace frame {

struct DataPrintFont {
  std::string face = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";  // "ＭＳ 明朝" (Shift-JIS)
  int points = 10;
};

struct DataPrintLayout {
  MarginDots margins;
  std::int32_t textHeight = 0;     // th: the font's height in dots
  std::int32_t lineHeight = 0;     // L = Trunc(interval × 10) × th div 10
  std::int32_t columnWidth = 0;    // Wc
  std::int32_t printableHeight = 0; // the page's height within the top and bottom margins
  std::int32_t rowsAll = 0;        // the lines of one page holding every row
  std::int32_t linesPerColumn = 0; // N, the title line left free
  std::int32_t pages = 0;
  std::int32_t valueOffset = 0;    // where the value column begins: (ItemLength + 1) half-width
                                   // characters right of the name; values end on its right edge
};

// The font's height in dots for a size in points at the page's resolution.
std::int32_t TextHeightInDots(int points, std::int32_t dotsPerInch);

// From PrintMargins, DataPrintColumns and DataPrintLineInterval; DataPrintColumns ≥ 1.
DataPrintLayout LayoutDataPrint(const core::Workspace& ws, const PageMetrics& page, std::int32_t textHeight);

// Why the layout cannot be printed (Shift-JIS), or "" when it can.
std::string DataLayoutProblem(const DataPrintLayout& layout);

// Prints PrintCopies copies of the table in the font; `aborted` is asked before every copy
// and every page.
PrintOutcome PrintData(const core::Workspace& ws, const DataPrintFont& font, PrintJob& job, const AbortCheck& aborted,
                       std::string* error);

}  // namespace frame
