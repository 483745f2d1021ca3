#pragma once
// The print job of the print commands: the PDF is made in memory, its texts mended, and put
// at its path atomically when the job ends well. No printer, and so no print server, takes
// part; the path is used as the bytes given.
#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "frame/painted_print_job.h"

namespace frame {

class PdfFileJob : public PaintedPrintJob {
 public:
  PdfFileJob(const std::string& target, const QPageSize& paper, bool landscape, int dotsPerInch);
  ~PdfFileJob() override;

  PageMetrics Page() const override;
  bool Begin(std::string* error) override;
  bool NewPage(std::string* error) override;
  void Abort() override;
  bool End(std::string* error) override;

 private:
  std::string target_;
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace frame
