/*
 * Wires the OK and Cancel buttons, found by object name, and sets rows of radio buttons, including
 * to no selection.
 */
#include "frame/gui/dialog_parts.h"

#include <QPushButton>

namespace frame {

void ConnectButtons(QDialog* dialog) {
  if (auto* ok = dialog->findChild<QPushButton*>("OKBtn")) QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  if (auto* cancel = dialog->findChild<QPushButton*>("CancelBtn")) {
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  }
}

void SelectOnly(const QList<QRadioButton*>& buttons, QRadioButton* chosen) {
  // Qt will not uncheck the selected button of an exclusive group, so exclusivity is lifted while
  // the row is set.
  for (QRadioButton* b : buttons) b->setAutoExclusive(false);
  for (QRadioButton* b : buttons) b->setChecked(b == chosen);
  for (QRadioButton* b : buttons) b->setAutoExclusive(true);
}

}  // namespace frame
