#pragma once
// The painting half of a print job: a painter on the job's paged device and the canvas over
// it, page by page, and the message for a file that cannot be written. The printer job and
// the PDF file job differ only in the device and in how the finished document is put in place.
#include <QPageLayout>
#include <QPaintDevice>
#include <QPainter>
#include <memory>
#include <string>

#include "frame/print_job.h"
#include "platform/painter_device.h"

namespace frame {

// The whole sheet of a page layout, in dots at the resolution.
PageMetrics SheetMetrics(const QPageLayout& layout, int dotsPerInch);

// That the file at the path could not be written, and why when that is known (Shift-JIS).
std::string NotWritten(const std::string& path, const std::string& reason = "");

class PaintedPrintJob : public PrintJob {
 public:
  platform::Device& Canvas() override;
  void SetPatternScale(double scale) override;

 protected:
  bool Painting() const { return painter_.isActive(); }
  // Starts painting on the device; false when it cannot be painted on.
  bool BeginPainting(QPaintDevice& device);
  // Draws what the canvas still holds onto the page, before the next page or the end.
  void FlushCanvas();
  // Draws what the canvas holds and ends painting; false when the device could not end.
  bool EndPainting();
  // Drops the canvas and ends painting when it is going on: nothing more is drawn.
  void StopPainting();

 private:
  QPainter painter_;
  std::unique_ptr<platform::PainterDevice> device_;
};

}  // namespace frame
