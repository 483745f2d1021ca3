/*
 * Asks modally for a search text. The offered text goes in already selected, so typing replaces
 * it, and Cancel yields no value, which differs from OK on an empty field.
 */
#include "data/gui/area_find_dialog.h"

#include "data/gui/byte_limit.h"
#include "platform/qt_text.h"
#include "platform/window_place.h"
#include "ui_area_find_dialog.h"

namespace data {

TAreaFindDialog::TAreaFindDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TAreaFindDialog>()) {
  ui_->setupUi(this);
  // Ten full-width characters take 20 bytes; an eleventh would need 22 and is cut.
  LimitBytes(ui_->SearchName, 21);
}

TAreaFindDialog::~TAreaFindDialog() = default;

void TAreaFindDialog::FirstForcus() { ui_->SearchName->setFocus(); }

void TAreaFindDialog::showEvent(QShowEvent* event) {
  FirstForcus();
  QDialog::showEvent(event);
}

std::optional<std::string> TAreaFindDialog::Ask(const std::string& offered, QPoint at) {
  ui_->SearchName->setText(platform::ToUnicode(offered));
  ui_->SearchName->selectAll();
  platform::PlaceWindowFrameAt(*this, at);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return platform::ToSjis(ui_->SearchName->text());
}

}  // namespace data
