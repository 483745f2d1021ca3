#pragma once
// Dialogs that carry one value in a row of option buttons: the border-line combination and
// the fill colour of a shape decoration. The buttons become the value whenever they close.
#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

class QRadioButton;

namespace Ui {
class TBorderStyleDialog;
class TFillColorDialog;
}  // namespace Ui

namespace frame {

class TBorderStyleDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TBorderStyleDialog(QWidget* parent);
  ~TBorderStyleDialog() override;
  void SetValue(int style);
  int Value() const { return value_; }
  void done(int result) override;
  std::array<QRadioButton*, 6> RadioButton{};  // [1..5] for styles 0..4

 private:
  std::unique_ptr<Ui::TBorderStyleDialog> ui_;
  int value_ = 0;
};

class TFillColorDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TFillColorDialog(QWidget* parent);
  ~TFillColorDialog() override;
  // No button is selected for a colour outside 0..9.
  void SetValue(std::uint8_t colour);
  std::uint8_t Value() const { return value_; }
  void done(int result) override;
  std::array<QRadioButton*, 10> B{};  // B[c] for colour c

 private:
  std::unique_ptr<Ui::TFillColorDialog> ui_;
  std::uint8_t value_ = 0;
};

}  // namespace frame
