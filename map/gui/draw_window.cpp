#include "map/gui/draw_window.h"


#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "map/area_name_layout.h"
#include "map/gui/dec_input_dialog.h"
#include "map/gui/map_cursors.h"
#include "map/map_transform.h"
#include "map/render_pipeline.h"
#include "platform/null_device.h"
#include "platform/qt_text.h"
#include "platform/text_codec.h"

namespace map {
namespace {

QColor ToColor(platform::Rgb c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

TDrawWindow::TDrawWindow(core::Workspace& ws, platform::Host& host, QWidget* parent)
    : QAbstractScrollArea(parent), ws_(ws), host_(host), input_(ws, res_, host, *this) {
  Init();
}

TDrawWindow::~TDrawWindow() {
  res_.ScreenDevice = nullptr;
  measureDevice_.reset();
  measurePainter_.reset();
  res_.Background.reset();
}

Qt::WindowFlags TDrawWindow::SubWindowFlags() {
  // No system menu: its close entry and box would be refused, the window lives for the whole run.
  return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint;
}

void TDrawWindow::Init() {
  setWindowTitle(QStringLiteral("地図"));
  CreateDrawingResources(res_, ws_);
  measureImage_ = QImage(1, 1, QImage::Format_RGB32);
  measurePainter_ = std::make_unique<QPainter>(&measureImage_);
  measureDevice_ = std::make_unique<platform::PainterDevice>(*measurePainter_);
  res_.ScreenDevice = measureDevice_.get();

  QSize screen(1280, 1024);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->size();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  horizontalScrollBar()->setRange(0, screen.width() + 1280);
  verticalScrollBar()->setRange(0, screen.height() + 1024);
  horizontalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setSingleStep(16);
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);

  ws_.DecorationMode = core::DecorNone;
  ws_.BackgroundLoaded = false;
  UpdateCursor();
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);  // the pointer position shows without a button held
  strip_ = new TDecInputDialog(this);
}

int TDrawWindow::ScrollX() const { return horizontalScrollBar()->value(); }
int TDrawWindow::ScrollY() const { return verticalScrollBar()->value(); }

void TDrawWindow::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  horizontalScrollBar()->setPageStep(std::max(16, viewport()->width()));
  verticalScrollBar()->setPageStep(std::max(16, viewport()->height()));
}

void TDrawWindow::scrollContentsBy(int dx, int dy) {
  if (!ShiftBuffer(dx, dy)) {
    InvalidateMap();
    return;
  }
  presentOnly_ = false;
  viewport()->update();
}

bool TDrawWindow::ShiftBuffer(int dx, int dy) {
  // A background picture is played with its own rounding, which a moved copy need not repeat.
  if (stale_ || buffer_.isNull() || buffer_.size() != viewport()->size() || ws_.BackgroundLoaded) return false;
  const int w = buffer_.width(), h = buffer_.height();
  if (std::abs(dx) >= w || std::abs(dy) >= h) return false;
  if (layoutPending_ && layoutPending_()) return false;
  if (dx == 0 && dy == 0) return true;
  QRegion exposed = exposed_.translated(dx, dy) & QRegion(buffer_.rect());
  if (dx > 0) exposed |= QRect(0, 0, dx, h);
  if (dx < 0) exposed |= QRect(w + dx, 0, -dx, h);
  if (dy > 0) exposed |= QRect(0, 0, w, dy);
  if (dy < 0) exposed |= QRect(0, h + dy, w, -dy);
  // Hatches and tiles are aligned to the buffer's own origin, not to the map: moved by
  // anything but whole 8-pixel tiles they are out of phase with a fresh paint, so the parts
  // that may hold them are drawn again. Every other pixel is the same wherever the map lies.
  constexpr int Tile = 8;
  const QRegion patterned = patterned_.translated(dx, dy) & QRegion(buffer_.rect());
  if (dx % Tile != 0 || dy % Tile != 0) exposed |= patterned;
  // Each box of the parts costs a walk over the lines near it: past a few dozen boxes, or
  // with most of the window to draw, drawing the whole map once is cheaper.
  constexpr int MaxParts = 32;
  if (exposed.rectCount() > MaxParts) return false;
  long long area = 0;
  for (const QRect& part : exposed) area += static_cast<long long>(part.width()) * part.height();
  if (area * 4 > static_cast<long long>(w) * h * 3) return false;
  exposed_ = exposed;
  patterned_ = patterned;
  const qsizetype line = buffer_.bytesPerLine();
  uchar* bits = buffer_.bits();
  // New row y is old row y - dy, its pixels moved dx to the right.
  const int width = w - std::abs(dx);
  const int from = dx > 0 ? 0 : -dx, to = dx > 0 ? dx : 0;
  auto moveRow = [&](int target, int source) {
    std::memmove(bits + target * line + to * 4, bits + source * line + from * 4, static_cast<std::size_t>(width) * 4);
  };
  if (dy > 0) {
    for (int y = h - 1; y >= dy; --y) moveRow(y, y - dy);
  } else {
    for (int y = 0; y < h + dy; ++y) moveRow(y, y - dy);
  }
  return true;
}

void TDrawWindow::NotePatterns(const platform::PainterDevice& dev, const QRegion& area) {
  // Whole cells, so a map of many small areas stays a region of few boxes.
  constexpr int Cell = 16;
  if (dev.PatternFills().empty() || area.isEmpty()) return;
  const int cols = (buffer_.width() + Cell - 1) / Cell, rows = (buffer_.height() + Cell - 1) / Cell;
  std::vector<std::uint8_t> on(static_cast<std::size_t>(cols) * rows, 0);
  for (const QRect& fill : dev.PatternFills()) {
    for (const QRect& part : area) {
      const QRect box = fill & part & buffer_.rect();
      if (box.isEmpty()) continue;
      for (int r = box.top() / Cell; r <= box.bottom() / Cell; ++r)
        std::fill_n(on.begin() + r * cols + box.left() / Cell, box.right() / Cell - box.left() / Cell + 1, 1);
    }
  }
  // Runs of cells row by row; the region joins rows of the same runs into one box.
  QRegion cells;
  for (int r = 0; r < rows; ++r) {
    QRegion row;
    for (int c = 0; c < cols;) {
      if (!on[r * cols + c]) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < cols && on[r * cols + c]) ++c;
      row |= QRect(first * Cell, r * Cell, (c - first) * Cell, Cell);
    }
    cells |= row;
  }
  patterned_ |= cells & QRegion(buffer_.rect());
}

void TDrawWindow::RePaintExposed() {
  // One pass over the map for all the strips: the device passes over whatever lies outside them.
  const QRegion parts = exposed_;
  exposed_ = QRegion();
  QPainter painter(&buffer_);
  platform::PainterDevice dev(painter);
  dev.RecordPatternFills();
  for (const QRect& part : parts) painter.fillRect(part, ToColor(ws_.WindowColour));
  dev.SetClipArea(parts);
  DrawMapToCanvas(ws_, res_, dev, viewScale_, 0, ScrollX(), ScrollY());
  input_.RedrawInProgress(dev);
  patterned_ -= parts;
  NotePatterns(dev, parts);
}

void TDrawWindow::paintEvent(QPaintEvent* event) {
  if (layoutPending_ && layoutPending_()) return;
  bool present = presentOnly_ && !stale_ && buffer_.size() == viewport()->size();
  presentOnly_ = false;
  if (!stale_ && !exposed_.isEmpty() && buffer_.size() == viewport()->size()) {
    RePaintExposed();
    present = true;
  }
  if (!present) RePaint();
  QPainter painter(viewport());
  const QRect part = event->rect();
  painter.drawImage(part, buffer_, part);
  painter.end();
  if (ws_.ScrollResetPending) {
    ws_.ScrollResetPending = false;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
  }
}

void TDrawWindow::RePaint() {
  QSize size = viewport()->size();
  if (buffer_.size() != size) buffer_ = QImage(size, QImage::Format_RGB32);
  buffer_.fill(ToColor(ws_.WindowColour));
  viewScale_ = fit_ ? FitScale(MapBounds(ws_), size.width(), size.height()) : 1.0;
  QPainter painter(&buffer_);
  platform::PainterDevice dev(painter);
  dev.RecordPatternFills();
  DrawMapToCanvas(ws_, res_, dev, viewScale_, 0, ScrollX(), ScrollY());
  // A marker or rubber band in progress stays on the picture, so its next move removes it.
  input_.RedrawInProgress(dev);
  ReportLeftOutNames();
  stale_ = false;
  exposed_ = QRegion();
  patterned_ = QRegion();
  NotePatterns(dev, QRegion(buffer_.rect()));
}

void TDrawWindow::ReportLeftOutNames() {
  const int leftOut = LeftOutAreaNames(ws_, res_, 0);
  if (leftOut == leftOutShown_) return;
  leftOutShown_ = leftOut;
  if (leftOut > 0) host_.ShowStatus(platform::Utf8ToSjis(LeftOutNamesNote(leftOut)));
}

void TDrawWindow::ShowForCommand() {
  input_.Cancel();
  UpdateCursor();
  setWindowTitle(QStringLiteral("地図"));
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  }
  setFocus();
  InvalidateMap();
}

void TDrawWindow::ClearMap() {
  ClearMapState(ws_);
  ShowForCommand();
}

void TDrawWindow::ResetForNewMap() {
  ResetMapStateForNewMap(ws_);
  ShowForCommand();
}

void TDrawWindow::RedrawMap() {
  if (RedrawAllowed(ws_, host_, refreshValues_)) InvalidateMap();
}

bool TDrawWindow::UndoDecoration() {
  input_.Cancel();
  return input_.UndoLast();
}

void TDrawWindow::SetFitToWindow(bool fit) {
  if (fit == fit_) return;
  input_.Cancel();
  fit_ = fit;
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  InvalidateMap();
}

void TDrawWindow::UpdateCursor() { viewport()->setCursor(CursorOf(CursorFor(ws_.DecorationMode))); }

void TDrawWindow::InvalidateMap() {
  presentOnly_ = false;
  stale_ = true;
  viewport()->update();
}

void TDrawWindow::PresentBackBuffer(const QRect& part) {
  presentOnly_ = true;
  if (part.isNull()) {
    viewport()->update();
  } else {
    viewport()->update(part);
  }
}

// ---------------------------------------------------------------- decoration input

void TDrawWindow::SetStripPlace(std::function<QRect()> toolBar, int charWidth) {
  toolBar_ = std::move(toolBar);
  charWidth_ = std::max(1, charWidth);
}

bool TDrawWindow::IsActiveChild() const {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!sub || !sub->mdiArea()) return true;
  return sub->mdiArea()->activeSubWindow() == sub;
}

void TDrawWindow::DrawOnPicture(const std::function<PictureBox(platform::Device&)>& draw) {
  // The buffer must be the picture on the screen before anything is inverted on it.
  if (buffer_.size() != viewport()->size()) RePaint();
  if (!stale_ && !exposed_.isEmpty()) RePaintExposed();
  if (buffer_.isNull()) {
    platform::NullDevice nothing;  // no picture yet: the input goes on, the next paint shows it
    draw(nothing);
    return;
  }
  PictureBox box;
  {
    QPainter painter(&buffer_);
    platform::PainterDevice dev(painter);
    dev.RecordPatternFills();
    box = draw(dev);
    NotePatterns(dev, QRegion(buffer_.rect()));
  }
  if (box.right > box.left && box.bottom > box.top) {
    QRect part = QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)).intersected(buffer_.rect());
    if (!part.isEmpty()) PresentBackBuffer(part);
  }
}

void TDrawWindow::MovePointerBy(std::int32_t dx, std::int32_t dy) {
  // Where the platform refuses to move the pointer, the input has already set the shape's
  // size from the last one, so a release in place still gives that size.
  QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
}

bool TDrawWindow::AskText(std::int32_t x, std::int32_t y, std::string* sjis) {
  QRect toolBar = toolBar_ ? toolBar_() : QRect(viewport()->mapToGlobal(QPoint(0, 0)), QSize(viewport()->width(), 30));
  const QPoint click = viewport()->mapToGlobal(QPoint(x, y));
  QRect screen(click - QPoint(4096, 4096), QSize(8192, 8192));
  if (QScreen* s = viewport()->screen()) screen = s->availableGeometry();
  return strip_->Ask(LayOutStripAt(click, screen, toolBar, charWidth_, strip_->height()), sjis);
}

void TDrawWindow::ShowPosition(const std::string& sjis) {
  if (showPosition_ && IsActiveChild()) showPosition_(platform::ToUnicode(sjis));
}

namespace {

bool ButtonOf(Qt::MouseButton qt, InputButton* button) {
  switch (qt) {
    case Qt::LeftButton: *button = InputButton::Left; return true;
    case Qt::RightButton: *button = InputButton::Right; return true;
    case Qt::MiddleButton: *button = InputButton::Middle; return true;
    default: return false;
  }
}

}  // namespace

void TDrawWindow::mousePressEvent(QMouseEvent* event) {
  InputButton button;
  const QPoint p = event->position().toPoint();
  if (ButtonOf(event->button(), &button)) input_.ButtonDown(button, p.x(), p.y());
}

void TDrawWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a left double click would place a second decoration on the first;
  // the right button removes one more with each press.
  if (event->button() == Qt::LeftButton) return;
  mousePressEvent(event);
}

void TDrawWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  input_.Move(p.x(), p.y());
}

void TDrawWindow::mouseReleaseEvent(QMouseEvent* event) {
  InputButton button;
  const QPoint p = event->position().toPoint();
  if (ButtonOf(event->button(), &button)) input_.ButtonUp(button, p.x(), p.y());
}

void TDrawWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool modifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
  if (input_.InProgress() && !modifier) {
    input_.Cancel();  // a key during a press gives the press up
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Undo)) {
    input_.UndoLast();
    event->accept();
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void TDrawWindow::focusOutEvent(QFocusEvent* event) {
  input_.Cancel();
  QAbstractScrollArea::focusOutEvent(event);
}

}  // namespace map
