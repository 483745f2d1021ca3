#include "map/gui/data_info_dialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstdlib>

#include "core/limits.h"
#include "core/text_utils.h"
#include "platform/qt_text.h"
#include "ui_data_info_dialog.h"

namespace map {

using platform::ToSjis;
using platform::ToUnicode;

QPoint StatisticsDialogPosition(const QRect& anchor, const core::FontRecord& gridFont) {
  QFont font(ToUnicode(gridFont.FaceName));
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

}  // namespace

TDataInfoDialog::TDataInfoDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDataInfoDialog>()) {
  ui_->setupUi(this);
  // The statistics are right-aligned texts with leading blanks; a fixed-pitch face keeps
  // their digits in columns.
  QFont fixed("monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  for (QLabel* l : StatLabels(*ui_)) l->setFont(fixed);
  for (QLabel* l : TileLabels(*ui_)) l->setFont(fixed);
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TDataInfoDialog::~TDataInfoDialog() = default;

void TDataInfoDialog::Load(const core::Workspace& ws) {
  auto stats = StatLabels(*ui_);
  auto tiles = TileLabels(*ui_);
  for (int i = 0; i < 9; ++i) {
    stats[i]->setText(ToUnicode(ws.StatisticsTexts[i]));
    tiles[i]->setText(ToUnicode(ws.PercentileTexts[i]));
  }
  auto seps = SepFields(*ui_);
  for (int k = 0; k < 7; ++k) seps[k]->setText(ToUnicode(ws.LimitDraft[k]));
  if (ws.ClassMethod == 2)
    ui_->Method2->setChecked(true);
  else
    ui_->Method1->setChecked(true);
  ui_->Sep1->setFocus();
}

void TDataInfoDialog::Store(core::Workspace& ws) const {
  auto seps = SepFields(*ui_);
  for (int k = 0; k < 7; ++k) ws.LimitDraft[k] = core::CutBytes(ToSjis(seps[k]->text()), core::StatTextBytes);
  ws.ClassMethod = ui_->Method2->isChecked() ? 2 : 1;
}

bool TDataInfoDialog::Run(core::Workspace& ws, QPoint at) {
  Load(ws);
  move(at);
  bool ok = exec() == QDialog::Accepted;
  Store(ws);
  return ok;
}

std::function<bool(core::Workspace&)> TDataInfoDialog::Runner(const QWidget& anchor) {
  return [this, &anchor](core::Workspace& ws) {
    return Run(ws, StatisticsDialogPosition(anchor.frameGeometry(), ws.GridFont));
  };
}

}  // namespace map
