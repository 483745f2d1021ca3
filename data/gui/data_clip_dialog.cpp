/*
 * Asks modally for the layout of a copied table. The boxes are reset on showing, that is inside
 * exec(), so ticks set before Ask are overwritten and the returned layout holds only this run's
 * choices.
 */
#include "data/gui/data_clip_dialog.h"

#include "platform/window_place.h"
#include "ui_data_clip_dialog.h"

namespace data {

TDataClipDialog::TDataClipDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDataClipDialog>()) {
  ui_->setupUi(this);
}

TDataClipDialog::~TDataClipDialog() = default;

void TDataClipDialog::showEvent(QShowEvent* event) {
  ui_->TitleON->setChecked(true);
  ui_->AreaON->setChecked(false);
  ui_->TitleON->setFocus();
  QDialog::showEvent(event);
}

std::optional<CopyLayout> TDataClipDialog::Ask(QPoint at) {
  platform::PlaceWindowFrameAt(*this, at);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return CopyLayout{ui_->TitleON->isChecked(), ui_->AreaON->isChecked()};
}

}  // namespace data
