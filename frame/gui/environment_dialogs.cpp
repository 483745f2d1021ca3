/*
 * Moves settings between the workspace and the environment forms: Fill shows the current values,
 * and Apply reads the widgets back and passes them to the functions of environment_settings. The
 * folder dialog has no Apply; its caller takes the text from Folder(). Its list entries carry
 * their full path in Qt::UserRole, so a click only copies that path to the edit field, while
 * activating an entry also moves the list there. The base map dialog only displays.
 */
#include "frame/gui/environment_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStorageInfo>

#include "frame/environment_settings.h"
#include "frame/gui/dialog_parts.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "ui_about_base_map_dialog.h"
#include "ui_data_ext_dialog.h"
#include "ui_dir_select_dialog.h"
#include "ui_ini_emb_dialog.h"
#include "ui_item_len_dialog.h"

namespace frame {

namespace {
// The second role beside the path in Qt::UserRole, set on the ".." entry alone.
constexpr int kParentRole = Qt::UserRole + 1;
}

TDirSelectDialog::TDirSelectDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDirSelectDialog>()) {
  // setupUi creates the widgets, so it must run before the pointers are taken and before
  // ConnectButtons searches for the buttons by name.
  ui_->setupUi(this);
  DirectoryName = ui_->DirectoryName;
  DirectoryListBox = ui_->DirectoryListBox;
  DriveComboBox = ui_->DriveComboBox;
  ConnectButtons(this);
  connect(DirectoryListBox, &QListWidget::itemClicked, this, &TDirSelectDialog::FolderChosen);
  connect(DirectoryListBox, &QListWidget::itemActivated, this, &TDirSelectDialog::FolderOpened);
  // activated fires only for a choice by the user, so the setCurrentIndex in ShowFolder does not
  // call back into it.
  connect(DriveComboBox, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    ShowFolder(DriveComboBox->itemData(index).toString());
  });
  FillDrives();
}

TDirSelectDialog::~TDirSelectDialog() = default;

void TDirSelectDialog::FillDrives() {
  DriveComboBox->clear();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    // The root path is stored as data as well as text; ShowFolder finds the entry again by that
    // data.
    DriveComboBox->addItem(volume.rootPath(), volume.rootPath());
  }
}

void TDirSelectDialog::ShowFolder(const QString& folder) {
  QDir dir(folder);
  // A folder that does not exist leaves the list, the drive box and listed_ as they were.
  if (!dir.exists()) return;
  listed_ = QDir::cleanPath(dir.absolutePath());
  DirectoryListBox->clear();
  if (!dir.isRoot()) {
    auto* up = new QListWidgetItem(QStringLiteral(".."), DirectoryListBox);
    // cleanPath resolves the step up: "/a/b/.." is stored as "/a". The root gets no such entry.
    up->setData(Qt::UserRole, QDir::cleanPath(listed_ + "/.."));
    up->setData(kParentRole, true);
  }
  const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(name, DirectoryListBox);
    // Below the root the joined path starts with "//", which cleanPath reduces to one slash.
    item->setData(Qt::UserRole, QDir::cleanPath(listed_ + "/" + name));
  }
  // The drive box shows the file system the folder is on.
  QString root = QStorageInfo(listed_).rootPath();
  int index = DriveComboBox->findData(root);
  // A file system missing from the box, such as one mounted after the dialog was built, leaves the
  // selection alone.
  if (index >= 0) DriveComboBox->setCurrentIndex(index);
}

void TDirSelectDialog::FolderChosen(QListWidgetItem* item) {
  if (item) DirectoryName->setText(item->data(Qt::UserRole).toString());
}

void TDirSelectDialog::FolderOpened(QListWidgetItem* item) {
  if (!item) return;
  // The path is copied out first because ShowFolder clears the list and so deletes item.
  QString folder = item->data(Qt::UserRole).toString();
  DirectoryName->setText(folder);
  ShowFolder(folder);
}

void TDirSelectDialog::Fill(const core::Workspace& ws) {
  std::string folder = FolderWithoutSeparator(ws.DataDir);
  // When DataDir no longer exists the edit field keeps its text, and the list goes to ProgramDir
  // only if it has shown nothing yet.
  if (FileSystemFolders().Exists(folder)) {
    QString shown = QString::fromStdString(folder);
    DirectoryName->setText(shown);
    ShowFolder(shown);
  } else if (listed_.isEmpty()) {
    ShowFolder(QString::fromStdString(ws.ProgramDir));
  }
  DirectoryName->setFocus();
}

// Returns UTF-8, just as typed; ApplyDataDir strips trailing slashes and tests whether Shift-JIS
// can hold it.
std::string TDirSelectDialog::Folder() const { return DirectoryName->text().toStdString(); }

TDataExtDialog::TDataExtDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDataExtDialog>()) {
  ui_->setupUi(this);
  CurExt = ui_->CurExt;
  NewExt = ui_->NewExt;
  ConnectButtons(this);
}

TDataExtDialog::~TDataExtDialog() = default;

void TDataExtDialog::Fill(const core::Workspace& ws) {
  CurExt->setText(Text(ws.DataExt));
  NewExt->setText(Text(ws.DataExt));
  NewExt->setFocus();
}

// False means the extension was refused and the workspace is unchanged.
bool TDataExtDialog::Apply(core::Workspace& ws, platform::Host& host) const {
  return ApplyDataExt(ws, host, Sjis(NewExt->text()));
}

TItemLenDialog::TItemLenDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TItemLenDialog>()) {
  ui_->setupUi(this);
  ILen = ui_->ILen;
  ConnectButtons(this);
}

TItemLenDialog::~TItemLenDialog() = default;

void TItemLenDialog::Fill(const core::Workspace& ws) {
  // Shows the length in force; a newly accepted one goes to NextItemLength.
  ILen->setText(QString::number(ws.ItemLength));
  ILen->setFocus();
}

bool TItemLenDialog::Apply(core::Workspace& ws, platform::Host& host) const {
  return ApplyItemLength(ws, host, Sjis(ILen->text()));
}

TAboutBaseMapDialog::TAboutBaseMapDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAboutBaseMapDialog>()) {
  ui_->setupUi(this);
  BaseName = ui_->BaseName;
  ConnectButtons(this);
}

TAboutBaseMapDialog::~TAboutBaseMapDialog() = default;

void TAboutBaseMapDialog::Fill(const core::Workspace& ws) {
  BaseName->setText(QString::fromStdString(ws.BaseMap));
  ui_->OKBtn->setFocus();
}

TIniEmbDialog::TIniEmbDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TIniEmbDialog>()) {
  ui_->setupUi(this);
  // Found by object name, "CheckBox1" to "CheckBox15". Fill and Apply use all fifteen without a
  // null test, so the form must keep these names; index 0 stays null.
  for (int k = 1; k <= 15; ++k) CheckBox[k] = findChild<QCheckBox*>(QString("CheckBox%1").arg(k));
  ConnectButtons(this);
}

TIniEmbDialog::~TIniEmbDialog() = default;

void TIniEmbDialog::Fill(const core::Workspace& ws) {
  std::array<bool, 16> checks = SaveMaskChecks(ws.SaveMask);
  for (int k = 1; k <= 15; ++k) CheckBox[k]->setChecked(checks[k]);
  ui_->OKBtn->setFocus();
}

void TIniEmbDialog::Apply(core::Workspace& ws) const {
  // Index 0 stays false; ApplySaveMask sets bit 0 by itself.
  std::array<bool, 16> checks{};
  for (int k = 1; k <= 15; ++k) checks[k] = CheckBox[k]->isChecked();
  ApplySaveMask(ws, checks);
}

}  // namespace frame
