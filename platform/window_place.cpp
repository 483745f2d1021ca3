#include "platform/window_place.h"

#include <QWidget>
#include <algorithm>

namespace platform {

void PlaceWindowFrameAt(QWidget& window, QPoint frameCorner) {
  QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  if (!parent || !parent->isVisible()) {
    window.move(frameCorner);
    return;
  }
  // Windows of one program get frames of one kind.
  const QPoint strut = parent->geometry().topLeft() - parent->frameGeometry().topLeft();
  // The size a first showing would give, so that placing does not fix a wrong one.
  if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
  window.setGeometry(QRect(frameCorner + strut, window.size()));
}

QRect KeepTitleBarOnScreen(const QRect& frame, const QRect& screen, int titleHeight) {
  constexpr int kGrip = 100;  // so much of the title bar stays within reach across
  QRect r = frame;
  if (r.top() < screen.top()) r.moveTop(screen.top());
  if (r.top() > screen.bottom() - titleHeight) r.moveTop(std::max(screen.top(), screen.bottom() - titleHeight));
  const int grip = std::min(kGrip, r.width());
  if (r.left() > screen.right() - grip) r.moveLeft(screen.right() - grip + 1);
  if (r.right() < screen.left() + grip) r.moveRight(screen.left() + grip - 1);
  return r;
}

}  // namespace platform
