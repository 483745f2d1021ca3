/*
 * Renders a named SVG resource onto a transparent 21 by 21 pixmap and returns it as an icon.
 */
#include "frame/gui/glyph.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

namespace frame {

QIcon Glyph(const char* name) {
  QSvgRenderer renderer(QString(":/icons/%1.svg").arg(name));
  QPixmap pixmap(21, 21);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace frame
