#pragma once
// The circle dialog ("円面積グラフ"): the reference circle's radius and value, the base value and
// the colours above and below the base, with the absolute extremes of the data for reference.
#include <QDialog>
#include <QPoint>
#include <functional>
#include <memory>

#include "core/circle_statistics.h"

namespace Ui {
class TCircleInfoDialog;
}

namespace map {

class TCircleInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TCircleInfoDialog(QWidget* parent = nullptr);
  ~TCircleInfoDialog() override;

  // Fields and extremes from the prepared texts, colour choices from PlusColour/MinusColour;
  // Rad gets the focus.
  void Load(const core::CircleDialogTexts& texts, int plusColour, int minusColour);
  // The fields and the checked colours (0..8) as they stand.
  core::CircleDialogResult Result() const;
  // Load, run modally at `at`; true on OK with *result filled.
  bool Run(const core::CircleDialogTexts& texts, int plusColour, int minusColour, QPoint at,
           core::CircleDialogResult* result);

  // What ShowCircleMap runs: the dialog placed against the main window `anchor` by the data
  // grid's font of ws.
  std::function<bool(const core::CircleDialogTexts&, int, int, core::CircleDialogResult*)> Runner(
      const QWidget& anchor, const core::Workspace& ws);

  Ui::TCircleInfoDialog& form() { return *ui_; }

 private:
  std::unique_ptr<Ui::TCircleInfoDialog> ui_;
};

}  // namespace map
