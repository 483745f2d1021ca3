/*
 * Lays out and prints the table of area names and values. PrintData takes the page metrics from
 * the job, has LayoutDataPrint turn them and the workspace settings into dots, and lets
 * DataLayoutProblem refuse the result before the job begins. Rows then run down each column, page
 * by page and copy by copy. Once begun, the job is closed by End, or by Abort when the caller
 * stops it or a new page fails.
 */
#include "frame/data_print.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/text_codec.h"

namespace frame {

std::int32_t TextHeightInDots(int points, std::int32_t dotsPerInch) {
  return static_cast<std::int32_t>(std::lround(static_cast<double>(points) * dotsPerInch / 72.0));
}

DataPrintLayout LayoutDataPrint(const core::Workspace& ws, const PageMetrics& page, std::int32_t th) {
  assert(ws.DataPrintColumns >= 1);
  DataPrintLayout d;
  const std::int32_t columns = ws.DataPrintColumns;
  d.margins = MarginsInDots(page.dotsPerInch, ws.PrintMargins);
  d.textHeight = th;
  // Only whole tenths of the interval count: 1.25 becomes 12 tenths, and with th = 83 the line
  // height is 12 * 83 / 10 = 99.
  const long double tenths = std::trunc(static_cast<long double>(ws.DataPrintLineInterval) * 10.0L);
  d.lineHeight = static_cast<std::int32_t>(tenths) * th / 10;
  d.columnWidth = (page.width - d.margins.left - d.margins.right) / columns;
  d.printableHeight = page.height - d.margins.top - d.margins.bottom;
  d.rowsAll = (ws.AreaCount + columns - 1) / columns;
  d.valueOffset = (ws.ItemLength + 1) * (th / 2);
  // Leaving here avoids a division by zero below; linesPerColumn stays 0, which DataLayoutProblem
  // refuses.
  if (d.lineHeight <= 0) return d;
  // The last line needs only th, not a whole lineHeight, and one line goes to the title: 1000 dots
  // with lineHeight 150 and th 100 give 1050 / 150 - 1 = 6.
  d.linesPerColumn = (page.height - d.margins.top - d.margins.bottom + d.lineHeight - th) / d.lineHeight - 1;
  if (d.linesPerColumn <= 0) return d;
  const std::int32_t perPage = d.linesPerColumn * columns;
  d.pages = ws.AreaCount / perPage + (ws.AreaCount % perPage != 0 ? 1 : 0);
  return d;
}

std::string DataLayoutProblem(const DataPrintLayout& d) {
  if (d.columnWidth <= 0 || d.printableHeight <= 0) return platform::Utf8ToSjis("余白で印刷できる範囲がありません");
  if (d.lineHeight <= 0 || d.linesPerColumn <= 0)
    return platform::Utf8ToSjis("この行間と文字の大きさでは１行も印刷できません");
  return std::string();
}

PrintOutcome PrintData(const core::Workspace& ws, const DataPrintFont& font, PrintJob& job, const AbortCheck& aborted,
                       std::string* error) {
  const PageMetrics page = job.Page();
  const std::int32_t th = TextHeightInDots(font.points, page.dotsPerInch);
  const DataPrintLayout d = LayoutDataPrint(ws, page, th);
  if (std::string problem = DataLayoutProblem(d); !problem.empty()) {
    *error = problem;
    return PrintOutcome::Failed;
  }
  if (!job.Begin(error)) return PrintOutcome::Failed;
  platform::Device& dev = job.Canvas();
  dev.SelectFont(platform::FontSpec{font.face, -th});
  dev.SetTextAlign(platform::TextAlign::LeftTop);
  dev.SetBackMode(platform::BackMode::Transparent);
  dev.SetTextColour(0x000000);
  const std::int32_t columns = ws.DataPrintColumns;
  const std::int32_t perPage = d.linesPerColumn * columns;
  // The values stand right-aligned in their column, which begins valueOffset right of the
  // name and is as wide as the widest value: their last digits line up.
  auto width = [&dev](const std::string& text) {
    // Trailing blanks are not measured, so a padded value still lines up by its last visible
    // character; an all-blank value has width 0.
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? 0 : dev.GetTextExtent(text.substr(0, end + 1)).width;
  };
  std::int32_t widest = 0;
  // Measured over all areas rather than per page, so the values keep the same right edge on every
  // page.
  for (std::int32_t i = 1; i <= ws.AreaCount; ++i) widest = std::max(widest, width(ws.ValueText[i]));
  for (int copy = 1; copy <= ws.PrintCopies; ++copy) {
    if (aborted && aborted()) {
      job.Abort();
      return PrintOutcome::Aborted;
    }
    dev.TextOut(d.margins.left, d.margins.top, ws.DataTitle);
    for (std::int32_t p = 1; p <= d.pages; ++p) {
      std::int32_t n = d.linesPerColumn;
      const std::int32_t first = (p - 1) * perPage + 1;
      std::int32_t last = first + perPage - 1;
      if (aborted && aborted()) {
        job.Abort();
        return PrintOutcome::Aborted;
      }
      if (last > ws.AreaCount) {
        // The last page is balanced over the columns.
        last = ws.AreaCount;
        // With 50 rows in 2 columns of 20 lines, rowsAll is 25, so page 2 uses 25 - 20 = 5 lines
        // per column for rows 41 to 50.
        n = d.rowsAll - (p - 1) * d.linesPerColumn;
      }
      for (std::int32_t i = first; i <= last; ++i) {
        // With n = 5, the row at offset 7 stands in the second column on its third line; the extra
        // lineHeight in y keeps the title line free on every page.
        const std::int32_t x = (i - first) / n * d.columnWidth + d.margins.left;
        const std::int32_t y = (i - first) % n * d.lineHeight + d.margins.top + d.lineHeight;
        dev.TextOut(x, y, ws.AreaName[i]);
        dev.TextOut(x + d.valueOffset + widest - width(ws.ValueText[i]), y, ws.ValueText[i]);
      }
      const bool lastPage = copy == ws.PrintCopies && p == d.pages;
      if (!lastPage && !job.NewPage(error)) {
        job.Abort();
        return PrintOutcome::Failed;
      }
    }
  }
  return job.End(error) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace frame
