// The settings commands of the frame: map appearance and environment dialogs, and the
// map-selection dialog for the base map and blank maps.
#include "frame/gui/map_main.h"

#include <QLineEdit>

#include "frame/appearance_settings.h"
#include "frame/environment_settings.h"
#include "frame/gui/dialog_parts.h"
#include "frame/gui/environment_dialogs.h"
#include "frame/gui/font_dialogs.h"
#include "frame/gui/number_dialogs.h"
#include "frame/gui/option_dialogs.h"
#include "frame/gui/pattern_dialog.h"
#include "frame/resolve_fonts.h"
#include "data/gui/data_menu_handlers.h"
#include "data/gui/idt_select_dialog.h"
#include "map/blank_map_command.h"
#include "map/drawing_resources.h"
#include "map/gui/draw_window.h"
#include "ui_idt_select_dialog.h"

namespace frame {

namespace {

// Fits FillFromInstalled, which takes a reference, to the pointer form the font dialogs' Apply
// expects.
FontLookup InstalledFontLookup() {
  return [](core::FontRecord* record) { return FillFromInstalled(*record); };
}

}  // namespace

// Shows the pattern most commands here follow: fill from the workspace, place, run, and apply only
// after OK. The dialogs are kept between calls, so filling each time wipes out what a cancelled
// visit left in the controls.
void TMapMain::DefDrawSizeClick() {
  drawSize_->Fill(ws_);
  PlaceDialog(*drawSize_, 18 * metrics_.CharWidth, 3 * metrics_.FontHeight);
  if (RunDialog(*drawSize_) != QDialog::Accepted) return;
  drawSize_->Apply(ws_);
  RepaintMap();
}

// Placed one text line lower than the size dialog.
void TMapMain::DefDrawPositionClick() {
  drawPos_->Fill(ws_);
  PlaceDialog(*drawPos_, 18 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  if (RunDialog(*drawPos_) != QDialog::Accepted) return;
  drawPos_->Apply(ws_);
  RepaintMap();
}

void TMapMain::DefSepNumberClick() {
  sepNum_->Fill(ws_);
  PlaceDialog(*sepNum_, 18 * metrics_.CharWidth, 5 * metrics_.FontHeight);
  // The count applies to the next choropleth; the map shown keeps its classes. A count out of
  // range is said, and the dialog comes back with it to be corrected or cancelled.
  while (RunDialog(*sepNum_) == QDialog::Accepted) {
    // Apply returns false for a refused count. Fill is not called again, so the typed text is
    // still there when the dialog returns.
    if (sepNum_->Apply(ws_, host_)) return;
  }
}

void TMapMain::DefPaintStyleClick() {
  pattern_->Fill(ws_);
  PlaceDialog(*pattern_, 18 * metrics_.CharWidth, 5 * metrics_.FontHeight);
  if (RunDialog(*pattern_) != QDialog::Accepted) return;
  pattern_->Apply(ws_);
  // The patterns are part of the map shown, so it is drawn anew.
  RepaintMap();
}

// The four font commands share this order: the face list is filled before the dialog is, and the
// installed-font lookup is handed to Apply to complete the chosen font's record.
void TMapMain::DefTitleClick() {
  FillFaceList(ws_);
  titlePos_->Fill(ws_);
  PlaceDialog(*titlePos_, 18 * metrics_.CharWidth, 6 * metrics_.FontHeight);
  if (RunDialog(*titlePos_) != QDialog::Accepted) return;
  titlePos_->Apply(ws_, InstalledFontLookup());
  // The number tells which font changed: 0 for the title, 1 for the index, 2 for decorations, 3
  // for area names. This call stands where the other appearance commands call RepaintMap.
  MapFontChanged(0);
}

void TMapMain::DefIndexClick() {
  FillFaceList(ws_);
  indexPos_->Fill(ws_);
  PlaceDialog(*indexPos_, 18 * metrics_.CharWidth, 6 * metrics_.FontHeight);
  if (RunDialog(*indexPos_) != QDialog::Accepted) return;
  indexPos_->Apply(ws_, InstalledFontLookup());
  MapFontChanged(1);
}

void TMapMain::DefDecorClick() {
  FillFaceList(ws_);
  decorFont_->Fill(ws_);
  PlaceDialog(*decorFont_, 18 * metrics_.CharWidth, 7 * metrics_.FontHeight);
  if (RunDialog(*decorFont_) != QDialog::Accepted) return;
  decorFont_->Apply(ws_, InstalledFontLookup());
  MapFontChanged(2);
}

void TMapMain::DefAreaNameClick() {
  FillFaceList(ws_);
  areaDisp_->Fill(ws_);
  PlaceDialog(*areaDisp_, 18 * metrics_.CharWidth, 6 * metrics_.FontHeight);
  if (RunDialog(*areaDisp_) != QDialog::Accepted) return;
  areaDisp_->Apply(ws_, InstalledFontLookup());
  MapFontChanged(3);
}

// This dialog carries a bare value and knows nothing of the workspace, so the command stores the
// style and sets the change flag itself.
void TMapMain::LineWidthClick() {
  borderStyle_->SetValue(ws_.LineStyle);
  PlaceDialog(*borderStyle_, 18 * metrics_.CharWidth, 7 * metrics_.FontHeight);
  if (RunDialog(*borderStyle_) != QDialog::Accepted) return;
  // The buttons stand for styles 0 to 4, so the narrowing loses nothing.
  ws_.LineStyle = static_cast<std::int16_t>(borderStyle_->Value());
  ws_.ChangedSettings |= core::SetLineWidth;
  // The pens are made from the workspace's line style. The old ones are deleted and new ones
  // created after the style is stored and before the repaint; otherwise the map would be drawn
  // with the former lines.
  map::DeletePens(drawWindow_->Resources());
  map::CreatePens(drawWindow_->Resources(), ws_, 1.0);
  RepaintMap();
}

void TMapMain::DefDataDirClick() {
  dirSelect_->Fill(ws_);
  PlaceDialog(*dirSelect_, 15 * metrics_.CharWidth, 3 * metrics_.CaptionHeight);
  if (RunDialog(*dirSelect_) != QDialog::Accepted) return;
  // The dialog only gives the folder; ApplyDataDir gets the host and the view of the file system
  // along with it. The map is not repainted, as the folder does not alter it.
  ApplyDataDir(ws_, host_, dirSelect_->Folder(), FileSystemFolders());
}

void TMapMain::DefDataExtClick() {
  dataExt_->Fill(ws_);
  PlaceDialog(*dataExt_, 15 * metrics_.CharWidth, 4 * metrics_.CaptionHeight);
  if (RunDialog(*dataExt_) != QDialog::Accepted) return;
  // Apply gets the host here, unlike in the appearance dialogs, so that it can speak to the user.
  dataExt_->Apply(ws_, host_);
}

void TMapMain::DefAreaLengthClick() {
  itemLen_->Fill(ws_);
  PlaceDialog(*itemLen_, 15 * metrics_.CharWidth, 5 * metrics_.CaptionHeight);
  if (RunDialog(*itemLen_) != QDialog::Accepted) return;
  itemLen_->Apply(ws_, host_);
}

void TMapMain::AboutBaseMapClick() {
  aboutBaseMap_->Fill(ws_);
  PlaceDialog(*aboutBaseMap_, 20 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  // The result is dropped: this dialog only informs.
  RunDialog(*aboutBaseMap_);
}

// Runs the selection dialog owned by the data commands and returns the name in UTF-8. A cancel
// gives nullopt, while an emptied field gives an empty string, so callers must tell the two apart.
// The offsets count from the frame's outer top left corner: a frame at 100, 50 with offsets 160
// and 64 puts the dialog at 260, 114.
std::optional<std::string> TMapMain::ChooseIdt(const char* caption, int right, int down) {
  data::TIdtSelectDialog* dialog = dataCommands_->Dialogs().IdtDialog();
  const QPoint corner = frameGeometry().topLeft();
  dialog->Prepare(U(caption), ws_.ProgramDir, ws_.BaseMap, corner + QPoint(right, down));
  if (RunDialog(*dialog) != QDialog::Accepted) return std::nullopt;
  return dialog->form().IdtName->text().toStdString();
}

void TMapMain::SelectBaseClick() {
  std::optional<std::string> name = ChooseIdt("基本地図の選択", 20 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  // A cancel leaves the base map alone.
  if (name) ApplyBaseMap(ws_, host_, *name);
}

void TMapMain::WhiteSelMapClick() {
  std::optional<std::string> name = ChooseIdt("白地図：地図選択", 30 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  if (!name) return;
  std::string bare = UsableMapChoice(ws_, *name);
  // An empty result means the choice cannot be used, and the map shown then stays.
  if (!bare.empty()) map::ShowBlankMap(ws_, host_, *drawWindow_, map::BlankMapSource::ChosenFile, bare);
}

void TMapMain::DefINIFileClick() {
  iniEmb_->Fill(ws_);
  PlaceDialog(*iniEmb_, 15 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  if (RunDialog(*iniEmb_) != QDialog::Accepted) return;
  // Takes effect in the workspace alone; nothing is redrawn.
  iniEmb_->Apply(ws_);
}

}  // namespace frame
