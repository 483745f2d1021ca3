/*
 * Moves numbers between the workspace and the edit fields of three small dialogs. The caller runs
 * Fill before showing a dialog and Apply after OK; Fill changes only the widgets. The typed text
 * is not checked here: Apply converts it to Shift-JIS and hands it to the settings functions,
 * which do the reading and storing.
 */
#include "frame/gui/number_dialogs.h"

#include "frame/appearance_settings.h"
#include "frame/gui/dialog_parts.h"
#include "ui_draw_pos_dialog.h"
#include "ui_draw_size_dialog.h"
#include "ui_sep_num_dialog.h"

namespace frame {

TDrawSizeDialog::TDrawSizeDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDrawSizeDialog>()) {
  ui_->setupUi(this);
  // Shortcuts to widgets that setupUi has just created, so these lines must follow it.
  LastMap = ui_->LastMap;
  LastRes = ui_->LastRes;
  XRes = ui_->XRes;
  YRes = ui_->YRes;
  ConnectButtons(this);
}

TDrawSizeDialog::~TDrawSizeDialog() = default;

void TDrawSizeDialog::Fill(const core::Workspace& ws) {
  XRes->setText(QString::fromStdString(FormatScale(ws.DrawScaleX)));
  YRes->setText(QString::fromStdString(FormatScale(ws.DrawScaleY)));
  // The two labels are information about the map size and are never read back by Apply.
  MapSizeInfo info = MapSizeInfoFor(ws);
  LastMap->setText(Text(info.LastMap));
  LastRes->setText(Text(info.LastRes));
  // Puts the cursor in the first field each time the dialog is filled.
  XRes->setFocus();
}

void TDrawSizeDialog::Apply(core::Workspace& ws) const { ApplyDrawSize(ws, Sjis(XRes->text()), Sjis(YRes->text())); }

TDrawPosDialog::TDrawPosDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDrawPosDialog>()) {
  ui_->setupUi(this);
  XPos = ui_->XPos;
  YPos = ui_->YPos;
  ConnectButtons(this);
}

TDrawPosDialog::~TDrawPosDialog() = default;

void TDrawPosDialog::Fill(const core::Workspace& ws) {
  XPos->setText(QString::number(ws.DrawOffsetX));
  YPos->setText(QString::number(ws.DrawOffsetY));
  XPos->setFocus();
}

// Both offsets go over as text in one call, so ApplyDrawPosition sees the pair together.
void TDrawPosDialog::Apply(core::Workspace& ws) const {
  ApplyDrawPosition(ws, Sjis(XPos->text()), Sjis(YPos->text()));
}

TSepNumDialog::TSepNumDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TSepNumDialog>()) {
  ui_->setupUi(this);
  Num = ui_->Num;
  ConnectButtons(this);
}

TSepNumDialog::~TSepNumDialog() = default;

void TSepNumDialog::Fill(const core::Workspace& ws) {
  Num->setText(QString::number(ws.ClassCount));
  Num->setFocus();
}

// The host is passed on so that a refused count can be reported; the result tells whether it was
// taken.
bool TSepNumDialog::Apply(core::Workspace& ws, platform::Host& host) const {
  return ApplySepNumber(ws, host, Sjis(Num->text()));
}

}  // namespace frame
