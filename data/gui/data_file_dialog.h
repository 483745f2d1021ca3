#pragma once
// The program's own file dialog for data files (and, set up by other commands, for map
// images, metafiles and base maps): the mounted file systems, a folder list, a file list
// with a mask, the filter box, the name field and a comment line that shows the title of
// the selected data file.
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/workspace.h"
#include "data/data_dialogs.h"
#include "platform/host.h"

namespace Ui {
class TDataFileDialog;
}

namespace data {

struct DataFileDialogSetup {
  QString caption;
  std::string startFolder;  // path; a trailing separator is dropped
  std::string name;         // the name field's first text (Shift-JIS)
  std::string filter;       // "description|mask|description|mask..." (Shift-JIS)
  QColor fileListColour;
  QColor commentColour;
  QPoint at;                // screen position of the dialog
  // Saving: added to a typed name that has no extension of its own, so that "name" is
  // saved as "name.DAT" and shows in the file list afterwards. Empty when reading; UTF-8.
  std::string defaultExt;
  // OK is refused, with the reason, while the chosen file's folder does not exist or cannot
  // be written.
  bool saving = false;
};

class TDataFileDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDataFileDialog(QWidget* parent = nullptr);
  ~TDataFileDialog() override;

  // The reading and saving set-ups of the data commands, placed from the frame's corner.
  static DataFileDialogSetup ForData(const core::Workspace& ws, DataFileUse use, QPoint frameCorner, int charWidth,
                                     int captionHeight);

  // Fills the dialog without showing it.
  void Prepare(const DataFileDialogSetup& setup);
  // Prepare, then run modally: folder + typed name (Shift-JIS) on OK, nothing on Cancel.
  std::optional<std::string> Run(const DataFileDialogSetup& setup);
  // The name field taken in the folder of the file list (a path typed there, "/..." or
  // "~/...", stands for itself), with the default extension added to a name without one.
  std::string ChosenPath() const;
  // Where the reasons for refusing OK are shown; unset, in a box over the dialog.
  void SetHost(platform::Host* host) { host_ = host; }

  // Shows a folder (UTF-8 path of the file system) in the folder and file lists.
  void SetFolder(const QString& folder);
  QString Folder() const { return folder_; }
  // Selects a file of the list as a click would.
  void SelectFile(const QString& name);
  Ui::TDataFileDialog& form() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // OK on a folder shows that folder; a file that cannot be saved there says why.
  void done(int result) override;

 private:
  void FillDrives();
  void FillFolders();
  void FillFiles();
  void ApplyFilter(int index);
  void FileChosen();
  // The typed name as a path, before the default extension.
  QString TypedPath() const;
  void Refuse(const std::string& utf8);

  std::unique_ptr<Ui::TDataFileDialog> ui_;
  QString folder_;
  QStringList masks_;  // one per filter entry
  QString mask_;
  bool commentOn_ = true;
  std::string defaultExt_;
  std::string defaultName_;
  bool saving_ = false;
  platform::Host* host_ = nullptr;
};

}  // namespace data
