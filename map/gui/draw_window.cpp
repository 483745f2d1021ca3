#include "map/gui/draw_window.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>

#include "map/gui/map_cursors.h"
#include "map/render_pipeline.h"

namespace map {
namespace {

QColor ToColor(platform::Rgb c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

TDrawWindow::TDrawWindow(core::Workspace& ws, platform::Host& host, QWidget* parent)
    : QAbstractScrollArea(parent), ws_(ws), host_(host) {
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

  ws_.DecorationMode = 0;
  ws_.BackgroundLoaded = false;
  UpdateCursor();
}

int TDrawWindow::ScrollX() const { return horizontalScrollBar()->value(); }
int TDrawWindow::ScrollY() const { return verticalScrollBar()->value(); }

void TDrawWindow::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  horizontalScrollBar()->setPageStep(std::max(16, viewport()->width()));
  verticalScrollBar()->setPageStep(std::max(16, viewport()->height()));
}

void TDrawWindow::scrollContentsBy(int, int) { InvalidateMap(); }

void TDrawWindow::paintEvent(QPaintEvent*) {
  if (layoutPending_ && layoutPending_()) return;
  bool present = presentOnly_ && buffer_.size() == viewport()->size();
  presentOnly_ = false;
  if (!present) RePaint();
  QPainter painter(viewport());
  painter.drawImage(0, 0, buffer_);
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
  QPainter painter(&buffer_);
  platform::PainterDevice dev(painter);
  DrawMapToCanvas(ws_, res_, dev, 1.0, 0, ScrollX(), ScrollY());
}

void TDrawWindow::ShowForCommand() {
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

void TDrawWindow::UpdateCursor() { viewport()->setCursor(CursorOf(CursorFor(ws_.DecorationMode))); }

void TDrawWindow::InvalidateMap() {
  presentOnly_ = false;
  viewport()->update();
}

void TDrawWindow::PresentBackBuffer() {
  presentOnly_ = true;
  viewport()->update();
}

}  // namespace map
