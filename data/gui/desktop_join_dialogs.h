#pragma once
// The join commands' questions answered on the desktop: a file dialog for the table and the
// join dialog, placed from the frame's top-left corner.
#include <QPointer>
#include <QWidget>

#include "data/grid_metrics.h"
#include "data/gui/table_join_dialog.h"
#include "data/join_commands.h"

namespace data {

class DesktopJoinDialogs : public JoinDialogs {
 public:
  DesktopJoinDialogs(const core::Workspace& ws, QWidget* frame, const GridMetrics& metrics);

  std::optional<std::string> ChooseTableFile() override;
  std::optional<JoinChoice> AskJoin(const Table& table, const JoinOptions& offered, bool fromClipboard) override;

  TTableJoinDialog* JoinDialog() { return joinDialog_; }

 private:
  const core::Workspace& ws_;
  QPointer<QWidget> frame_;
  GridMetrics metrics_;
  TTableJoinDialog* joinDialog_;
};

}  // namespace data
