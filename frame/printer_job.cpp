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

std::string NotWritten(const std::string& path, const std::string& reason = "") {
  return platform::Utf8ToSjis(core::PrintableText(path) + " に書き込めませんでした" +
                              (reason.empty() ? std::string() : ": " + reason));
}

// The printer writes its PDF without saying when a write fails (a full disk): a document
// that does not end in its end-of-file mark was cut short.
bool IsWholePdf(const std::string& bytes) {
  std::size_t end = bytes.find_last_not_of(" \r\n");
  return bytes.compare(0, 5, "%PDF-") == 0 && end != std::string::npos && end >= 4 &&
         bytes.compare(end - 4, 5, "%%EOF") == 0;
}

}  // namespace

PageMetrics PageMetricsOf(const QPrinter& printer) {
  const int dpi = printer.resolution();
  const QRect sheet = printer.pageLayout().fullRectPixels(dpi);
  return {dpi, sheet.width(), sheet.height()};
}

PrinterJob::PrinterJob(QPrinter& printer) : printer_(printer) {}

PrinterJob::~PrinterJob() {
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
  device_->Flush();
  if (printer_.newPage()) return true;
  *error = target_.empty() ? platform::Utf8ToSjis("印刷できませんでした") : NotWritten(target_);
  return false;
}

void PrinterJob::Abort() {
  if (!painter_.isActive()) return;
  printer_.abort();
  Finish();
}

bool PrinterJob::End(std::string* error) {
  device_->Flush();
  const bool ended = painter_.end() && printer_.printerState() != QPrinter::Error;
  const std::string temp = temp_;
  bool saved = ended;
  std::string reason;
  if (ended && !target_.empty()) {
    std::optional<std::string> bytes = platform::ReadFileBytes(temp);
    if (!bytes || !IsWholePdf(*bytes)) {
      saved = false;
      reason = "書き込みが途中で止まりました (ディスクがいっぱいかもしれません)";
    } else {
      saved = platform::SaveAtomically(target_, platform::MendPdfText(*bytes), &reason);
    }
  }
  const std::string target = target_;
  Finish();
  if (saved) return true;
  *error = target.empty() ? platform::Utf8ToSjis("印刷できませんでした") : NotWritten(target, reason);
  return false;
}

void PrinterJob::Finish() {
  device_.reset();
  if (painter_.isActive()) painter_.end();
  if (!target_.empty()) printer_.setOutputFileName(QString::fromStdString(target_));
  if (tempFd_ >= 0) {
    ::unlink(temp_.c_str());
    platform::ReleaseSaveTemp(temp_);
    ::close(tempFd_);
  }
  tempFd_ = -1;
  temp_.clear();
  target_.clear();
}

}  // namespace frame
