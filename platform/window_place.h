#pragma once
// Placing top-level windows the same way on every showing. Before a window is first shown
// the desktop has not told how wide its frame is, so a move then lands somewhere else than
// the same move later; placing the client area by the frame of a window already shown does
// not depend on it.
#include <QPoint>
#include <QRect>

class QWidget;

namespace platform {

// Puts `window`'s frame corner at `frameCorner` (screen), measuring the frame on the window
// `window` belongs to (its parent's), or by the toolkit when there is none shown.
void PlaceWindowFrameAt(QWidget& window, QPoint frameCorner);

// A remembered frame rectangle made to show its title bar on one of the screens' available
// areas: moved down and across as far as needed, never resized.
QRect KeepTitleBarOnScreen(const QRect& frame, const QRect& screen, int titleHeight);

}  // namespace platform
