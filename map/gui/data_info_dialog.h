#pragma once
// The data-information dialog ("データ情報＆区分指定"): shows the statistics and percentiles of
// the data and lets the user edit the seven class limits and the boundary rule, choose how the
// limits are proposed, and see how many areas fall into each class.
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <string>

#include "core/workspace.h"

class QButtonGroup;

namespace Ui {
class TDataInfoDialog;
}

namespace map {

// Where the statistics dialogs open: 22 half-width characters right of and 5 character
// heights below the main window's top-left corner, measured in the data grid's font.
QPoint StatisticsDialogPosition(const QRect& anchor, const core::FontRecord& gridFont);

// The colours "カラーで塗る" takes when no colours were chosen before.
constexpr const char* kDefaultRamp = "YlOrRd";

class TDataInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDataInfoDialog(QWidget* parent = nullptr);
  ~TDataInfoDialog() override;

  // Shows the statistics texts, percentiles, LimitDraft, ClassMethod, the proposal choice and
  // whether the classes are filled in colour; Sep1 gets the focus. Choosing another proposal
  // recomputes the limits of ws.
  void Load(core::Workspace& ws);
  // LimitDraft[0..6] := the seven fields (22 bytes at most), ClassMethod := the radio choice,
  // the proposal choice and the colour fill (marked as changed settings when they differ).
  void Store(core::Workspace& ws) const;
  // Load, run modally at `at`, Store whichever button closed it; true on OK ("描画").
  bool Run(core::Workspace& ws, QPoint at);
  // What ShowChoropleth runs: the dialog placed against the main window `anchor`.
  std::function<bool(core::Workspace&)> Runner(const QWidget& anchor);

  Ui::TDataInfoDialog& form() { return *ui_; }

 private:
  void Propose();
  void ShowLimits();
  void ShowCounts();
  std::unique_ptr<Ui::TDataInfoDialog> ui_;
  core::Workspace* ws_ = nullptr;  // the workspace shown, while the dialog is loaded
  QButtonGroup* proposals_ = nullptr;
  core::ProposalMethod loadedProposal_ = core::ProposeEqualCount;
  bool loadedNice_ = false;
  std::string loadedFill_;
};

}  // namespace map
