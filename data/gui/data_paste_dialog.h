#pragma once
// "貼り付け": where pasted values start when the clipboard text begins with a number.
#include <QDialog>
#include <memory>

#include "data/data_dialogs.h"

namespace Ui {
class TDataPasteDialog;
}

namespace data {

class TDataPasteDialog : public QDialog {
  Q_OBJECT

 public:
  // Results of the two start buttons.
  static constexpr int TopAreaResult = 1;
  static constexpr int FocusAreaResult = 7;

  explicit TDataPasteDialog(QWidget* parent = nullptr);
  ~TDataPasteDialog() override;

  // Runs modally, centred on the screen.
  PasteStart Ask();
  Ui::TDataPasteDialog& form() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TDataPasteDialog> ui_;
};

}  // namespace data
