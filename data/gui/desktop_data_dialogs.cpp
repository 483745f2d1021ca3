/*
 * Places the modal dialogs over the frame and hands their answers back to the data commands. The
 * dialogs are created once with the frame as parent and reused, so what they remember, such as the
 * last folder, lasts between calls. Positions are worked out at each call, since the frame may
 * have moved.
 */
#include "data/gui/desktop_data_dialogs.h"

#include "platform/qt_text.h"

namespace data {

DesktopDataDialogs::DesktopDataDialogs(const core::Workspace& ws, QWidget* frame, const GridMetrics& metrics)
    : ws_(ws),
      frame_(frame),
      metrics_(metrics),
      fileDialog_(new TDataFileDialog(frame)),
      idtDialog_(new TIdtSelectDialog(frame)),
      clipDialog_(new TDataClipDialog(frame)),
      pasteDialog_(new TDataPasteDialog(frame)),
      findDialog_(new TAreaFindDialog(frame)) {}

// Includes the frame's title bar and border; without a frame, offsets count from the screen
// origin.
QPoint DesktopDataDialogs::FrameCorner() const { return frame_ ? frame_->frameGeometry().topLeft() : QPoint(0, 0); }

std::optional<std::string> DesktopDataDialogs::ChooseDataFile(DataFileUse use) {
  DataFileDialogSetup setup =
      TDataFileDialog::ForData(ws_, use, FrameCorner(), metrics_.CharWidth, metrics_.CaptionHeight);
  return fileDialog_->Run(setup);
}

std::optional<std::string> DesktopDataDialogs::ChooseMap(const std::string& sjisCaption) {
  // With a CharWidth of 8 and a FontHeight of 16 this is 120 pixels right and 80 down.
  QPoint at = FrameCorner() + QPoint(15 * metrics_.CharWidth, 5 * metrics_.FontHeight);
  return idtDialog_->Run(platform::ToUnicode(sjisCaption), ws_.ProgramDir, ws_.BaseMap, at);
}

std::optional<CopyLayout> DesktopDataDialogs::AskCopyLayout() {
  return clipDialog_->Ask(FrameCorner() + QPoint(15 * metrics_.CharWidth, 8 * metrics_.FontHeight));
}

PasteStart DesktopDataDialogs::AskPasteStart() { return pasteDialog_->Ask(); }

std::optional<std::string> DesktopDataDialogs::AskSearchText(const std::string& offered) {
  return findDialog_->Ask(offered, FrameCorner() + QPoint(15 * metrics_.CharWidth, 8 * metrics_.FontHeight));
}

}  // namespace data
