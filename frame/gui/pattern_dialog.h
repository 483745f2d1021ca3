#pragma once
// TPatternDialog: the fill pattern of each class for every class count, typed as symbols,
// with the 35 patterns shown as pictures; or, instead of patterns, a colour ramp or colours of
// the user's own, with a preview of the classes.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/workspace.h"

class QLabel;
class QLineEdit;
class QPainter;

namespace Ui {
class TPatternDialog;
}

namespace frame {

// Paints fill pattern p (0..34) into a rectangle, as the map window fills areas with it.
using SwatchPainter = std::function<void(QPainter& painter, const QRect& rect, int pattern)>;

class TPatternDialog : public QDialog {
  Q_OBJECT
 public:
  TPatternDialog(QWidget* parent, SwatchPainter painter);
  ~TPatternDialog() override;
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws) const;
  // The fill setting the controls give: "" for patterns, a ramp name or the user's list.
  std::string FillText() const;
  std::array<QLineEdit*, 9> Order{};  // Order[2] .. Order[8]
  std::array<QLabel*, 35> Pictures{};
  Ui::TPatternDialog& form() { return *ui_; }

 private:
  void DrawPictures();
  void ShowPreview();
  std::unique_ptr<Ui::TPatternDialog> ui_;
  SwatchPainter painter_;
  int classes_ = 5;
  std::array<int, 8> order_{};  // the patterns of the current class count, for the preview
};

}  // namespace frame
