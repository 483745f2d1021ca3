#include "frame/gui/caption_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

namespace frame {

int CaptionWidth(const QWidget& window) {
  // Window frames draw the caption in the title-bar font, at least as large as the
  // application's; close, help and menu buttons and the edges take about four title heights.
  const QFont font = QApplication::font("QMdiSubWindowTitleBar");
  const QFontMetrics metrics(font.pointSizeF() > QApplication::font().pointSizeF() ? font : QApplication::font());
  const int bar = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), metrics.height());
  return metrics.horizontalAdvance(window.windowTitle()) + 4 * bar;
}

void FitCaption(QDialog& dialog) {
  if (dialog.windowTitle().isEmpty()) return;
  const int width = CaptionWidth(dialog);
  if (dialog.maximumWidth() < width) dialog.setMaximumWidth(width);
  if (dialog.minimumWidth() < width) dialog.setMinimumWidth(width);
}

bool CaptionFitter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) FitCaption(*dialog);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace frame
