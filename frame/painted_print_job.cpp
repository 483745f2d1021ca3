/*
 * Ties one painter and the canvas over it to a paged device for the length of a job. BeginPainting
 * has to succeed before the canvas is used, because device_ is null outside a painting;
 * EndPainting or StopPainting closes both again.
 */
#include "frame/painted_print_job.h"

#include <cassert>

#include "core/printable_text.h"
#include "platform/text_codec.h"

namespace frame {

PageMetrics SheetMetrics(const QPageLayout& layout, int dotsPerInch) {
  const QRect sheet = layout.fullRectPixels(dotsPerInch);
  return {dotsPerInch, sheet.width(), sheet.height()};
}

std::string NotWritten(const std::string& path, const std::string& reason) {
  return platform::Utf8ToSjis(core::PrintableText(path) + " に書き込めませんでした" +
                              (reason.empty() ? std::string() : ": " + reason));
}

platform::Device& PaintedPrintJob::Canvas() {
  assert(device_);
  return *device_;
}

void PaintedPrintJob::SetPatternScale(double scale) { device_->SetPatternScale(scale); }

bool PaintedPrintJob::BeginPainting(QPaintDevice& device) {
  assert(!painter_.isActive());
  if (!painter_.begin(&device)) return false;
  device_ = std::make_unique<platform::PainterDevice>(painter_);
  return true;
}

void PaintedPrintJob::FlushCanvas() { device_->Flush(); }

bool PaintedPrintJob::EndPainting() {
  // What the canvas holds can only be drawn while the painter is active, so the order is flush,
  // drop the canvas, end the painter.
  device_->Flush();
  device_.reset();
  return painter_.end();
}

void PaintedPrintJob::StopPainting() {
  device_.reset();
  if (painter_.isActive()) painter_.end();
}

}  // namespace frame
