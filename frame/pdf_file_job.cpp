#include "frame/pdf_file_job.h"

#include <cassert>

#include "core/printable_text.h"
#include "platform/file_io.h"
#include "platform/pdf_text.h"
#include "platform/text_codec.h"

namespace frame {
namespace {

std::string NotWritten(const std::string& path, const std::string& reason) {
  return platform::Utf8ToSjis(core::PrintableText(path) + " に書き込めませんでした" +
                              (reason.empty() ? std::string() : ": " + reason));
}

}  // namespace

PdfFileJob::PdfFileJob(const std::string& target, const QPageSize& paper, bool landscape, int dotsPerInch)
    : target_(target), buffer_(&bytes_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(dotsPerInch);
  writer_->setPageLayout(QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
}

PdfFileJob::~PdfFileJob() {
  if (painter_.isActive()) Abort();
}

PageMetrics PdfFileJob::Page() const {
  const int dpi = writer_->resolution();
  const QRect sheet = writer_->pageLayout().fullRectPixels(dpi);
  return {dpi, sheet.width(), sheet.height()};
}

bool PdfFileJob::Begin(std::string* error) {
  assert(!painter_.isActive());
  if (!painter_.begin(writer_.get())) {
    *error = NotWritten(target_, "");
    return false;
  }
  device_ = std::make_unique<platform::PainterDevice>(painter_);
  return true;
}

platform::Device& PdfFileJob::Canvas() {
  assert(device_);
  return *device_;
}

void PdfFileJob::SetPatternScale(double scale) { device_->SetPatternScale(scale); }

bool PdfFileJob::NewPage(std::string* error) {
  device_->Flush();
  if (writer_->newPage()) return true;
  *error = NotWritten(target_, "");
  return false;
}

void PdfFileJob::Abort() {
  device_.reset();
  if (painter_.isActive()) painter_.end();
}

bool PdfFileJob::End(std::string* error) {
  device_->Flush();
  device_.reset();
  std::string reason;
  const bool ended = painter_.end();
  if (ended && platform::SaveAtomically(target_, platform::MendPdfText(bytes_.toStdString()), &reason)) return true;
  *error = NotWritten(target_, reason);
  return false;
}

}  // namespace frame
