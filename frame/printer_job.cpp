/*
 * Paints a job through a QPrinter and, for a PDF, keeps what the printer writes apart from the
 * file the caller asked for. Begin points the printer at a temporary file, End reads that file
 * back, checks it and saves the mended bytes at the target, and a failed Begin, Abort and End all
 * leave through Finish. An empty target_ marks a job with no file to save and also picks the error
 * text.
 */
#include "frame/printer_job.h"

#include <unistd.h>

#include <cassert>

#include "platform/file_io.h"
#include "platform/pdf_text.h"
#include "platform/save_temp.h"
#include "platform/text_codec.h"

namespace frame {
namespace {

// The printer writes its PDF without saying when a write fails (a full disk): a document
// that does not end in its end-of-file mark was cut short.
bool IsWholePdf(const std::string& bytes) {
  std::size_t end = bytes.find_last_not_of(" \r\n");
  // The mark's five bytes start at end - 4, and testing end >= 4 first keeps that from wrapping
  // below zero. When "%%EOF" and one line feed close 1000 bytes, end is 998 and the comparison
  // starts at 994.
  return bytes.compare(0, 5, "%PDF-") == 0 && end != std::string::npos && end >= 4 &&
         bytes.compare(end - 4, 5, "%%EOF") == 0;
}

}  // namespace

PageMetrics PageMetricsOf(const QPrinter& printer) { return SheetMetrics(printer.pageLayout(), printer.resolution()); }

PrinterJob::PrinterJob(QPrinter& printer) : printer_(printer) {}

PrinterJob::~PrinterJob() {
  if (Painting()) Abort();
}

PageMetrics PrinterJob::Page() const { return PageMetricsOf(printer_); }

bool PrinterJob::Begin(std::string* error) {
  assert(!Painting());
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
  if (BeginPainting(printer_)) return true;
  *error = target_.empty() ? platform::Utf8ToSjis("印刷を始められませんでした") : NotWritten(target_);
  Finish();
  return false;
}

bool PrinterJob::NewPage(std::string* error) {
  FlushCanvas();
  if (printer_.newPage()) return true;
  *error = target_.empty() ? platform::Utf8ToSjis("印刷できませんでした") : NotWritten(target_);
  return false;
}

void PrinterJob::Abort() {
  if (!Painting()) return;
  printer_.abort();
  Finish();
}

bool PrinterJob::End(std::string* error) {
  const bool ended = EndPainting() && printer_.printerState() != QPrinter::Error;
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
  // Finish clears target_, which the error text below still needs.
  const std::string target = target_;
  Finish();
  if (saved) return true;
  *error = target.empty() ? platform::Utf8ToSjis("印刷できませんでした") : NotWritten(target, reason);
  return false;
}

void PrinterJob::Finish() {
  // Painting stops first because QPrinter refuses a new file name while it is active.
  StopPainting();
  if (!target_.empty()) printer_.setOutputFileName(QString::fromStdString(target_));
  if (tempFd_ >= 0) {
    ::unlink(temp_.c_str());
    platform::ReleaseSaveTemp(temp_);
    ::close(tempFd_);
  }
  // With the descriptor back at -1, a repeated call unlinks and closes nothing.
  tempFd_ = -1;
  temp_.clear();
  target_.clear();
}

}  // namespace frame
