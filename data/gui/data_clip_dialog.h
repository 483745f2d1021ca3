#pragma once
// "クリップボードへの複写": whether the copied table carries the title and the area names.
#include <QDialog>
#include <memory>
#include <optional>

#include "data/data_dialogs.h"

namespace Ui {
class TDataClipDialog;
}

namespace data {

class TDataClipDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDataClipDialog(QWidget* parent = nullptr);
  ~TDataClipDialog() override;

  // Runs modally at `at`: the layout on OK, nothing on Cancel.
  std::optional<CopyLayout> Ask(QPoint at);
  Ui::TDataClipDialog& form() { return *ui_; }

 protected:
  // Each opening starts with the title on, the names off and the title box focused.
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TDataClipDialog> ui_;
};

}  // namespace data
