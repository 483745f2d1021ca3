#pragma once
// The print job on a printer, or on a PDF file when the printer writes one. A PDF is written
// to a temporary file and put at its path only when the job ends well, its texts mended so
// that they copy and search as the characters drawn.
#include <QPrinter>
#include <string>

#include "frame/painted_print_job.h"

namespace frame {

// The printer's sheet in its own dots.
PageMetrics PageMetricsOf(const QPrinter& printer);

class PrinterJob : public PaintedPrintJob {
 public:
  // The printer stays owned by the caller and must outlive the job.
  explicit PrinterJob(QPrinter& printer);
  ~PrinterJob() override;

  PageMetrics Page() const override;
  bool Begin(std::string* error) override;
  bool NewPage(std::string* error) override;
  void Abort() override;
  bool End(std::string* error) override;

 private:
  void Finish();  // ends the painter and gives the printer its own file name back

  QPrinter& printer_;
  std::string target_;  // the PDF asked for, empty for a printer
  std::string temp_;
  int tempFd_ = -1;
};

}  // namespace frame
