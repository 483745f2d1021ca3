/*
 * Builds a new cursor on every call from picture data compiled into this unit. QPixmap needs the
 * running GUI application, so no cursor may be made before it exists.
 */
#include "map/gui/map_cursors.h"

#include <QPixmap>

namespace {
#include "resources/cursors/arrowhead.xpm"
#include "resources/cursors/charinput.xpm"
#include "resources/cursors/crossdot.xpm"
#include "resources/cursors/crossline.xpm"
}  // namespace

namespace map {

QCursor CursorOf(MapCursor cursor) {
  switch (cursor) {
    case MapCursor::CharInput: return QCursor(QPixmap(charinput_xpm), 0, 0);
    // The crosses point with their middle, pixel (15, 15); the other two pictures point with their
    // top left corner.
    case MapCursor::CrossLine: return QCursor(QPixmap(crossline_xpm), 15, 15);
    case MapCursor::CrossDot: return QCursor(QPixmap(crossdot_xpm), 15, 15);
    case MapCursor::ArrowHead: return QCursor(QPixmap(arrowhead_xpm), 0, 0);
    case MapCursor::Arrow: break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace map
