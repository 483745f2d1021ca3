/*
 * Shows one value as a row of option buttons and reads it back when the dialog closes. SetValue
 * must come before the dialog runs; it keeps the number and selects the matching button. Closing
 * takes the number from the checked button, so a value without a button survives unchanged if
 * nothing is picked.
 */
#include "frame/gui/option_dialogs.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "frame/gui/dialog_parts.h"
#include "ui_border_style_dialog.h"
#include "ui_fill_color_dialog.h"

namespace frame {

TBorderStyleDialog::TBorderStyleDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TBorderStyleDialog>()) {
  ui_->setupUi(this);
  // Slot 0 stays null so that the index equals the number in the button's name.
  RadioButton = {nullptr, ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3, ui_->RadioButton4, ui_->RadioButton5};
  ConnectButtons(this);
}

TBorderStyleDialog::~TBorderStyleDialog() = default;

void TBorderStyleDialog::SetValue(int style) {
  value_ = style;
  // Style k sits at k + 1, so style 2 selects RadioButton3. A style outside 0 to 4 selects none,
  // and the empty slot 0 is left out of the list.
  SelectOnly(QList<QRadioButton*>(RadioButton.begin() + 1, RadioButton.end()), style >= 0 && style <= 4 ? RadioButton[style + 1] : nullptr);
  ui_->OKBtn->setFocus();
}

// QDialog ends through done on both accept and reject, so Value changes after Cancel too; callers
// must test the result before using it.
void TBorderStyleDialog::done(int result) {
  for (int k = 1; k <= 5; ++k) {
    if (RadioButton[k]->isChecked()) value_ = k - 1;
  }
  QDialog::done(result);
}

TFillColorDialog::TFillColorDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TFillColorDialog>()) {
  ui_->setupUi(this);
  B = {ui_->B0, ui_->B1, ui_->B2, ui_->B3, ui_->B4, ui_->B5, ui_->B6, ui_->B7, ui_->B8, ui_->B9};
  // The solid colours of the shapes' fill brushes; the last choice leaves the shape hollow.
  static const QColor kColours[] = {Qt::white,          QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0),
                                    QColor(128, 128, 128), QColor(255, 0, 255), QColor(255, 0, 0),  QColor(0, 0, 255),
                                    Qt::black,          Qt::transparent};
  for (int c = 0; c <= 9; ++c) {
    QPixmap swatch(14, 14);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.setBrush(kColours[c]);
    // With a one-pixel pen the outline reaches one pixel beyond the given size, so 13 fills the
    // 14-pixel swatch exactly.
    painter.drawRect(0, 0, 13, 13);
    // The diagonal sets the hollow choice apart from white, as both show a white inside.
    if (c == 9) painter.drawLine(0, 13, 13, 0);
    painter.end();
    B[c]->setIcon(QIcon(swatch));
  }
  ConnectButtons(this);
}

TFillColorDialog::~TFillColorDialog() = default;

void TFillColorDialog::SetValue(std::uint8_t colour) {
  value_ = colour;
  // Here the index is the colour itself, with no empty slot.
  SelectOnly(QList<QRadioButton*>(B.begin(), B.end()), colour <= 9 ? B[colour] : nullptr);
  ui_->OKBtn->setFocus();
}

// If no button is checked, value_ stays as SetValue left it, even for a colour above 9.
void TFillColorDialog::done(int result) {
  for (int c = 0; c <= 9; ++c) {
    if (B[c]->isChecked()) value_ = static_cast<std::uint8_t>(c);
  }
  QDialog::done(result);
}

}  // namespace frame
