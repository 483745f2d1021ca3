/*
 * Answers the join commands' two questions with desktop windows: Qt's own file chooser and the one
 * TTableJoinDialog made in the constructor, which is parented to the frame and reused for each
 * join.
 */
#include "data/gui/desktop_join_dialogs.h"

#include <QFileDialog>

namespace data {

DesktopJoinDialogs::DesktopJoinDialogs(const core::Workspace& ws, QWidget* frame, const GridMetrics& metrics)
    : ws_(ws), frame_(frame), metrics_(metrics), joinDialog_(new TTableJoinDialog(ws, frame)) {}

std::optional<std::string> DesktopJoinDialogs::ChooseTableFile() {
  const QString path = QFileDialog::getOpenFileName(
      frame_, QString::fromUtf8("表の読み込み"), QString::fromStdString(ws_.DataDir),
      QString::fromUtf8("表 (*.csv *.CSV *.tsv *.TSV *.txt *.TXT);;全ファイル (*)"));
  // An empty path means the user cancelled. Otherwise the path goes back as UTF-8, which is what
  // toStdString produces.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<JoinChoice> DesktopJoinDialogs::AskJoin(const Table& table, const JoinOptions& offered,
                                                       bool fromClipboard) {
  const QPoint corner = frame_ ? frame_->frameGeometry().topLeft() : QPoint(0, 0);
  return joinDialog_->Ask(table, offered, fromClipboard,
                          corner + QPoint(16 * metrics_.CharWidth, 4 * metrics_.CaptionHeight));
}

}  // namespace data
