#pragma once
// The environment dialogs: data folder, data file extension, area-name length, the note on
// the base map and the settings items saved at exit.
#include <QDialog>
#include <array>
#include <memory>

#include "core/workspace.h"
#include "platform/host.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class TDirSelectDialog;
class TDataExtDialog;
class TItemLenDialog;
class TAboutBaseMapDialog;
class TIniEmbDialog;
}  // namespace Ui

namespace frame {

class TDirSelectDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDirSelectDialog(QWidget* parent);
  ~TDirSelectDialog() override;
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
  std::unique_ptr<Ui::TDirSelectDialog> ui_;
  QString listed_;
};

class TDataExtDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDataExtDialog(QWidget* parent);
  ~TDataExtDialog() override;
  void Fill(const core::Workspace& ws);
  bool Apply(core::Workspace& ws, platform::Host& host) const;
  QLabel* CurExt;
  QLineEdit* NewExt;

 private:
  std::unique_ptr<Ui::TDataExtDialog> ui_;
};

class TItemLenDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TItemLenDialog(QWidget* parent);
  ~TItemLenDialog() override;
  void Fill(const core::Workspace& ws);
  bool Apply(core::Workspace& ws, platform::Host& host) const;
  QLineEdit* ILen;

 private:
  std::unique_ptr<Ui::TItemLenDialog> ui_;
};

class TAboutBaseMapDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBaseMapDialog(QWidget* parent);
  ~TAboutBaseMapDialog() override;
  void Fill(const core::Workspace& ws);
  QLabel* BaseName;

 private:
  std::unique_ptr<Ui::TAboutBaseMapDialog> ui_;
};

class TIniEmbDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TIniEmbDialog(QWidget* parent);
  ~TIniEmbDialog() override;
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws) const;
  std::array<QCheckBox*, 16> CheckBox{};  // [1..15]

 private:
  std::unique_ptr<Ui::TIniEmbDialog> ui_;
};

}  // namespace frame
