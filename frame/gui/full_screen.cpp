/*
 * Blocks its caller while one ready-made picture covers the screen: Run spins an event loop of its
 * own, and a key or mouse press emits Ended, which quits that loop and lets Run hide the window
 * and return.
 */
#include "frame/gui/full_screen.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>

namespace frame {

TFullScreenCover::TFullScreenCover(QWidget* owner, QImage picture)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), picture_(std::move(picture)) {
  setObjectName("FullScreen");
  setCursor(Qt::BlankCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFullScreenCover::Run() {
  QEventLoop loop;
  connect(this, &TFullScreenCover::Ended, &loop, &QEventLoop::quit);
  setGeometry(0, 0, picture_.width(), picture_.height());
  showFullScreen();
  raise();
  activateWindow();
  setFocus();
  // The grabs send keys and clicks here whichever widget was in use before; both are released
  // before the cover hides.
  grabKeyboard();
  grabMouse();
  loop.exec();
  releaseMouse();
  releaseKeyboard();
  hide();
}

void TFullScreenCover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void TFullScreenCover::keyPressEvent(QKeyEvent*) { emit Ended(); }

void TFullScreenCover::mousePressEvent(QMouseEvent*) { emit Ended(); }

}  // namespace frame
