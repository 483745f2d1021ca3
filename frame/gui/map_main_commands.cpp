// The frame's own commands: decoration arming, zoom, help, the tools menu and the about box.
#include "frame/gui/map_main.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "core/messages.h"
#include "frame/decoration_arming.h"
#include "frame/gui/dialog_parts.h"
#include "frame/gui/help_window.h"
#include "frame/gui/option_dialogs.h"
#include "frame/zoom.h"
#include "map/gui/draw_window.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "ui_about_dialog.h"
#include "version.h"

namespace frame {

// Arms a click on the map for a decoration, then brings the menu marks into line. The chooser
// handed to ArmDecoration writes the colour only after the dialog is accepted; a cancel returns
// false and leaves it as it was.
void TMapMain::ArmDecorationClick(int mode) {
  ColourChooser choose = [this](const std::string& caption, std::uint8_t* colour) {
    fillColor_->setWindowTitle(platform::ToUnicode(caption));
    fillColor_->SetValue(*colour);
    PlaceDialog(*fillColor_, 28 * metrics_.CharWidth, 7 * metrics_.FontHeight);
    if (RunDialog(*fillColor_) != QDialog::Accepted) return false;
    *colour = fillColor_->Value();
    return true;
  };
  // When arming is refused, the cursor and the marks stay as they were.
  if (!ArmDecoration(ws_, mode, choose)) return;
  drawWindow_->UpdateCursor();
  // The marks come from the stored mode, not from the argument, and all nine are set, so the mark
  // of an earlier mode goes out.
  std::array<bool, 9> marks = DecorationChecks(ws_.DecorationMode);
  static const char* const kArming[] = {"DecChar1", "DecChar2", "DecLine", "DecDot", "DecRect",
                                        "DecCircle", "DecSquare", "DecTri", "DecCross"};
  for (int i = 0; i < 9; ++i) items_.value(kArming[i])->setChecked(marks[i]);
}

void TMapMain::SpeedExLarge() {
  EndFit();  // the magnification is seen at its own size
  ZoomIn(ws_);
  RepaintMap();
}

void TMapMain::SpeedExSmall() {
  EndFit();
  ZoomOut(ws_);
  RepaintMap();
}

void TMapMain::FitToWindowClick() {
  drawWindow_->SetFitToWindow(!drawWindow_->FitsToWindow());
  // The mark is read back from the window, so it shows the state the window really took.
  items_.value("FitToWindow")->setChecked(drawWindow_->FitsToWindow());
}

void TMapMain::EndFit() {
  drawWindow_->SetFitToWindow(false);
  items_.value("FitToWindow")->setChecked(false);
}

void TMapMain::OpenHelp(const char* extension) {
  const std::string name = ws_.ProgramName + extension;
  const QString path = QString::fromStdString(platform::ExistingPath(ws_.ProgramDir + name));
  // The name is turned into Shift-JIS because message texts travel in it.
  if (!help_->Open(path)) core::ShowMessage(host_, core::MsgFileUnreadable, platform::Utf8ToSjis(name));
}

void TMapMain::MapHelpClick() { OpenHelp(".HLP"); }

void TMapMain::TechHelpClick() { OpenHelp(".HL2"); }

void TMapMain::NewMenuClick(int index) {
  // An index outside the tool list is ignored.
  if (index >= 0 && index < static_cast<int>(tools_.size())) StartTool(tools_[index]);
}

void TMapMain::AboutTirumaClick() {
  // Built on first use and kept as a child of the frame. The local form only hands out pointers;
  // the widgets belong to the dialog and outlive it.
  if (!about_) {
    about_ = new QDialog(this);
    Ui::TAboutDialog form;
    form.setupUi(about_);
    QSvgRenderer renderer(QStringLiteral(":/icons/tiruma2.svg"));
    QPixmap pixmap(64, 64);
    // A new QPixmap has undefined contents, so it is cleared before the icon is drawn over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // The painter is still in scope, so it must let go of the pixmap before the label takes it.
    painter.end();
    form.Icon->setPixmap(pixmap);
    form.Version->setText(QStringLiteral("Version " TIRUMA2_VERSION));
    for (QLabel* label : {form.Icon, form.ProductName, form.ProductLine, form.Version}) label->setAlignment(Qt::AlignCenter);
    ConnectButtons(about_);
  }
  PlaceDialog(*about_, 20 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  RunDialog(*about_);
}

}  // namespace frame
