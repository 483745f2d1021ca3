/*
 * Runs a print through one QPainter, from Begin over the canvas and page breaks to End or Abort.
 * For a PDF, Begin points the printer at a temporary file, and End reads that back, mends it and
 * saves it at the real path. Finish is the shared clean-up and returns the job to its idle state.
 */
#include "frame/printer_job.h"

#include <unistd.h>

#include <cassert>

#include "core/printable_text.h"
#include "platform/file_io.h"
#include "platform/pdf_text.h"
#include "platform/save_temp.h"
#include "platform/text_codec.h"

namespace frame {
namespace {

std::string NotWritten(const std::string& path) {
  return platform::Utf8ToSjis(core::PrintableText(path) + " に書き込めませんでした");
}

}  // namespace

PageMetrics PageMetricsOf(const QPrinter& printer) {
  const int dpi = printer.resolution();
  const QRect sheet = printer.pageLayout().fullRectPixels(dpi);
  return {dpi, sheet.width(), sheet.height()};
}

PrinterJob::PrinterJob(QPrinter& printer) : printer_(printer) {}

PrinterJob::~PrinterJob() {
  // A job left without End or Abort is dropped, not printed.
  if (painter_.isActive()) Abort();
}

PageMetrics PrinterJob::Page() const { return PageMetricsOf(printer_); }

bool PrinterJob::Begin(std::string* error) {
  assert(!painter_.isActive());
  printer_.setFullPage(true);
  if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
    target_ = printer_.outputFileName().toStdString();
    tempFd_ = platform::CreateSaveTemp(platform::FolderOf(target_), &temp_);
    if (tempFd_ < 0) {
      *error = NotWritten(target_);
      return false;
    }
    printer_.setOutputFileName(QString::fromStdString(temp_));
  }
  if (!painter_.begin(&printer_)) {
    *error = target_.empty() ? platform::Utf8ToSjis("印刷を始められませんでした") : NotWritten(target_);
    // Comes after the message is built, because it clears target_.
    Finish();
    return false;
  }
  device_ = std::make_unique<platform::PainterDevice>(painter_);
  return true;
}

platform::Device& PrinterJob::Canvas() {
  assert(device_);
  return *device_;
}

void PrinterJob::SetPatternScale(double scale) { device_->SetPatternScale(scale); }

bool PrinterJob::NewPage(std::string* error) {
  // Drawing still held back belongs to the page being left.
  device_->Flush();
  if (printer_.newPage()) return true;
  *error = target_.empty() ? platform::Utf8ToSjis("印刷できませんでした") : NotWritten(target_);
  return false;
}

void PrinterJob::Abort() {
  if (!painter_.isActive()) return;
  // Comes before Finish, whose ending of the painter would otherwise complete the print.
  printer_.abort();
  Finish();
}

bool PrinterJob::End(std::string* error) {
  device_->Flush();
  // Ending the painter completes the PDF, so it has to happen before the file is read back.
  const bool ended = painter_.end() && printer_.printerState() != QPrinter::Error;
  const std::string temp = temp_;
  bool saved = ended;
  if (ended && !target_.empty()) {
    std::optional<std::string> bytes = platform::ReadFileBytes(temp);
    saved = bytes && platform::SaveAtomically(target_, platform::MendPdfText(*bytes));
  }
  // Kept for the message, since Finish empties target_.
  const std::string target = target_;
  Finish();
  if (saved) return true;
  *error = target.empty() ? platform::Utf8ToSjis("印刷できませんでした") : NotWritten(target);
  return false;
}

void PrinterJob::Finish() {
  // The device draws through painter_, so it goes first.
  device_.reset();
  if (painter_.isActive()) painter_.end();
  if (!target_.empty()) printer_.setOutputFileName(QString::fromStdString(target_));
  if (tempFd_ >= 0) {
    ::unlink(temp_.c_str());
    ::close(tempFd_);
  }
  tempFd_ = -1;
  temp_.clear();
  target_.clear();
}

}  // namespace frame
