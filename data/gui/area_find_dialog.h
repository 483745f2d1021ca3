#pragma once
// "区域名検索": the search text for the area search.
#include <QDialog>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TAreaFindDialog;
}

namespace data {

class TAreaFindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TAreaFindDialog(QWidget* parent = nullptr);
  ~TAreaFindDialog() override;

  // Runs modally at `at` offering the last search text (Shift-JIS); the typed text on OK.
  std::optional<std::string> Ask(const std::string& offered, QPoint at);
  Ui::TAreaFindDialog& form() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FirstForcus();
  std::unique_ptr<Ui::TAreaFindDialog> ui_;
};

}  // namespace data
