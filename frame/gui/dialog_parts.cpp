#include "frame/gui/dialog_parts.h"

#include <QBoxLayout>
#include <QPushButton>

namespace frame {

QDialogButtonBox* AddDialogButtons(QDialog* dialog, QBoxLayout* layout, bool withCancel) {
  auto* box = new QDialogButtonBox(dialog);
  QPushButton* ok = box->addButton(U("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  if (withCancel) {
    QPushButton* cancel = box->addButton(U("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelBtn");
  }
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(box);
  return box;
}

}  // namespace frame
