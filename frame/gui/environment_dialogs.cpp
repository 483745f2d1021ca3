#include "frame/gui/environment_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "frame/environment_settings.h"
#include "frame/gui/dialog_parts.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace frame {

namespace {
constexpr int kParentRole = Qt::UserRole + 1;
}

TDirSelectDialog::TDirSelectDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("データディレクトリの設定"));
  auto* layout = new QVBoxLayout(this);
  DirectoryName = new QLineEdit(this);
  DirectoryName->setObjectName("DirectoryName");
  layout->addWidget(DirectoryName);
  DirectoryListBox = new QListWidget(this);
  DirectoryListBox->setObjectName("DirectoryListBox");
  DirectoryListBox->setMinimumSize(260, 180);
  layout->addWidget(DirectoryListBox);
  DriveComboBox = new QComboBox(this);
  DriveComboBox->setObjectName("DriveComboBox");
  layout->addWidget(DriveComboBox);
  AddDialogButtons(this, layout);
  connect(DirectoryListBox, &QListWidget::itemClicked, this, &TDirSelectDialog::FolderChosen);
  connect(DirectoryListBox, &QListWidget::itemActivated, this, &TDirSelectDialog::FolderOpened);
  connect(DriveComboBox, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    ShowFolder(DriveComboBox->itemData(index).toString());
  });
  FillDrives();
}

void TDirSelectDialog::FillDrives() {
  DriveComboBox->clear();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    DriveComboBox->addItem(volume.rootPath(), volume.rootPath());
  }
}

void TDirSelectDialog::ShowFolder(const QString& folder) {
  QDir dir(folder);
  if (!dir.exists()) return;
  listed_ = QDir::cleanPath(dir.absolutePath());
  DirectoryListBox->clear();
  if (!dir.isRoot()) {
    auto* up = new QListWidgetItem(QStringLiteral(".."), DirectoryListBox);
    up->setData(Qt::UserRole, QDir::cleanPath(listed_ + "/.."));
    up->setData(kParentRole, true);
  }
  const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(name, DirectoryListBox);
    item->setData(Qt::UserRole, QDir::cleanPath(listed_ + "/" + name));
  }
  // The drive box shows the file system the folder is on.
  QString root = QStorageInfo(listed_).rootPath();
  int index = DriveComboBox->findData(root);
  if (index >= 0) DriveComboBox->setCurrentIndex(index);
}

void TDirSelectDialog::FolderChosen(QListWidgetItem* item) {
  if (item) DirectoryName->setText(item->data(Qt::UserRole).toString());
}

void TDirSelectDialog::FolderOpened(QListWidgetItem* item) {
  if (!item) return;
  QString folder = item->data(Qt::UserRole).toString();
  DirectoryName->setText(folder);
  ShowFolder(folder);
}

void TDirSelectDialog::Fill(const core::Workspace& ws) {
  std::string folder = FolderWithoutSeparator(ws.DataDir);
  if (FileSystemFolders().Exists(folder)) {
    QString native = QString::fromStdString(platform::NativePath(folder));
    DirectoryName->setText(native);
    ShowFolder(native);
  } else if (listed_.isEmpty()) {
    ShowFolder(QString::fromStdString(platform::SjisToUtf8(ws.ProgramDir)));
  }
  DirectoryName->setFocus();
}

std::string TDirSelectDialog::Folder() const { return Sjis(DirectoryName->text()); }

TDataExtDialog::TDataExtDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("データファイル拡張子の指定"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  CurExt = new QLabel(this);
  CurExt->setObjectName("CurExt");
  NewExt = new QLineEdit(this);
  NewExt->setObjectName("NewExt");
  NewExt->setMaxLength(4);
  form->addRow(U("現在のデータファイル拡張子："), CurExt);
  form->addRow(U("新しい拡張子："), NewExt);
  layout->addLayout(form);
  AddDialogButtons(this, layout);
}

void TDataExtDialog::Fill(const core::Workspace& ws) {
  CurExt->setText(Text(ws.DataExt));
  NewExt->setText(Text(ws.DataExt));
  NewExt->setFocus();
}

bool TDataExtDialog::Apply(core::Workspace& ws, platform::Host& host) const {
  return ApplyDataExt(ws, host, Sjis(NewExt->text()));
}

TItemLenDialog::TItemLenDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("区域名表示"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(U("データウィンドウで区域名を表示する長さ"), this));
  layout->addWidget(new QLabel(U("を指定します。"), this));
  auto* form = new QFormLayout;
  ILen = new QLineEdit(this);
  ILen->setObjectName("ILen");
  form->addRow(U("表示長（2～18）："), ILen);
  layout->addLayout(form);
  AddDialogButtons(this, layout);
}

void TItemLenDialog::Fill(const core::Workspace& ws) {
  ILen->setText(QString::number(ws.ItemLength));
  ILen->setFocus();
}

bool TItemLenDialog::Apply(core::Workspace& ws, platform::Host& host) const {
  return ApplyItemLength(ws, host, Sjis(ILen->text()));
}

TAboutBaseMapDialog::TAboutBaseMapDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("基本地図について"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(U("・基本地図とは、日常的によく使う地図のことです。"), this));
  auto* line = new QHBoxLayout;
  line->addWidget(new QLabel(U("・現在、基本地図は、"), this));
  BaseName = new QLabel(this);
  BaseName->setObjectName("BaseName");
  line->addWidget(BaseName);
  line->addWidget(new QLabel(U("に指定されています。"), this));
  line->addStretch();
  layout->addLayout(line);
  layout->addWidget(new QLabel(U("・地図ファイルは、地図名.IDT です。"), this));
  layout->addWidget(new QLabel(U("・地図ファイルは TIRUMA 本体と同じ場所になくてはいけません。"), this));
  AddDialogButtons(this, layout, false);
}

void TAboutBaseMapDialog::Fill(const core::Workspace& ws) {
  BaseName->setText(Text(ws.BaseMap));
  if (QWidget* ok = findChild<QWidget*>("OKBtn")) ok->setFocus();
}

TIniEmbDialog::TIniEmbDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("初期化ファイルの設定"));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(U("変更が合った場合、プログラム終了時に、INI ファイルに保存する項目を指定してください。"), this);
  text->setWordWrap(true);
  layout->addWidget(text);
  static const char* const kItems[] = {
      "", "ＴＩＲＵＭＡの位置・サイズ", "データディレクトリ", "データファイル拡張子", "基本地図", "印刷倍率",
      "描画倍率", "描画位置", "塗り分け区分数", "塗り分け模様", "タイトル位置・フォント",
      "インデックス設定・フォント", "修飾フォント", "区域名描画・フォント", "境界線の組み合わせ",
      "保存・コピー時の(境界線)色変換",
  };
  auto* grid = new QGridLayout;
  for (int k = 1; k <= 15; ++k) {
    CheckBox[k] = new QCheckBox(U(kItems[k]), this);
    CheckBox[k]->setObjectName(QString("CheckBox%1").arg(k));
    grid->addWidget(CheckBox[k], (k - 1) % 8, (k - 1) / 8);
  }
  layout->addLayout(grid);
  AddDialogButtons(this, layout);
}

void TIniEmbDialog::Fill(const core::Workspace& ws) {
  std::array<bool, 16> checks = SaveMaskChecks(ws.SaveMask);
  for (int k = 1; k <= 15; ++k) CheckBox[k]->setChecked(checks[k]);
  if (QWidget* ok = findChild<QWidget*>("OKBtn")) ok->setFocus();
}

void TIniEmbDialog::Apply(core::Workspace& ws) const {
  std::array<bool, 16> checks{};
  for (int k = 1; k <= 15; ++k) checks[k] = CheckBox[k]->isChecked();
  ApplySaveMask(ws, checks);
}

}  // namespace frame
