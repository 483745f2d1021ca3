#pragma once
// The full-screen view: the map alone over the whole screen, the pointer hidden, until the
// first key or mouse button.
#include <QImage>
#include <QWidget>

namespace frame {

class TFullScreenCover : public QWidget {
  Q_OBJECT
 public:
  // The picture covers the screen; the cover is a borderless window owned by `owner`.
  TFullScreenCover(QWidget* owner, QImage picture);
  // Shows the cover and waits for a key or a mouse button.
  void Run();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 signals:
  void Ended();

 private:
  QImage picture_;
};

}  // namespace frame
