/*
 * Lets the user pick one of the *.idt files of a folder and shows the picked name with that map's
 * comment line. Prepare sets the folder and the name field, FillList lists the folder, and a
 * change of the current item goes through FileChosen, which writes both fields. Run returns what
 * the name field holds, so that field, not the list selection, carries the result.
 */
#include "data/gui/idt_select_dialog.h"

#include <QDir>
#include <QFileInfo>

#include "core/idt_file.h"
#include "platform/qt_text.h"
#include "platform/window_place.h"
#include "ui_idt_select_dialog.h"

namespace data {

TIdtSelectDialog::TIdtSelectDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TIdtSelectDialog>()) {
  ui_->setupUi(this);
  connect(ui_->FileList, &QListWidget::currentItemChanged, this, [this] { FileChosen(); });
  connect(ui_->FileList, &QListWidget::itemActivated, this, [this] {
    // The preset item is made current with signals blocked, so activating it raises no
    // currentItemChanged; this call still takes over its name before the dialog closes.
    FileChosen();
    accept();
  });
}

TIdtSelectDialog::~TIdtSelectDialog() = default;

void TIdtSelectDialog::Prepare(const QString& caption, const std::string& programDir, const std::string& baseMap,
                               QPoint at) {
  setWindowTitle(caption);
  // Set before FillList, which reads the name field to find the item to select.
  ui_->IdtName->setText(QString::fromStdString(baseMap));
  ui_->IdtComment->clear();
  std::string folder = programDir;
  // Drops one trailing separator, "/maps/" to "/maps", but leaves up to three characters alone so
  // that a root such as "C:\" stays whole.
  if (folder.size() > 3 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  folder_ = QString::fromStdString(folder);
  FillList();
  platform::PlaceWindowFrameAt(*this, at);
}

std::optional<std::string> TIdtSelectDialog::Run(const QString& caption, const std::string& programDir,
                                                  const std::string& baseMap, QPoint at) {
  Prepare(caption, programDir, baseMap, at);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return ui_->IdtName->text().toStdString();
}

void TIdtSelectDialog::showEvent(QShowEvent* event) {
  // Listed again at each show, so files added since Prepare appear, and before the list takes the
  // focus.
  FillList();
  ui_->FileList->setFocus();
  QDialog::showEvent(event);
}

void TIdtSelectDialog::FillList() {
  // Refilling must not count as the user choosing a file.
  QSignalBlocker block(ui_->FileList);
  ui_->FileList->clear();
  ui_->FileList->addItems(QDir(folder_).entryList({QStringLiteral("*.idt")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
  // The preset map stands selected, so that focusing the list does not replace it with
  // whichever file happens to come first.
  const QString preset = ui_->IdtName->text();
  QList<QListWidgetItem*> found = ui_->FileList->findItems(preset, Qt::MatchExactly);
  // Second try without regard to case: a preset "JAPAN.IDT" finds "japan.idt", while the name
  // field keeps its own spelling.
  if (found.isEmpty()) found = ui_->FileList->findItems(preset, Qt::MatchFixedString);
  if (!found.isEmpty()) ui_->FileList->setCurrentItem(found.front());
}

void TIdtSelectDialog::FileChosen() {
  QListWidgetItem* item = ui_->FileList->currentItem();
  if (!item) return;
  QString path = QDir(folder_).absoluteFilePath(item->text());
  // A file gone since the listing leaves both fields as they were.
  if (!QFileInfo(path).isFile()) return;
  ui_->IdtName->setText(item->text());
  ui_->IdtComment->setText(platform::ToUnicode(core::ReadMapComment(path.toStdString())));
}

void TIdtSelectDialog::SelectFile(const QString& name) {
  const QList<QListWidgetItem*> found = ui_->FileList->findItems(name, Qt::MatchExactly);
  if (!found.isEmpty()) ui_->FileList->setCurrentItem(found.front());
}

}  // namespace data
