#pragma once
// The import of a GIS boundary file in ZUCONV's window: the input and output files, one field
// per option of the import (built from its option table), the insets as rows of a table, and
// the import's summary. It runs the same importer as zuconv --import.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "convert/import_fields.h"
#include "convert/import_library.h"
#include "platform/host.h"

namespace Ui {
class TImportDialog;
}

class TImportDialog : public QDialog {
  Q_OBJECT

 public:
  // How a file is chosen: (save, title, filter) -> path, empty on cancel. Tests replace it.
  using FileChooser = std::function<QString(bool save, const QString& title, const QString& filter)>;

  explicit TImportDialog(platform::Host& host, QWidget* parent = nullptr);
  ~TImportDialog() override;

  void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
  void SetImportRunner(convert::ImportRunner runner) { runner_ = runner; }
  Ui::TImportDialog* ui() const { return ui_.get(); }
  // The field of an option outside the inset table ("name-field"): a line edit, a plain text
  // edit (one value a line) for an option that repeats, a check box for a switch; null for
  // another name.
  QWidget* Field(const std::string& name) const;

 private:
  void BuildFields();
  void InputBtnClick();
  void OutputBtnClick();
  void GoBtnClick();
  // The values of the fields in the order they apply, or false with the box shown.
  bool CollectValues(std::vector<convert::FieldValue>* values);
  void ShowWarning(const std::string& utf8);

  std::unique_ptr<Ui::TImportDialog> ui_;
  platform::Host& host_;
  FileChooser chooser_;
  convert::ImportRunner runner_ = convert::RunImportFromLibrary;
  std::vector<std::pair<const convert::ImportField*, QWidget*>> fields_;
  std::vector<const convert::ImportField*> insetColumns_;
};
