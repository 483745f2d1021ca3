#include "platform/painter_device_tile_lines.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QTransform>
#include <cmath>

namespace platform {
namespace {

using Cells = std::array<bool, 8>;

Cells LineCells(const std::array<std::uint8_t, 8>& rows, bool vertical, int index) {
  Cells cells{};
  for (int i = 0; i < 8; ++i) {
    int row = vertical ? i : index, column = vertical ? index : i;
    cells[i] = (rows[row] & (0x80 >> column)) != 0;
  }
  return cells;
}

// The dashes of a line whose cells repeat every 8: it starts where a run of set cells begins,
// so the pattern opens with "on" and closes with the "off" run before that start.
TileLine LineOf(bool vertical, int index, const Cells& cells) {
  TileLine line;
  line.vertical = vertical;
  line.index = index;
  int start = -1;
  for (int i = 0; i < 8 && start < 0; ++i)
    if (cells[i] && !cells[(i + 7) % 8]) start = i;
  if (start < 0) return line;  // every cell set
  line.start = start;
  for (int i = 0; i < 8;) {
    bool on = cells[(start + i) % 8];
    int run = 0;
    for (; i < 8 && cells[(start + i) % 8] == on; ++i) ++run;
    line.dashes << run;
  }
  return line;
}

// Lines go where the page shows. A picture grows with what it records: there the 16-bit
// device plane from its origin bounds them (played back, image targets restart the dashes
// of a line that begins beyond their edge).
QRectF VisiblePart(const QPainter& painter, const QPainterPath& shape) {
  bool invertible = false;
  QTransform toLogical = painter.combinedTransform().inverted(&invertible);
  if (!invertible) return {};
  QPaintDevice* target = painter.device();
  QRectF area = shape.boundingRect() & toLogical.mapRect(target && target->devType() != QInternal::Picture
                                                              ? QRectF(0, 0, target->width(), target->height())
                                                              : QRectF(0, 0, 32768, 32768));
  if (painter.hasClipping()) area &= painter.clipBoundingRect();
  return area;
}

}  // namespace

std::vector<TileLine> TileLines(const std::array<std::uint8_t, 8>& rows) {
  std::vector<TileLine> lines;
  bool covered[8][8] = {};  // [row][column]
  auto full = [&](bool vertical, int index) {
    Cells cells = LineCells(rows, vertical, index);
    for (bool c : cells)
      if (!c) return false;
    return true;
  };
  for (bool vertical : {false, true})
    for (int i = 0; i < 8; ++i) {
      if (!full(vertical, i)) continue;
      lines.push_back(LineOf(vertical, i, LineCells(rows, vertical, i)));
      for (int j = 0; j < 8; ++j) (vertical ? covered[j][i] : covered[i][j]) = true;
    }
  // What is left goes into whole rows or whole columns, whichever are fewer; a line takes all
  // the set cells of its row or column, which gives fewer dashes than the uncovered ones alone.
  bool rowLeft[8] = {}, columnLeft[8] = {};
  int rowCount = 0, columnCount = 0;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if ((rows[r] & (0x80 >> c)) && !covered[r][c]) {
        rowCount += !rowLeft[r];
        columnCount += !columnLeft[c];
        rowLeft[r] = columnLeft[c] = true;
      }
  bool vertical = columnCount < rowCount;
  for (int i = 0; i < 8; ++i)
    if (vertical ? columnLeft[i] : rowLeft[i]) lines.push_back(LineOf(vertical, i, LineCells(rows, vertical, i)));
  return lines;
}

void DrawTileLines(QPainter& painter, const QPainterPath& shape, const std::vector<TileLine>& lines, const QColor& colour,
                   double cell) {
  const QRectF area = VisiblePart(painter, shape);
  if (lines.empty() || area.isEmpty() || !(cell > 0)) return;
  const QPointF origin = painter.brushOrigin();
  const double period = 8 * cell;
  // In a PDF lines and dashes are a hair (1/1024 cell) narrower and shorter, half of it on each
  // side: readers that paint every pixel a shape touches would otherwise paint the next row or
  // cell too, and the missing hair changes no 8-bit colour. (Image targets, which play recorded pictures back,
  // fade lines thinner than a pixel: they get whole cells.)
  const QPaintEngine* engine = painter.paintEngine();
  const double hair = engine && engine->type() == QPaintEngine::Pdf ? 1.0 / 1024 : 0.0;
  const double width = cell * (1 - hair);
  painter.save();
  painter.setClipPath(shape, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  painter.setBackgroundMode(Qt::TransparentMode);  // the off dashes are gaps, never background
  for (const TileLine& line : lines) {
    const bool v = line.vertical;
    // Lines run from the area's edge with the dash phase of that spot, rather than from a tile
    // corner outside it: image targets restart the dashes where they cut a line at their edge.
    const double alongFrom = v ? area.top() : area.left(), alongTo = v ? area.bottom() : area.right();
    const double acrossFrom = v ? area.left() : area.top(), acrossTo = v ? area.right() : area.bottom();
    const double alongOrigin = (v ? origin.y() : origin.x()) + line.start * cell;
    const double acrossOrigin = (v ? origin.x() : origin.y()) + line.index * cell;
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!line.dashes.isEmpty()) {
      // Dashes count in pen widths; each "on" loses a hair that the "off" after it gains.
      QList<qreal> dashes;
      for (qsizetype i = 0; i < line.dashes.size(); ++i)
        dashes << (line.dashes[i] + (i % 2 ? hair : -hair)) * cell / width;
      pen.setDashPattern(dashes);
      double phase = std::fmod(alongFrom - alongOrigin + period - hair * cell / 2, period);
      pen.setDashOffset((phase < 0 ? phase + period : phase) / width);
    }
    QPainterPath path;
    for (double k = std::floor((acrossFrom - acrossOrigin) / period);; ++k) {
      const double edge = acrossOrigin + k * period;  // the cell's top (or left) side
      if (edge >= acrossTo) break;
      if (edge + cell <= acrossFrom) continue;
      const double middle = edge + cell / 2;
      path.moveTo(v ? QPointF(middle, alongFrom) : QPointF(alongFrom, middle));
      path.lineTo(v ? QPointF(middle, alongTo) : QPointF(alongTo, middle));
    }
    if (!path.isEmpty()) painter.strokePath(path, pen);
  }
  painter.restore();
}

}  // namespace platform
