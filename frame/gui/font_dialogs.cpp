/*
 * Fills the font dialogs from the workspace and writes their choices back. InstalledFaces gathers
 * the faces, FillFaceList caches them in the workspace, and FontFields moves a face and a size
 * between a font record and two combo boxes on behalf of every dialog. FillFaceList has to run
 * before a dialog's Fill, which reads the face list but does not build it. Fill loads the widgets
 * and Apply stores them; the area-name dialog also captures its buttons in done, and its Apply
 * relies on that.
 */
#include "frame/gui/font_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QRadioButton>

#include "core/index_mode.h"
#include "frame/gui/dialog_parts.h"
#include "platform/fonts.h"
#include "ui_area_disp_dialog.h"
#include "ui_decor_font_dialog.h"
#include "ui_index_pos_dialog.h"
#include "ui_title_pos_dialog.h"

namespace frame {

QStringList InstalledFaces() {
  const QStringList families = QFontDatabase::families();
  QStringList faces;
  // The duplicate test matters because a face can be both configured with substitutes and
  // installed itself.
  auto add = [&](const QString& face) {
    // A face the settings file cannot hold in Shift-JIS could never be found again.
    if (!faces.contains(face) && platform::ToUnicode(platform::ToSjis(face)) == face) faces << face;
  };
  for (const QString& face : platform::SubstitutedFaces()) {
    // The configured face is offered under its own name, not the substitute's, and the first
    // installed substitute is enough to add it.
    for (const QString& s : QFont::substitutes(face)) {
      if (families.contains(s, Qt::CaseInsensitive)) {
        add(face);
        break;
      }
    }
  }
  for (const QString& f : families) {
    if (!QFontDatabase::isPrivateFamily(f)) add(f);
  }
  faces.sort(Qt::CaseInsensitive);
  return faces;
}

void FillFaceList(core::Workspace& ws) {
  // A filled list is kept as it is, so a font installed later does not show up while the list
  // stands.
  if (!ws.FaceList.empty()) return;
  for (const QString& face : InstalledFaces()) ws.FaceList.push_back(Sjis(face));
}

void FontFields::Fill(const core::FontRecord& record, const core::Workspace& ws) const {
  FontType->clear();
  for (const std::string& face : ws.FaceList) FontType->addItem(Text(face));
  int index = FontType->findText(Text(record.FaceName));
  // A face that is not in the list shows the first entry instead, and Apply then passes on that
  // entry rather than the record's old face.
  FontType->setCurrentIndex(index >= 0 ? index : 0);
  FontSize->clear();
  for (const std::string& size : ws.SizeList) FontSize->addItem(Text(size));
  // The sign is turned for display: a Height of -12 is shown as 12.
  FontSize->setEditText(QString::number(-record.Height));
}

void FontFields::Apply(core::FontRecord& record, const FontLookup& lookup) const {
  ApplyFontChoice(record, Sjis(FontType->currentText()), Sjis(FontSize->currentText()), lookup);
}

TTitlePosDialog::TTitlePosDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TTitlePosDialog>()) {
  ui_->setupUi(this);
  XPos = ui_->XPos;
  YPos = ui_->YPos;
  // FontFields only points at the form's widgets, so setupUi must have created them first; the
  // dialog owns them.
  Font = {ui_->FontType, ui_->FontSize};
  ConnectButtons(this);
}

TTitlePosDialog::~TTitlePosDialog() = default;

void TTitlePosDialog::Fill(const core::Workspace& ws) {
  XPos->setText(QString::number(ws.TitleX));
  YPos->setText(QString::number(ws.TitleY));
  Font.Fill(ws.TitleFont, ws);
  XPos->setFocus();
}

void TTitlePosDialog::Apply(core::Workspace& ws, const FontLookup& lookup) const {
  ApplyTitlePosition(ws, Sjis(XPos->text()), Sjis(YPos->text()));
  Font.Apply(ws.TitleFont, lookup);
}

TIndexPosDialog::TIndexPosDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TIndexPosDialog>()) {
  ui_->setupUi(this);
  XPos = ui_->XPos;
  YPos = ui_->YPos;
  // The leading nullptr makes each index equal to its button's number; index 0 must not be
  // dereferenced.
  RadioButton = {nullptr, ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3, ui_->RadioButton4, ui_->RadioButton5};
  NestedCircles = ui_->NestedCircles;
  Font = {ui_->FontType, ui_->FontSize};
  ConnectButtons(this);
}

TIndexPosDialog::~TIndexPosDialog() = default;

void TIndexPosDialog::Fill(const core::Workspace& ws) {
  XPos->setText(QString::number(ws.IndexOffsetX));
  YPos->setText(QString::number(ws.IndexOffsetY));
  // The buttons show what the map draws: every mode but 1 and 2 (mod 4, truncated) hides the
  // legend, and every mode from 4 up uses the "1.0～1.9" notation.
  const core::LegendOrder order = core::LegendOrderOf(ws.IndexMode);
  // Mode 7, for example, checks button 3, since 7 mod 4 is 3 and the legend is hidden, and button
  // 5, since it is at least 4.
  RadioButton[order == core::LegendOrder::Ascending ? 1 : order == core::LegendOrder::Descending ? 2 : 3]->setChecked(true);
  RadioButton[core::InsideNotation(ws.IndexMode) ? 5 : 4]->setChecked(true);
  NestedCircles->setChecked(ws.NestedCircleLegend);
  Font.Fill(ws.IndexFont, ws);
  XPos->setFocus();
}

void TIndexPosDialog::Apply(core::Workspace& ws, const FontLookup& lookup) const {
  // Order 1 is also the result when none of the three order buttons is checked.
  int order = RadioButton[2]->isChecked() ? 2 : RadioButton[3]->isChecked() ? 3 : 1;
  ApplyIndexSettings(ws, Sjis(XPos->text()), Sjis(YPos->text()), order, RadioButton[5]->isChecked());
  ws.NestedCircleLegend = NestedCircles->isChecked();
  Font.Apply(ws.IndexFont, lookup);
}

TDecorFontDialog::TDecorFontDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDecorFontDialog>()) {
  ui_->setupUi(this);
  Font = {ui_->FontType, ui_->FontSize};
  ConnectButtons(this);
}

TDecorFontDialog::~TDecorFontDialog() = default;

void TDecorFontDialog::Fill(const core::Workspace& ws) {
  Font.Fill(ws.FancyFont, ws);
  Font.FontType->setFocus();
}

void TDecorFontDialog::Apply(core::Workspace& ws, const FontLookup& lookup) const {
  Font.Apply(ws.FancyFont, lookup);
  ws.ChangedSettings |= core::SetFancyFont;
}

TAreaDispDialog::TAreaDispDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TAreaDispDialog>()) {
  ui_->setupUi(this);
  WriteSW = {nullptr, ui_->WriteSW1, ui_->WriteSW2, ui_->WriteSW3};
  BackSW = {nullptr, ui_->BackSW1, ui_->BackSW2};
  PrefSW = {nullptr, ui_->PrefSW1, ui_->PrefSW2};
  OrderSW = {nullptr, ui_->OrderSW1, ui_->OrderSW2};
  AreaSW = {nullptr, ui_->AreaSW1, ui_->AreaSW2};
  AvoidOverlap = ui_->AvoidOverlap;
  Font = {ui_->FontType, ui_->FontSize};
  ConnectButtons(this);
}

TAreaDispDialog::~TAreaDispDialog() = default;

void TAreaDispDialog::Fill(const core::Workspace& ws) {
  AreaNameChoice c = AreaNameChoiceOf(ws.AreaNameFlags);
  // A writing value with no button leaves the group without a selection.
  SelectOnly({WriteSW[1], WriteSW[2], WriteSW[3]}, c.write >= 0 ? WriteSW[c.write + 1] : nullptr);
  BackSW[c.transparent ? 2 : 1]->setChecked(true);
  PrefSW[c.shorten ? 2 : 1]->setChecked(true);
  OrderSW[c.fromEnd ? 2 : 1]->setChecked(true);
  AreaSW[c.dataOnly ? 2 : 1]->setChecked(true);
  value_ = ws.AreaNameFlags;
  AvoidOverlap->setChecked(ws.AvoidNameOverlap);
  Font.Fill(ws.AreaFont, ws);
  Font.FontType->setFocus();
}

// QDialog comes through here for accept and reject alike, so value_ is rebuilt from the buttons on
// Cancel as well; the workspace changes only in Apply.
void TAreaDispDialog::done(int result) {
  AreaNameChoice c;
  // With no writing button checked, write becomes 0, the first button's value.
  c.write = WriteSW[2]->isChecked() ? 1 : WriteSW[3]->isChecked() ? 2 : 0;
  c.transparent = BackSW[2]->isChecked();
  c.shorten = PrefSW[2]->isChecked();
  c.fromEnd = OrderSW[2]->isChecked();
  c.dataOnly = AreaSW[2]->isChecked();
  value_ = AreaNameFlagsOf(c);
  QDialog::done(result);
}

void TAreaDispDialog::Apply(core::Workspace& ws, const FontLookup& lookup) const {
  // The buttons are not read here: before done has run, value_ still holds the flags that Fill
  // loaded. The overlap box and the font are read straight from their widgets.
  ws.AreaNameFlags = value_;
  ws.AvoidNameOverlap = AvoidOverlap->isChecked();
  Font.Apply(ws.AreaFont, lookup);
  ws.ChangedSettings |= core::SetAreaFont;
}

}  // namespace frame
