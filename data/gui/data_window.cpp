/*
 * Shows the data table as painted text with two edit fields lying on it, and gives grid_ the
 * widgets it works through. Mouse, wheel, keys, resizing and the scroll bar become calls on grid_,
 * which holds the scroll position and the current row. It answers through the GridSurface methods,
 * where UpdateLayout moves the fields and the bar to that state. Field texts cross this border as
 * Shift-JIS and are Unicode inside Qt. Init must create the widgets before it hands itself to
 * grid_, because those methods use them without a test.
 */
#include "data/gui/data_window.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "data/grid_paint.h"
#include "data/gui/byte_limit.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"

namespace data {
namespace {

QFont GridFace(const core::Workspace& ws, int pixelHeight) {
  QString face = ws.GridFont.FaceName.empty() ? QStringLiteral("ＭＳ 明朝") : platform::ToUnicode(ws.GridFont.FaceName);
  QFont font(face);
  // Qt accepts only a pixel size above 0, hence the fallback to 12.
  font.setPixelSize(pixelHeight > 0 ? pixelHeight : 12);
  platform::SetRenderingForSize(font);
  return font;
}

// Red is the high byte: 0xFF8000 gives 255, 128, 0.
QColor Rgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

TDataWindow::TDataWindow(core::Workspace& ws, const GridMetrics& metrics, QWidget* parent)
    : QWidget(parent), ws_(ws), grid_(ws, metrics) {
  Init();
}

void TDataWindow::Init() {
  setWindowTitle(QStringLiteral("データ"));
  setCursor(Qt::IBeamCursor);
  setFocusPolicy(Qt::ClickFocus);
  // Qt no longer clears the background before painting, so paintEvent has to fill the whole
  // exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const GridMetrics& m = grid_.Metrics();
  setFont(GridFace(ws_, m.FontHeight));
  QPalette p = palette();
  p.setColor(QPalette::Window, Rgb(ws_.WindowColour));
  p.setColor(QPalette::WindowText, Rgb(ws_.WindowTextColour));
  setPalette(p);

  QFont fieldFont = GridFace(ws_, 12);
  Edit0 = new QLineEdit(this);
  Edit0->setObjectName(QStringLiteral("Edit0"));
  Edit0->setFont(fieldFont);
  LimitBytes(Edit0, core::DataTitleBytes);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setFont(fieldFont);
  // Without frame and margins the value's text can sit where the painted value stands; the field
  // is only FontHeight high and has no room for a border.
  Edit1->setFrame(false);
  Edit1->setTextMargins(0, 0, 0, 0);
  Edit1->setContentsMargins(0, 0, 0, 0);
  LimitBytes(Edit1, 10);
  for (QLineEdit* e : {Edit0, Edit1}) {
    e->installEventFilter(this);
    e->setCursor(Qt::IBeamCursor);
  }

  // Enter in either field "clicks" this invisible default button.
  DummyButton = new QPushButton(this);
  DummyButton->setObjectName(QStringLiteral("DummyButton"));
  DummyButton->setGeometry(0, -40, 10, 10);
  DummyButton->setFocusPolicy(Qt::NoFocus);
  DummyButton->hide();
  connect(DummyButton, &QPushButton::clicked, this, &TDataWindow::DummyButtonClick);

  VertScrollBar = new QScrollBar(Qt::Vertical, this);
  VertScrollBar->setRange(0, 1000);
  VertScrollBar->setSingleStep(m.RowHeight);
  VertScrollBar->setFocusPolicy(Qt::NoFocus);
  connect(VertScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
    // Passes on only a real move; a bar that already agrees with the grid must not make it store
    // the fields and scroll again.
    if (value != grid_.Position()) grid_.ScrollTo(value);
  });

  grid_.SetSurface(this);
  UpdateLayout();
}

// Uses the bar's size hint, not its geometry, because resizeEvent needs the width before
// UpdateLayout has placed the bar.
int TDataWindow::ClientWidth() const { return width() - VertScrollBar->sizeHint().width(); }

std::string TDataWindow::TitleFieldText() const { return platform::ToSjis(Edit0->text()); }
void TDataWindow::SetTitleFieldText(const std::string& text) {
  Edit0->setText(platform::ToUnicode(text));
  Edit0->setCursorPosition(0);  // a long title shows its beginning, not its end
}
std::string TDataWindow::ValueFieldText() const { return platform::ToSjis(Edit1->text()); }
void TDataWindow::SetValueFieldText(const std::string& text) { Edit1->setText(platform::ToUnicode(text)); }

FieldFocus TDataWindow::FocusedField() const {
  if (Edit0->hasFocus()) return FieldFocus::Title;
  if (Edit1->hasFocus()) return FieldFocus::Value;
  return FieldFocus::None;
}

void TDataWindow::FocusTitleField() { Edit0->setFocus(Qt::OtherFocusReason); }

void TDataWindow::FocusValueField(int caretX) {
  Edit1->setFocus(Qt::MouseFocusReason);
  // 0 is still a click, at the left edge of the field; only a negative value means there was none.
  if (caretX >= 0) {
    Edit1->setCursorPosition(Edit1->cursorPositionAt(QPoint(caretX, 0)));
  } else {
    Edit1->selectAll();  // arriving by a key: typing replaces the value
  }
}

void TDataWindow::UpdateLayout() {
  const GridMetrics& m = grid_.Metrics();
  int barWidth = VertScrollBar->sizeHint().width();
  VertScrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
  {
    // A new range can clamp the bar's value and raise valueChanged, which would send ScrollTo back
    // into the grid in the middle of a layout.
    QSignalBlocker block(VertScrollBar);
    // The range reaches at least to the current position, otherwise setValue would clamp it and
    // the bar would disagree with the rows.
    VertScrollBar->setRange(0, std::max(grid_.MaxPosition(), grid_.Position()));
    // The client height is 0 until the first resize; the step stays at least 1.
    VertScrollBar->setPageStep(std::max(1, grid_.ClientHeight()));
    VertScrollBar->setSingleStep(m.RowHeight);
    VertScrollBar->setValue(grid_.Position());
  }
  // In a narrow window the width turns negative: with CharWidth 6 and a client width of 60 it is
  // 60 - 65 - 2 = -7, which becomes 0.
  Edit0->setGeometry(grid_.TitleFieldLeft(), grid_.TitleFieldScreenTop(), std::max(0, grid_.TitleFieldWidth()),
                     m.RowHeight);
  // Ten half-width characters of the field's font may be wider than ten character cells
  // when the face is proportional; the field grows to show a full value, up to the bar.
  const int fullValue = Edit1->fontMetrics().horizontalAdvance(QString(10, QChar('0'))) + 2;
  const int room = width() - barWidth - grid_.ValueColumn();
  // With ten cells of 60 pixels and a full value of 72, a room of 66 gives 66, while a room of 40
  // still gives 60: the field never gets narrower than its cells.
  const int valueWidth = std::max(grid_.ValueFieldWidth(), std::min(fullValue, room));
  Edit1->setGeometry(grid_.ValueColumn(), grid_.ValueFieldScreenTop(), valueWidth, m.FontHeight);
  update();
}

// The caption arrives as UTF-8, unlike the field texts, so it does not go through ToUnicode.
void TDataWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TDataWindow::Activate() {
  // Looks for the nearest MDI child around this widget. Without one, only the signal tells the
  // outside.
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
      if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
      break;
    }
  }
  emit activationRequested();
}

// A null label is allowed: the row text then goes out through the signal alone.
void TDataWindow::SetRowLabel(QLabel* label) {
  rowLabel_ = label;
  if (rowLabel_) rowLabel_->setFont(font());
}

void TDataWindow::ShowRowIndicator(const std::string& text) {
  QString shown = platform::ToUnicode(text);
  if (rowLabel_) rowLabel_->setText(shown);
  emit rowIndicatorChanged(shown);
}

void TDataWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QRect area = event->rect();
  painter.fillRect(area, palette().color(QPalette::Window));
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBackground(palette().color(QPalette::Window));
  painter.setBackgroundMode(Qt::OpaqueMode);
  const GridMetrics& m = grid_.Metrics();
  // QRect::bottom() is the last row inside the rectangle, while PaintGrid's band excludes its end:
  // a strip from 0 that is 18 high has bottom() 17 and needs 18.
  for (const GridPaintItem& item : PaintGrid(ws_, m, grid_.Position(), area.top(), area.bottom() + 1)) {
    if (item.kind == GridPaintItem::Line) {
      painter.drawLine(item.x, item.y, item.x2, item.y2);
    } else {
      QString text = platform::ToUnicode(item.text);
      // With TextDontClip the rectangle fixes only the top-left corner; longer or taller text is
      // still drawn whole.
      painter.drawText(QRect(item.x, item.y, ClientWidth(), m.FontHeight + m.FontHeight / 2),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    }
  }
}

void TDataWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  grid_.Resize(ClientWidth(), height());
}

// Only clicks on the painted part arrive here; the fields and the bar take their own.
void TDataWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint at = event->position().toPoint();
  grid_.MouseDown(at.x(), at.y());
}

void TDataWindow::wheelEvent(QWheelEvent* event) {
  // Qt reports 120 for one wheel notch. A notch away from the user at RowHeight 18 lowers the
  // position by 3 * 18 = 54.
  int steps = event->angleDelta().y() / 120;
  if (steps != 0) grid_.ScrollTo(grid_.Position() - steps * 3 * grid_.Metrics().RowHeight);
  event->accept();
}

void TDataWindow::DummyButtonClick() { grid_.NextRow(); }

// Returns whether the key was used, so that callers can pass the others on.
bool TDataWindow::KeyDown(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      grid_.NextRow();
      return true;
    case Qt::Key_Up:
      grid_.PrevRow();
      return true;
    default:
      return false;
  }
}

// Serves the window while it has the focus itself; keys typed in a field go through eventFilter
// first.
void TDataWindow::keyPressEvent(QKeyEvent* event) {
  if (!KeyDown(event->key())) QWidget::keyPressEvent(event);
}

bool TDataWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Edit0 || watched == Edit1) && event->type() == QEvent::ShortcutOverride) {
    // Copy and paste in the data window are those of the table (the data menu's items), not
    // of the field's text: the field lets the shortcut through.
    auto* key = static_cast<QKeyEvent*>(event);
    // True withholds the event without accepting it. An accepted ShortcutOverride would come back
    // to the field as an ordinary key press, and the menu shortcut would not fire.
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) return true;
  }
  if ((watched == Edit0 || watched == Edit1) && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == Edit1 && key == Qt::Key_F2) {
      Edit1->deselect();  // edit the value in place, the caret after it
      Edit1->end(false);
      return true;
    }
    // Enter reaches NextRow through the dummy button, the arrows directly; either way the key
    // is consumed here so that the window does not see it a second time.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // click() works on a hidden button as long as it is enabled, and reaches DummyButtonClick
      // through the clicked signal.
      DummyButton->click();
      return true;
    }
    if (key == Qt::Key_Down || key == Qt::Key_Up) return KeyDown(key);
  }
  // All other keys go on to the field for normal editing.
  return QWidget::eventFilter(watched, event);
}

}  // namespace data
