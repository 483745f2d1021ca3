/*
 * Lets the user settle the class limits while the area counts follow each edit. Load fills the
 * controls from the workspace and sets ws_, which switches the signal handlers on; until then
 * Propose and ShowCounts return at once. A change of proposal runs Propose, ShowLimits and
 * ShowCounts, while an edited field runs ShowCounts alone. Store writes the controls back, and Run
 * clears ws_ after it.
 */
#include "map/gui/data_info_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/class_proposal.h"
#include "core/limits.h"
#include "core/statistics.h"
#include "core/text_utils.h"
#include "platform/qt_text.h"
#include "platform/window_place.h"
#include "ui_data_info_dialog.h"

namespace map {

using platform::ToSjis;
using platform::ToUnicode;

// With an average width of 8, a height of 16 and a main window at (100, 50), the dialog opens at
// (100 + 176, 50 + 80) = (276, 130).
QPoint StatisticsDialogPosition(const QRect& anchor, const core::FontRecord& gridFont) {
  QFont font(ToUnicode(gridFont.FaceName));
  // The height may be negative, so its absolute value is taken. Zero keeps the font's default
  // size, because Qt accepts only positive pixel sizes.
  if (gridFont.Height != 0) font.setPixelSize(std::abs(gridFont.Height));
  QFontMetrics metrics(font);
  return anchor.topLeft() + QPoint(22 * metrics.averageCharWidth(), 5 * metrics.height());
}

namespace {

std::array<QLabel*, 9> StatLabels(const Ui::TDataInfoDialog& ui) {
  return {ui.Stat0, ui.Stat1, ui.Stat2, ui.Stat3, ui.Stat4, ui.Stat5, ui.Stat6, ui.Stat7, ui.Stat8};
}

std::array<QLabel*, 9> TileLabels(const Ui::TDataInfoDialog& ui) {
  return {ui.Tile0, ui.Tile1, ui.Tile2, ui.Tile3, ui.Tile4, ui.Tile5, ui.Tile6, ui.Tile7, ui.Tile8};
}

std::array<QLineEdit*, 7> SepFields(const Ui::TDataInfoDialog& ui) {
  return {ui.Sep1, ui.Sep2, ui.Sep3, ui.Sep4, ui.Sep5, ui.Sep6, ui.Sep7};
}

std::array<QLabel*, 8> CountLabels(const Ui::TDataInfoDialog& ui) {
  return {ui.Count1, ui.Count2, ui.Count3, ui.Count4, ui.Count5, ui.Count6, ui.Count7, ui.Count8};
}

// There are eight entries for seven fields, so the last one stays empty. The cut comes after the
// conversion because the limit counts Shift-JIS bytes, not characters.
std::array<std::string, 8> FieldTexts(const Ui::TDataInfoDialog& ui) {
  std::array<std::string, 8> texts;
  auto seps = SepFields(ui);
  for (int k = 0; k < 7; ++k) texts[k] = core::CutBytes(ToSjis(seps[k]->text()), core::StatTextBytes);
  return texts;
}

}  // namespace

TDataInfoDialog::TDataInfoDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDataInfoDialog>()) {
  ui_->setupUi(this);
  // The statistics are right-aligned texts with leading blanks; a fixed-pitch face keeps
  // their digits in columns.
  QFont fixed("monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  for (QLabel* l : StatLabels(*ui_)) l->setFont(fixed);
  for (QLabel* l : TileLabels(*ui_)) l->setFont(fixed);
  // A group of their own: the boundary-rule buttons share the dialog as their parent.
  proposals_ = new QButtonGroup(this);
  // The position in this array is both the button's id in the group and the ProposalMethod value,
  // which lets checkedId() be cast straight to the method.
  QRadioButton* buttons[] = {ui_->Propose0, ui_->Propose1, ui_->Propose2, ui_->Propose3};
  static_assert(std::size(buttons) == core::ProposalCount, "a button for each proposal method");
  for (int i = 0; i < core::ProposalCount; ++i) {
    buttons[i]->setText(QString::fromUtf8(core::ProposalLabel(static_cast<core::ProposalMethod>(i))));
    proposals_->addButton(buttons[i], i);
  }
  // A switch toggles two buttons, one off and one on. Acting on the second only computes the
  // proposal once.
  connect(proposals_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) Propose();
  });
  connect(ui_->NiceBox, &QCheckBox::toggled, this, [this] { Propose(); });
  // textChanged also fires for setText, so the counts follow the limits written by ShowLimits as
  // well as typing.
  for (QLineEdit* e : SepFields(*ui_)) connect(e, &QLineEdit::textChanged, this, [this] { ShowCounts(); });
  connect(ui_->Method1, &QRadioButton::toggled, this, [this] { ShowCounts(); });
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TDataInfoDialog::~TDataInfoDialog() = default;

void TDataInfoDialog::Load(core::Workspace& ws) {
  ws_ = nullptr;  // no proposal while the controls are set
  // The state at loading is kept because Propose overwrites the workspace while the dialog is
  // open; Store needs the old values to see what changed.
  loadedProposal_ = ws.Proposal;
  loadedNice_ = ws.NiceLimits;
  // A proposal number past the last method checks the first button instead of asking the group for
  // an id it does not have.
  proposals_->button(ws.Proposal < core::ProposalCount ? ws.Proposal : 0)->setChecked(true);
  ui_->NiceBox->setChecked(ws.NiceLimits);
  loadedFill_ = ws.FillColours;
  ui_->ColourBox->setChecked(!ws.FillColours.empty());
  auto stats = StatLabels(*ui_);
  auto tiles = TileLabels(*ui_);
  for (int i = 0; i < 9; ++i) {
    stats[i]->setText(ToUnicode(ws.StatisticsTexts[i]));
    tiles[i]->setText(ToUnicode(ws.PercentileTexts[i]));
  }
  if (ws.ClassMethod == 2)
    ui_->Method2->setChecked(true);
  else
    ui_->Method1->setChecked(true);
  // Must come before ShowLimits, which reads the limits through ws_ without checking it.
  ws_ = &ws;
  ShowLimits();
  ui_->Sep1->setFocus();
}

void TDataInfoDialog::ShowLimits() {
  auto seps = SepFields(*ui_);
  for (int k = 0; k < 7; ++k) seps[k]->setText(ToUnicode(ws_->LimitDraft[k]));
  // Needed even though the fields signal their changes: when the new limits equal the old texts,
  // no textChanged is sent, yet the notes may differ.
  ShowCounts();
}

void TDataInfoDialog::ShowCounts() {
  if (!ws_) return;
  // The count uses the fields as they stand, not LimitDraft, which typing does not touch before
  // Store.
  const core::ClassTally tally = core::CountClasses(*ws_, FieldTexts(*ui_), ui_->Method2->isChecked() ? 2 : 1);
  auto labels = CountLabels(*ui_);
  for (int k = 0; k < 8; ++k)
    labels[k]->setText(k < tally.classes ? QString("区分%1：%2 区域").arg(k + 1).arg(tally.count[k]) : QString());
  // The areas outside the classes go into the first free label: with 5 classes, labels 0 to 4 hold
  // the classes and label 5 this line. With 8 classes no label is free, and the test keeps the
  // index inside the array.
  if (tally.unplaced > 0 && tally.classes < 8)
    labels[tally.classes]->setText(QString("区分外：%1 区域").arg(tally.unplaced));
  // Why the proposal has fewer classes, and which classes are left without an area.
  const int classes = std::clamp<int>(ws_->ClassCount, 2, 8);
  QStringList notes;
  // With 5 classes asked for and 3 proposed the note appears; a ProposedClasses of 0 gives none.
  if (ws_->ProposedClasses > 0 && ws_->ProposedClasses < classes)
    notes << QString("異なる値が %1 個しかないため、%1 区分です。").arg(ws_->ProposedClasses);
  if (const std::string empty = core::EmptyClassesNote(tally); !empty.empty())
    notes << QString::fromStdString(empty) + QString("。");
  ui_->ProposalNote->setText(notes.join(' '));
}

// A new proposal from the values already measured: the statistics do not change, the limits do.
void TDataInfoDialog::Propose() {
  if (!ws_) return;
  // checkedId() is -1 when no button is checked; the maximum turns that into method 0.
  ws_->Proposal = static_cast<core::ProposalMethod>(std::max(0, proposals_->checkedId()));
  ws_->NiceLimits = ui_->NiceBox->isChecked();
  // If the statistics are not ready, the fields keep the limits they had.
  if (core::ComputeStatistics(*ws_) == core::StatisticsReady) ShowLimits();
}

void TDataInfoDialog::Store(core::Workspace& ws) const {
  const std::array<std::string, 8> texts = FieldTexts(*ui_);
  for (int k = 0; k < 7; ++k) ws.LimitDraft[k] = texts[k];
  ws.ClassMethod = ui_->Method2->isChecked() ? 2 : 1;
  const auto method = static_cast<core::ProposalMethod>(std::max(0, proposals_->checkedId()));
  // Both choices are compared with the values from Load, since ws may already hold the new ones
  // from Propose.
  const bool nice = ui_->NiceBox->isChecked();
  // Kept for the next start with the class count it belongs to.
  if (method != loadedProposal_ || nice != loadedNice_) ws.ChangedSettings |= core::SetDivision;
  ws.Proposal = method;
  ws.NiceLimits = nice;
  // The colours chosen last in the pattern dialog, or the first sequential ramp.
  const std::string fill =
      ui_->ColourBox->isChecked() ? (loadedFill_.empty() ? std::string(kDefaultRamp) : loadedFill_) : std::string();
  // Ticking the box with no earlier colours gives "YlOrRd" and marks the change, and clearing it
  // after a loaded fill gives an empty text and marks it too. A box left as loaded marks nothing.
  if (fill != loadedFill_) ws.ChangedSettings |= core::SetPattern;
  ws.FillColours = fill;
}

bool TDataInfoDialog::Run(core::Workspace& ws, QPoint at) {
  Load(ws);
  platform::PlaceWindowFrameAt(*this, at);
  bool ok = exec() == QDialog::Accepted;
  Store(ws);
  // From here on, signals from the controls no longer reach the workspace, which the caller may
  // release.
  ws_ = nullptr;
  return ok;
}

std::function<bool(core::Workspace&)> TDataInfoDialog::Runner(const QWidget& anchor) {
  // The dialog and the anchor are held by reference and must outlive the function; the workspace
  // comes with each call.
  return [this, &anchor](core::Workspace& ws) {
    return Run(ws, StatisticsDialogPosition(anchor.frameGeometry(), ws.GridFont));
  };
}

}  // namespace map
