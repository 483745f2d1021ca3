/*
 * Paints the PDF into memory and touches the target path only in End, so an aborted job writes
 * nothing there.
 */
#include "frame/pdf_file_job.h"

#include "platform/file_io.h"
#include "platform/pdf_text.h"

namespace frame {

PdfFileJob::PdfFileJob(const std::string& target, const QPageSize& paper, bool landscape, int dotsPerInch)
    : target_(target), buffer_(&bytes_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(dotsPerInch);
  writer_->setPageLayout(QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
}

PdfFileJob::~PdfFileJob() {
  // Painting has to stop here: the painter lives in the base class and is destroyed after writer_,
  // the device it paints on.
  if (Painting()) Abort();
}

PageMetrics PdfFileJob::Page() const { return SheetMetrics(writer_->pageLayout(), writer_->resolution()); }

bool PdfFileJob::Begin(std::string* error) {
  if (BeginPainting(*writer_)) return true;
  *error = NotWritten(target_);
  return false;
}

bool PdfFileJob::NewPage(std::string* error) {
  // Held drawing belongs to the page being left, so it goes out before the writer moves on.
  FlushCanvas();
  if (writer_->newPage()) return true;
  *error = NotWritten(target_);
  return false;
}

void PdfFileJob::Abort() { StopPainting(); }

bool PdfFileJob::End(std::string* error) {
  std::string reason;
  // Ending the painter completes the document in bytes_, so it comes first; when it fails nothing
  // is saved and the reason stays empty.
  if (EndPainting() && platform::SaveAtomically(target_, platform::MendPdfText(bytes_.toStdString()), &reason)) return true;
  *error = NotWritten(target_, reason);
  return false;
}

}  // namespace frame
