#pragma once
// The data commands' questions answered by the data window's own dialogs, each created once
// and placed from the frame's top-left corner.
#include <QPointer>
#include <QWidget>

#include "core/workspace.h"
#include "data/data_dialogs.h"
#include "data/grid_metrics.h"
#include "data/gui/area_find_dialog.h"
#include "data/gui/data_clip_dialog.h"
#include "data/gui/data_file_dialog.h"
#include "data/gui/data_paste_dialog.h"
#include "data/gui/idt_select_dialog.h"

namespace data {

class DesktopDataDialogs : public DataDialogs {
 public:
  // frame: the main window the dialogs belong to and are placed from.
  DesktopDataDialogs(const core::Workspace& ws, QWidget* frame, const GridMetrics& metrics);

  std::optional<std::string> ChooseDataFile(DataFileUse use) override;
  std::optional<std::string> ChooseMap(const std::string& sjisCaption) override;
  std::optional<CopyLayout> AskCopyLayout() override;
  PasteStart AskPasteStart() override;
  std::optional<std::string> AskSearchText(const std::string& offered) override;

  // The shared dialogs, for the other commands that reuse them.
  TDataFileDialog* FileDialog() { return fileDialog_; }
  TIdtSelectDialog* IdtDialog() { return idtDialog_; }

 private:
  QPoint FrameCorner() const;

  const core::Workspace& ws_;
  QPointer<QWidget> frame_;
  GridMetrics metrics_;
  TDataFileDialog* fileDialog_;
  TIdtSelectDialog* idtDialog_;
  TDataClipDialog* clipDialog_;
  TDataPasteDialog* pasteDialog_;
  TAreaFindDialog* findDialog_;
};

}  // namespace data
