#pragma once
// The environment dialogs: data folder, data file extension, area-name length, the note on
// the base map and the settings items saved at exit.
#include <QDialog>
#include <array>

#include "core/workspace.h"
#include "platform/host.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace frame {

class TDirSelectDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDirSelectDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  // The typed or chosen folder (Shift-JIS).
  std::string Folder() const;
  // Moves the folder list (and the drive box) to a folder of the file system (UTF-8).
  void ShowFolder(const QString& folder);
  QString ListedFolder() const { return listed_; }
  QLineEdit* DirectoryName;
  QListWidget* DirectoryListBox;
  QComboBox* DriveComboBox;

 private:
  void FillDrives();
  void FolderChosen(QListWidgetItem* item);
  void FolderOpened(QListWidgetItem* item);
  QString listed_;
};

class TDataExtDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDataExtDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  bool Apply(core::Workspace& ws, platform::Host& host) const;
  QLabel* CurExt;
  QLineEdit* NewExt;
};

class TItemLenDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TItemLenDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  bool Apply(core::Workspace& ws, platform::Host& host) const;
  QLineEdit* ILen;
};

class TAboutBaseMapDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBaseMapDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  QLabel* BaseName;
};

class TIniEmbDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TIniEmbDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws) const;
  std::array<QCheckBox*, 16> CheckBox{};  // [1..15]
};

}  // namespace frame
