/*
 * Moves the circle settings between the core's Shift-JIS texts and colour numbers and the widgets
 * of a modal form. The function made by Runner works out the position and calls Run, which goes
 * through Load, the modal loop and Result in that order. Nothing is kept outside the widgets, so
 * what Result returns is what the form shows at that moment.
 */
#include "map/gui/circle_info_dialog.h"

#include <QFont>
#include <QRadioButton>
#include <array>

#include "map/gui/data_info_dialog.h"
#include "platform/qt_text.h"
#include "platform/window_place.h"
#include "ui_circle_info_dialog.h"

namespace map {

using platform::ToSjis;
using platform::ToUnicode;

namespace {

// The index in this array is the colour number: PB1 is colour 0 and PB9 is colour 8. Load and
// Result both rely on this order.
std::array<QRadioButton*, 9> PlusButtons(const Ui::TCircleInfoDialog& ui) {
  return {ui.PB1, ui.PB2, ui.PB3, ui.PB4, ui.PB5, ui.PB6, ui.PB7, ui.PB8, ui.PB9};
}

std::array<QRadioButton*, 9> MinusButtons(const Ui::TCircleInfoDialog& ui) {
  return {ui.MB1, ui.MB2, ui.MB3, ui.MB4, ui.MB5, ui.MB6, ui.MB7, ui.MB8, ui.MB9};
}

// With no button checked the fallback is returned, so the result stays within 0..8.
int CheckedIndex(const std::array<QRadioButton*, 9>& buttons, int fallback) {
  for (int i = 0; i < 9; ++i)
    if (buttons[i]->isChecked()) return i;
  return fallback;
}

}  // namespace

TCircleInfoDialog::TCircleInfoDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TCircleInfoDialog>()) {
  ui_->setupUi(this);
  QFont fixed("monospace");
  // The hint lets Qt choose another fixed-pitch face where no family called "monospace" is
  // installed.
  fixed.setStyleHint(QFont::TypeWriter);
  ui_->MaxLabel->setFont(fixed);
  ui_->MinLabel->setFont(fixed);
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TCircleInfoDialog::~TCircleInfoDialog() = default;

void TCircleInfoDialog::Load(const core::CircleDialogTexts& texts, int plusColour, int minusColour) {
  ui_->MaxLabel->setText(ToUnicode(texts.max));
  ui_->MinLabel->setText(ToUnicode(texts.min));
  ui_->Rad->setText(ToUnicode(texts.radius));
  ui_->Dat->setText(ToUnicode(texts.reference));
  ui_->Bas->setText(ToUnicode(texts.base));
  auto plus = PlusButtons(*ui_);
  auto minus = MinusButtons(*ui_);
  // Colours out of 0..8 (a hand-made map image file) leave the first choice checked.
  plus[plusColour >= 0 && plusColour <= 8 ? plusColour : 0]->setChecked(true);
  minus[minusColour >= 0 && minusColour <= 8 ? minusColour : 0]->setChecked(true);
  ui_->Rad->setFocus();
}

// The texts are handed on as typed, converted but not checked for being numbers.
core::CircleDialogResult TCircleInfoDialog::Result() const {
  core::CircleDialogResult result;
  result.radius = ToSjis(ui_->Rad->text());
  result.reference = ToSjis(ui_->Dat->text());
  result.base = ToSjis(ui_->Bas->text());
  result.plusColour = CheckedIndex(PlusButtons(*ui_), 0);
  result.minusColour = CheckedIndex(MinusButtons(*ui_), 0);
  return result;
}

bool TCircleInfoDialog::Run(const core::CircleDialogTexts& texts, int plusColour, int minusColour, QPoint at,
                            core::CircleDialogResult* result) {
  Load(texts, plusColour, minusColour);
  platform::PlaceWindowFrameAt(*this, at);
  // The result is filled after a cancel too, so only the return value tells the caller whether to
  // use it.
  bool ok = exec() == QDialog::Accepted;
  *result = Result();
  return ok;
}

std::function<bool(const core::CircleDialogTexts&, int, int, core::CircleDialogResult*)> TCircleInfoDialog::Runner(
    const QWidget& anchor, const core::Workspace& ws) {
  // The function holds this dialog, the anchor and the workspace by reference, so all three must
  // outlive it. The position is worked out at each call and so follows a moved window or a changed
  // grid font.
  return [this, &anchor, &ws](const core::CircleDialogTexts& texts, int plus, int minus,
                              core::CircleDialogResult* result) {
    return Run(texts, plus, minus, StatisticsDialogPosition(anchor.frameGeometry(), ws.GridFont), result);
  };
}

}  // namespace map
