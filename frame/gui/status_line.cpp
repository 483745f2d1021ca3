/*
 * Passes each host call on to the inner host and echoes notices, status texts and waiting in the
 * status bar. Reports go through Show, which starts a single-shot timer that clears them. Until
 * Build has made the labels, calls are still passed on but nothing is written.
 */
#include "frame/gui/status_line.h"

#include <QLabel>
#include <QStatusBar>

#include "platform/qt_text.h"

namespace frame {
namespace {

constexpr int kShownMs = 5000;
const char* const kWorking = "処理中です…";

}  // namespace

StatusLine::StatusLine(platform::Host& inner) : inner_(inner) {
  clear_.setSingleShot(true);
  clear_.setInterval(kShownMs);
  QObject::connect(&clear_, &QTimer::timeout, [this] {
    // A report's timer may run out during later work, whose text must then stay.
    if (message_ && waiting_ == 0) message_->clear();
  });
}

void StatusLine::Build(QStatusBar& bar) {
  bar.setObjectName("StatusLine");
  bar.setSizeGripEnabled(false);
  row_ = new QLabel(&bar);
  row_->setObjectName("RowIndicator");
  pointer_ = new QLabel(&bar);
  pointer_->setObjectName("PointerPosition");
  message_ = new QLabel(&bar);
  message_->setObjectName("StatusMessage");
  bar.addWidget(row_);
  bar.addWidget(pointer_);
  bar.addWidget(message_, 1);
}

void StatusLine::SetRowWidth(int width) {
  if (row_) row_->setFixedWidth(std::max(0, width));
}

void StatusLine::Show(const QString& text) {
  if (!message_) return;
  message_->setText(text);
  // Long work blocks the event loop: the line is painted now.
  message_->repaint();
  // Starting a running timer begins its interval again, so a new report gets the full time.
  clear_.start();
}

platform::Answer StatusLine::ShowBox(const std::string& text, const std::string& caption, platform::BoxStyle style) {
  return inner_.ShowBox(text, caption, style);
}

void StatusLine::SetWaitCursor(bool on) {
  inner_.SetWaitCursor(on);
  // Waits can nest: with two open, the count goes 1, 2, 1, 0, and only the first and last steps
  // touch the text.
  waiting_ += on ? 1 : -1;
  if (!message_) return;
  if (on && waiting_ == 1) {
    message_->setText(QString::fromUtf8(kWorking));
    message_->repaint();
  } else if (!on && waiting_ == 0 && message_->text() == QString::fromUtf8(kWorking)) {
    message_->clear();
  }
}

void StatusLine::ShowNotice(const std::string& title, const std::string& comment) {
  inner_.ShowNotice(title, comment);
  Show(platform::ToUnicode(comment));
}

void StatusLine::ShowStatus(const std::string& text) {
  inner_.ShowStatus(text);
  Show(platform::ToUnicode(text));
}

}  // namespace frame
