/*
 * Lets the user name a file, by typing or by picking it from a folder's list. Run fills the
 * widgets through Prepare, shows the dialog and reads the result through ChosenPath. folder_ and
 * mask_ are the shared state: SetFolder and ApplyFilter change them and refill the lists.
 * FileChosen only copies a picked name into the name field, and that field together with folder_
 * decides the result. OK passes through done(), which may turn it into a folder change or a
 * refusal and keep the dialog open.
 */
#include "data/gui/data_file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPalette>
#include <QStorageInfo>
#include <fstream>

#include "core/messages.h"
#include "core/text_utils.h"
#include "platform/paths.h"
#include "platform/qt_host.h"
#include "platform/qt_text.h"
#include "platform/regular_file.h"
#include "platform/text_codec.h"
#include "platform/window_place.h"
#include "ui_data_file_dialog.h"

namespace data {
namespace {

// Line 2 of a data file, its title; empty when the file cannot be read.
std::string DataFileTitle(const QString& path) {
  // A FIFO among the listed files would block the dialog.
  if (platform::CheckInputFile(path.toStdString()) != platform::InputCheck::Regular) return std::string();
  std::ifstream in(path.toStdString(), std::ios::binary);
  if (!in) return std::string();
  // Only the first 1024 bytes are looked at, so selecting a huge file costs no more than a small
  // one.
  char buffer[1024];
  in.read(buffer, sizeof buffer);
  core::LineReader lines(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
  std::string line;
  if (!lines.Next(&line) || !lines.Next(&line)) return std::string();
  return line;
}

void Colour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  // An invalid colour, which is what a default set-up holds, keeps the widget's present palette,
  // including a colour from an earlier Prepare.
  if (!colour.isValid()) return;
  QPalette p = w->palette();
  p.setColor(role, colour);
  w->setPalette(p);
}

}  // namespace

TDataFileDialog::TDataFileDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDataFileDialog>()) {
  ui_->setupUi(this);
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->DriveComboBox, &QComboBox::activated, this,
          [this](int index) { SetFolder(ui_->DriveComboBox->itemData(index).toString()); });
  connect(ui_->DirectoryListBox, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolder(item->data(Qt::UserRole).toString()); });
  connect(ui_->FilterComboBox, &QComboBox::activated, this, &TDataFileDialog::ApplyFilter);
  connect(ui_->FileListBox, &QListWidget::currentItemChanged, this, [this] { FileChosen(); });
  // Clicking the item that is already current raises no currentItemChanged, so this brings its
  // name back after the user typed over it.
  connect(ui_->FileListBox, &QListWidget::itemClicked, this, [this] { FileChosen(); });
  // The name must be in the field before accept(), because done() and ChosenPath read it from
  // there.
  connect(ui_->FileListBox, &QListWidget::itemActivated, this, [this] {
    FileChosen();
    accept();
  });
}

TDataFileDialog::~TDataFileDialog() = default;

DataFileDialogSetup TDataFileDialog::ForData(const core::Workspace& ws, DataFileUse use, QPoint frameCorner,
                                             int charWidth, int captionHeight) {
  const bool reading = use == DataFileUse::Read;
  DataFileDialogSetup s;
  s.caption = reading ? QStringLiteral("データ読み込み") : QStringLiteral("データ保存");
  s.startFolder = ws.DataDir.empty() ? ws.ProgramDir : ws.DataDir;
  s.name = ws.DataExt;
  // With ".DAT" as the extension the masks are "*.DAT" and "*.*", each following its description.
  s.filter = platform::ToSjis(QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*")) + ws.DataExt + ")|*" + ws.DataExt + "|" +
             platform::ToSjis(QStringLiteral("全ファイル(*.*)|*.*"));
  QPalette p;
  s.fileListColour = reading ? QColor(Qt::white) : p.color(QPalette::Button);
  s.commentColour = reading ? p.color(QPalette::Button) : p.color(QPalette::Dark);
  s.at = frameCorner + QPoint((reading ? 16 : 18) * charWidth, 4 * captionHeight);
  if (!reading) s.defaultExt = platform::SjisToUtf8(ws.DataExt);
  s.saving = !reading;
  return s;
}

void TDataFileDialog::Prepare(const DataFileDialogSetup& setup) {
  setWindowTitle(setup.caption);
  defaultExt_ = setup.defaultExt;
  defaultName_ = setup.name;
  saving_ = setup.saving;
  ui_->DatName->setText(platform::ToUnicode(setup.name));
  ui_->DatComment->clear();
  Colour(ui_->FileListBox, QPalette::Base, setup.fileListColour);
  Colour(ui_->DatComment, QPalette::Window, setup.commentColour);

  ui_->FilterComboBox->clear();
  masks_.clear();
  // Split after decoding: in Shift-JIS the byte of '|' can also be the second half of a
  // double-byte character.
  QStringList parts = platform::ToUnicode(setup.filter).split('|');
  // Combo entry and mask share an index, which ApplyFilter relies on; a last description without a
  // mask is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    ui_->FilterComboBox->addItem(parts[i]);
    masks_.push_back(parts[i + 1]);
  }
  std::string start = setup.startFolder;
  // The length test keeps roots such as "/" and "C:\" whole.
  if (start.size() > 3 && (start.back() == '/' || start.back() == '\\')) start.pop_back();
  QString folder = QString::fromStdString(platform::ExistingPath(start));
  // If the start folder does not exist, the dialog stays in the folder it showed last; only a
  // dialog that has none yet takes the working directory.
  if (QFileInfo(folder).isDir()) {
    folder_ = QDir(folder).absolutePath();
  } else if (folder_.isEmpty()) {
    folder_ = QDir::currentPath();
  }
  // Both calls read folder_, and ApplyFilter also reads masks_, so they come after those are set.
  FillDrives();
  ApplyFilter(0);
  // A metafile has no title line to show.
  commentOn_ = !ui_->DatName->text().contains(QStringLiteral(".wmf"), Qt::CaseInsensitive);
  platform::PlaceWindowFrameAt(*this, setup.at);
}

void TDataFileDialog::showEvent(QShowEvent* event) {
  // setCurrentIndex does not raise activated, so the mask is applied by hand. The name field keeps
  // its text while the lists are read again.
  ui_->FilterComboBox->setCurrentIndex(0);
  ApplyFilter(0);
  ui_->DatName->setFocus();
  QDialog::showEvent(event);
}

std::optional<std::string> TDataFileDialog::Run(const DataFileDialogSetup& setup) {
  Prepare(setup);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return ChosenPath();
}

QString TDataFileDialog::TypedPath() const {
  const QString name = ui_->DatName->text();
  // mid(1) drops only the tilde: "~/a.DAT" becomes the home path followed by "/a.DAT".
  if (name.startsWith(QStringLiteral("~/"))) return QDir::homePath() + name.mid(1);
  if (QDir::isAbsolutePath(name)) return name;
  return folder_ + (folder_.endsWith('/') ? "" : "/") + name;
}

std::string TDataFileDialog::ChosenPath() const {
  std::string path = TypedPath().toStdString();
  const std::size_t slash = path.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  // The dot is sought from the file name on, so "/v1.0/tokyo" still becomes "/v1.0/tokyo.DAT". A
  // path ending in a slash has no name and gets no extension, which lets done() notice the empty
  // name.
  if (!defaultExt_.empty() && base < path.size() && path.find('.', base) == std::string::npos) path += defaultExt_;
  return path;
}

void TDataFileDialog::Refuse(const std::string& utf8) {
  platform::QtHost own(this);
  platform::Host& host = host_ ? *host_ : own;
  core::ShowBox(host, platform::Utf8ToSjis(utf8), platform::Utf8ToSjis("警告"),
                {platform::Buttons::Ok, platform::Icon::Exclamation});
}

// Returning without QDialog::done keeps the dialog open and exec() running. Cancel skips every
// check.
void TDataFileDialog::done(int result) {
  if (result == QDialog::Accepted) {
    const QString typed = TypedPath();
    // Tested before the extension is added, so an existing folder "sub" is opened, not taken as
    // "sub.DAT". An empty field stands for folder_ itself and ends here too.
    if (QFileInfo(typed).isDir()) {
      SetFolder(typed);
      ui_->DatName->setText(platform::ToUnicode(defaultName_));
      return;
    }
    if (saving_) {
      const QFileInfo target(QString::fromStdString(ChosenPath()));
      const QFileInfo folder(target.absolutePath());
      // Reached by a name such as "new/" when no such folder exists.
      if (target.fileName().isEmpty()) {
        Refuse("ファイル名を入力してください。");
        return;
      }
      if (!folder.isDir()) {
        Refuse("フォルダ：" + folder.filePath().toStdString() + " がありません。");
        return;
      }
      if (!folder.isWritable()) {
        Refuse("フォルダ：" + folder.filePath().toStdString() + " には書き込めません。");
        return;
      }
    }
  }
  QDialog::done(result);
}

// Anything but an existing folder changes nothing. The argument must not refer into a list item,
// since FillFolders deletes the items; the callers pass strings of their own.
void TDataFileDialog::SetFolder(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return;
  folder_ = QDir(folder).absolutePath();
  FillDrives();
  FillFolders();
  FillFiles();
}

void TDataFileDialog::FillDrives() {
  ui_->DriveComboBox->clear();
  int best = -1, bestLength = -1;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    QString root = volume.rootPath();
    ui_->DriveComboBox->addItem(root, root);
    // The closing slash stops "/mnt/a" from matching "/mnt/ab". Of several matching roots the
    // longest wins: for "/home/x", "/home" beats "/".
    QString prefix = root.endsWith('/') ? root : root + '/';
    if ((folder_ + '/').startsWith(prefix) && root.size() > bestLength) {
      best = ui_->DriveComboBox->count() - 1;
      bestLength = static_cast<int>(root.size());
    }
  }
  if (best >= 0) ui_->DriveComboBox->setCurrentIndex(best);
}

void TDataFileDialog::FillFolders() {
  QListWidget* list = ui_->DirectoryListBox;
  list->clear();
  ui_->FolderPath->setText(folder_);
  // The folders from the root down to the current one, then its subfolders.
  QStringList chain;
  // For "/home/x" this gives "/", "/home" and "/home/x", indented by 0, 2 and 4 blanks; the
  // subfolders then get 6.
  for (QDir d(folder_);; ) {
    chain.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  int depth = 0;
  for (const QString& path : chain) {
    // QFileInfo gives no file name for the root, so its label is set by hand.
    QString label = path == "/" ? QStringLiteral("/") : QFileInfo(path).fileName();
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + label, list);
    item->setData(Qt::UserRole, path);
    ++depth;
  }
  // Done before the subfolders are added, while the last row is still the current folder.
  if (list->count() > 0) list->setCurrentRow(list->count() - 1);
  const QStringList subfolders = QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : subfolders) {
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, list);
    item->setData(Qt::UserRole, QDir(folder_).absoluteFilePath(name));
  }
}

void TDataFileDialog::ApplyFilter(int index) {
  // An index without a mask, as when the filter text is empty, lists every file.
  mask_ = index >= 0 && index < masks_.size() ? masks_[index] : QStringLiteral("*");
  FillFolders();
  FillFiles();
}

void TDataFileDialog::FillFiles() {
  // Refilling must not count as the user choosing a file.
  QSignalBlocker block(ui_->FileListBox);
  ui_->FileListBox->clear();
  QStringList masks;
  // A mask may hold several patterns, as in "*.a;*.b". Qt takes the dot in "*.*" literally and
  // would leave out names without one.
  for (const QString& m : mask_.split(';', Qt::SkipEmptyParts)) masks << (m == "*.*" ? QStringLiteral("*") : m);
  // File names made on DOS are upper case; masks match either case.
  ui_->FileListBox->addItems(QDir(folder_).entryList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void TDataFileDialog::FileChosen() {
  QListWidgetItem* item = ui_->FileListBox->currentItem();
  if (!item) return;
  QString path = QDir(folder_).absoluteFilePath(item->text());
  // The file may have gone since the list was filled; the name field then stays as it is.
  if (!QFileInfo(path).isFile()) return;
  ui_->DatName->setText(item->text());
  if (commentOn_) ui_->DatComment->setText(platform::ToUnicode(DataFileTitle(path)));
}

// Changing the current item raises currentItemChanged and so runs FileChosen. A name not in the
// list changes nothing.
void TDataFileDialog::SelectFile(const QString& name) {
  const QList<QListWidgetItem*> found = ui_->FileListBox->findItems(name, Qt::MatchExactly);
  if (!found.isEmpty()) ui_->FileListBox->setCurrentItem(found.front());
}

}  // namespace data
