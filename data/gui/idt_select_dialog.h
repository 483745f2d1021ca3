#pragma once
// The map-selection dialog: the IDT files of the program folder, the chosen name and the
// map's comment line. Used for new data, the base-map setting and blank maps of a chosen map.
#include <QDialog>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TIdtSelectDialog;
}

namespace data {

class TIdtSelectDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TIdtSelectDialog(QWidget* parent = nullptr);
  ~TIdtSelectDialog() override;

  // Fills the dialog: name field := baseMap, list of the program folder's IDT files.
  void Prepare(const QString& caption, const std::string& programDir, const std::string& baseMap, QPoint at);
  // Prepare, then run modally: the name field (Shift-JIS) on OK, nothing on Cancel.
  std::optional<std::string> Run(const QString& caption, const std::string& programDir, const std::string& baseMap,
                                 QPoint at);
  // Selects a file of the list as a click would.
  void SelectFile(const QString& name);
  Ui::TIdtSelectDialog& form() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillList();
  void FileChosen();

  std::unique_ptr<Ui::TIdtSelectDialog> ui_;
  QString folder_;
};

}  // namespace data
