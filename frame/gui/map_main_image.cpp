// The map image commands of the 画像 menu on the frame's windows.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "data/gui/data_file_dialog.h"
#include "data/gui/data_menu_handlers.h"
#include "frame/gui/map_main.h"
#include "frame/image_file_commands.h"
#include "map/gui/draw_window.h"
#include "platform/qt_text.h"

namespace frame {
namespace {

// Connects the image commands to the frame: SaveMapImage and LoadMapImage ask for a file name or
// change the map window through this interface and need no knowledge of Qt windows. An object
// lives for one command, on the stack of the click handler.
class FrameImageWindows : public ImageFileWindows {
 public:
  explicit FrameImageWindows(TMapMain& main) : main_(main) {}

  std::optional<std::string> ChooseImageFile(bool saving) override {
    const core::Workspace& ws = main_.DataCommands()->Context().ws;
    // The setup starts from the workspace and the frame's corner; the caption, name, filter and
    // extension are then replaced for this file type.
    data::DataFileDialogSetup s = data::TDataFileDialog::ForData(
        ws, saving ? data::DataFileUse::Save : data::DataFileUse::Read, main_.frameGeometry().topLeft(),
        main_.Metrics().CharWidth, main_.Metrics().CaptionHeight);
    s.caption = saving ? QStringLiteral("ＴＲＸ形式 保存") : QStringLiteral("ＴＲＸ形式 読み込み");
    s.name = ".trx";
    s.filter = platform::ToSjis(QStringLiteral("TRXﾌｧｲﾙ(*.trx)|*.trx|全ファイル(*.*)|*.*"));
    s.defaultExt = saving ? ".trx" : "";
    data::TDataFileDialog& dialog = *main_.DataCommands()->Dialogs().FileDialog();
    dialog.Prepare(s);
    // Cancel becomes an empty optional, which keeps it distinct from a chosen path.
    if (main_.RunDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenPath();
  }

  void SetMapCaption(const std::string& utf8) override {
    main_.DrawWindow()->setWindowTitle(QString::fromStdString(utf8));
  }

  void ResetMapForNewMap() override { main_.DrawWindow()->ResetForNewMap(); }

  void ShowLoadedMap() override {
    // A subwindow outside an MDI area has no area, hence the test. Activation comes before
    // setFocus, so that the focus lands in the window that is now active.
    if (QMdiArea* area = main_.MapChild()->mdiArea()) area->setActiveSubWindow(main_.MapChild());
    main_.DrawWindow()->setFocus();
    main_.DrawWindow()->InvalidateMap();
  }

 private:
  // Not owned; the frame outlives this object because its own click handler creates it.
  TMapMain& main_;
};

}  // namespace

void TMapMain::TRXSaveClick() {
  FrameImageWindows windows(*this);
  SaveMapImage(dataCommands_->Context(), windows);
}

void TMapMain::TRXLoadClick() {
  FrameImageWindows windows(*this);
  LoadMapImage(dataCommands_->Context(), windows);
}

}  // namespace frame
