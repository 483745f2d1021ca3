/*
 * Offers two starting places as buttons that close the dialog with their own result code, which
 * Ask turns into a PasteStart.
 */
#include "data/gui/data_paste_dialog.h"

#include <QScreen>

#include "ui_data_paste_dialog.h"

namespace data {

TDataPasteDialog::TDataPasteDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TDataPasteDialog>()) {
  ui_->setupUi(this);
  connect(ui_->TopArea, &QPushButton::clicked, this, [this] { done(TopAreaResult); });
  connect(ui_->FocusArea, &QPushButton::clicked, this, [this] { done(FocusAreaResult); });
}

TDataPasteDialog::~TDataPasteDialog() = default;

void TDataPasteDialog::showEvent(QShowEvent* event) {
  ui_->TopArea->setFocus();
  QDialog::showEvent(event);
}

PasteStart TDataPasteDialog::Ask() {
  // The size must be settled before half of it is taken off the screen's centre.
  adjustSize();
  if (QScreen* screen = this->screen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  switch (exec()) {
    case TopAreaResult:
      return PasteStart::TopArea;
    case FocusAreaResult:
      return PasteStart::FocusArea;
    // Escape or closing the window gives QDialog::Rejected, 0, and lands here.
    default:
      return PasteStart::Cancel;
  }
}

}  // namespace data
