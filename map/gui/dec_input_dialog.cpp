/*
 * Works out where the text strip and its parts go, then runs it as a modal dialog that returns one
 * line of text. LayOutStrip gives the sizes from the tool bar, and LayOutStripAt keeps them but
 * moves the strip to the click. Ask applies such a layout to the widgets before it opens the
 * dialog.
 */
#include "map/gui/dec_input_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "core/limits.h"
#include "data/gui/byte_limit.h"
#include "platform/qt_text.h"
#include "ui_dec_input_dialog.h"

namespace map {

// For a tool bar 800 wide and a character width of 8, the strip is 320 wide, the field 280 and the
// button starts at 286. If the bar is only 200 wide, the strip shrinks to 194 and the field to
// 164, and the 24-pixel button at 170 ends exactly at the strip's edge.
StripLayout LayOutStrip(const QRect& toolBar, int charWidth, int stripHeight) {
  int width = 40 * charWidth;
  int edit = width - 24 - 2 * charWidth;
  if (toolBar.width() - 6 < width) {
    width = toolBar.width() - 6;
    edit = width - 30;
  }
  // Room for the button and its 6-pixel gap remains even when the bar is too narrow for a field.
  width = std::max(width, 30);
  edit = std::max(edit, 0);
  StripLayout layout;
  layout.strip = QRect(toolBar.left() + toolBar.width() - width - 2, toolBar.top() + (toolBar.height() - stripHeight) / 2,
                       width, stripHeight);
  layout.editWidth = edit;
  layout.okLeft = edit + 6;
  return layout;
}

StripLayout LayOutStripAt(const QPoint& click, const QRect& screen, const QRect& toolBar, int charWidth,
                          int stripHeight) {
  constexpr int kBelowMarker = 28;  // the text marker reaches 26 pixels below the click
  StripLayout layout = LayOutStrip(toolBar, charWidth, stripHeight);
  QRect strip(QPoint(click.x(), click.y() + kBelowMarker), layout.strip.size());
  // For a strip 30 high, a click at y = 1000 and a screen ending at 1023, the strip would reach
  // 1057, so its top moves to 966.
  if (strip.bottom() > screen.bottom()) strip.moveTop(click.y() - 4 - strip.height());
  if (strip.right() > screen.right()) strip.moveRight(screen.right());
  // The left and top limits come last, so a strip larger than the screen still shows its
  // beginning.
  strip.moveLeft(std::max(strip.left(), screen.left()));
  strip.moveTop(std::max(strip.top(), screen.top()));
  layout.strip = strip;
  return layout;
}

TDecInputDialog::TDecInputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui_(std::make_unique<Ui::TDecInputDialog>()) {
  ui_->setupUi(this);
  QIcon ok = style()->standardIcon(QStyle::SP_DialogOkButton);
  // A style may have no such icon; the text keeps the button from being blank.
  if (ok.isNull()) {
    ui_->OKBtn->setText(QStringLiteral("OK"));
  } else {
    ui_->OKBtn->setIcon(ok);
  }
  // Typing is cut back at the limit of a stored text; the input method's composition is not
  // part of the text until it is committed, so composing is never cut short.
  data::LimitBytes(ui_->Edit1, core::DecorationTextBytes);
}

TDecInputDialog::~TDecInputDialog() = default;

QLineEdit* TDecInputDialog::Edit() const { return ui_->Edit1; }
QPushButton* TDecInputDialog::OkButton() const { return ui_->OKBtn; }

bool TDecInputDialog::Ask(const StripLayout& layout, std::string* sjis) {
  const int h = layout.strip.height();
  // The window has no frame, so the strip's screen rectangle can serve as its geometry unchanged.
  setGeometry(layout.strip);
  ui_->Edit1->setGeometry(0, (h - ui_->Edit1->height()) / 2, layout.editWidth, ui_->Edit1->height());
  ui_->OKBtn->setGeometry(layout.okLeft, (h - 24) / 2, 24, 24);
  // The same dialog serves call after call, so the last text has to go.
  ui_->Edit1->clear();
  ui_->Edit1->setFocus();
  // After a cancel *sjis keeps what the caller had in it.
  if (exec() != QDialog::Accepted) return false;
  *sjis = platform::ToSjis(ui_->Edit1->text());
  return true;
}

}  // namespace map
