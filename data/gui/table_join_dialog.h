#pragma once
// "表の読み込み(名前で照合)" / "名前付き貼付け": the first rows of a table, the columns and
// header rows to join by, the prefecture column, the sum and the rate, the title, the choices
// the join made, and which rows matched which areas (and by which rule) or did not. OK is off
// while the join would be refused. Nothing changes in the data until OK, and then only
// through the command.
#include <QDialog>
#include <memory>
#include <optional>

#include "core/workspace.h"
#include "data/join_commands.h"

namespace Ui {
class TTableJoinDialog;
}

namespace data {

class TTableJoinDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int PreviewRows = 20;

  TTableJoinDialog(const core::Workspace& ws, QWidget* parent = nullptr);
  ~TTableJoinDialog() override;

  // Fills the dialog from the table and the offered options (the table must outlive the
  // dialog's run), then runs it modally at `at`: the choice on OK.
  std::optional<JoinChoice> Ask(const Table& table, const JoinOptions& offered, bool fromClipboard, QPoint at);
  // The same without running: for Ask and for tests that drive the form.
  void Fill(const Table& table, const JoinOptions& offered, bool fromClipboard);
  JoinChoice Choice() const;
  const JoinResult& Result() const { return result_; }
  Ui::TTableJoinDialog& form() { return *ui_; }

 private:
  void Recompute();
  void FillPreview();
  void FillResults();

  const core::Workspace& ws_;
  std::unique_ptr<Ui::TTableJoinDialog> ui_;
  const Table* table_ = nullptr;
  JoinOptions offered_;
  JoinResult result_;
  bool titleTyped_ = false;
  bool headerTouched_ = false;  // the user set the header rows: they are no longer guessed
  bool filling_ = false;
};

}  // namespace data
