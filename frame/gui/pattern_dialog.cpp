/*
 * Edits how the classes of a map are filled, by typed pattern symbols or by colours. Fill copies
 * the workspace into the controls and remembers the patterns of one class count; a change of mode,
 * ramp or colour text then runs ShowPreview, which redraws the sample and decides whether OK is
 * enabled. Apply takes the workspace by reference and is the one place that changes it, so closing
 * the dialog without calling it leaves the settings alone. FillText turns the controls into the
 * stored fill text for both the preview and Apply, which keeps the two in agreement.
 */
#include "frame/gui/pattern_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/colour_ramps.h"
#include "frame/appearance_settings.h"
#include "frame/gui/dialog_parts.h"
#include "ui_pattern_dialog.h"

namespace frame {

namespace {
constexpr int kSwatch = 32;

// Pictures of patterns first .. first + count - 1 in rows of five, each above its symbol.
void AddPictures(QWidget* group, QGridLayout* grid, int first, int count, std::array<QLabel*, 35>& pictures) {
  for (int i = 0; i < count; ++i) {
    int p = first + i;
    auto* cell = new QVBoxLayout;
    auto* picture = new QLabel(group);
    picture->setObjectName(QString("Pattern%1").arg(p));
    picture->setFixedSize(kSwatch, kSwatch);
    picture->setFrameShape(QFrame::Box);
    auto* symbol = new QLabel(QString(QChar(PatternSymbol(p))), group);
    symbol->setAlignment(Qt::AlignCenter);
    cell->addWidget(picture, 0, Qt::AlignHCenter);
    cell->addWidget(symbol);
    grid->addLayout(cell, i / 5, i % 5);
    pictures[p] = picture;
  }
}

const char* KindLabel(core::RampKind kind) {
  switch (kind) {
    case core::RampKind::Sequential: return "連続色";
    case core::RampKind::Diverging: return "二極色";
    default: return "区別色";
  }
}

}  // namespace

TPatternDialog::TPatternDialog(QWidget* parent, SwatchPainter painter)
    : QDialog(parent), ui_(std::make_unique<Ui::TPatternDialog>()), painter_(std::move(painter)) {
  ui_->setupUi(this);
  QLineEdit* fields[] = {ui_->Order2, ui_->Order3, ui_->Order4, ui_->Order5, ui_->Order6, ui_->Order7, ui_->Order8};
  // Order is indexed by class count, so Order[0] and Order[1] stay null and must not be used.
  for (int i = 2; i <= 8; ++i) {
    Order[i] = fields[i - 2];
    // Room for eight symbols and their seven separators.
    Order[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QString(17, QChar('0'))) + 12);
  }
  AddPictures(ui_->SystemGroup, ui_->SystemStyles, 0, 15, Pictures);
  AddPictures(ui_->TirumaGroup, ui_->TirumaStyles, 15, 20, Pictures);
  for (const core::ColourRamp& ramp : core::ColourRamps())
    ui_->RampBox->addItem(QString("%1（%2）").arg(ramp.name, QString::fromUtf8(KindLabel(ramp.kind))),
                          QString(ramp.name));
  // The user's own colours have to stay the last item, since Fill finds them at count() - 1. Their
  // empty item data tells them from a ramp, whose data is its name.
  ui_->RampBox->addItem(QString("自分の色"), QString());
  const auto update = [this] { ShowPreview(); };
  // Connected after the items are added: the first addItem already changes the current index and
  // would run ShowPreview on a half-filled list. The toggled signal of this one button reports
  // both switching to colours and switching back.
  connect(ui_->ColourMode, &QRadioButton::toggled, this, update);
  connect(ui_->RampBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, update);
  connect(ui_->UserColours, &QLineEdit::textChanged, this, update);
  ConnectButtons(this);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TPatternDialog::~TPatternDialog() = default;

void TPatternDialog::DrawPictures() {
  for (int p = 0; p < 35; ++p) {
    // Two pixels less than the label each way, which leaves room for its one-pixel frame.
    QPixmap pixmap(kSwatch - 2, kSwatch - 2);
    pixmap.fill(Qt::white);
    // Calling an empty std::function throws, so without a painter the pictures stay white.
    if (painter_) {
      QPainter painter(&pixmap);
      painter_(painter, pixmap.rect(), p);
    }
    Pictures[p]->setPixmap(pixmap);
  }
}

void TPatternDialog::Fill(const core::Workspace& ws) {
  for (int i = 2; i <= 8; ++i) Order[i]->setText(QString::fromStdString(PatternOrderText(ws, i)));
  DrawPictures();
  // classes_ and order_ are set before the controls, whose change signals already run ShowPreview
  // with them. A class count of 0 is previewed as 2 and one of 12 as 8, which keeps the index into
  // PatternOrder in range; a pattern number of 35 or more is shown as pattern 0.
  classes_ = std::clamp<int>(ws.ClassCount, 2, 8);
  for (int k = 0; k < 8; ++k) order_[k] = ws.PatternOrder[classes_][k] < 35 ? ws.PatternOrder[classes_][k] : 0;
  const core::ColourRamp* ramp = core::FindRamp(ws.FillColours);
  const int user = ui_->RampBox->count() - 1;
  // A stored ramp name selects that ramp, other text selects the user's colours, and an empty
  // setting selects the first ramp, ready for a switch to colour mode.
  ui_->RampBox->setCurrentIndex(ramp ? ui_->RampBox->findData(QString(ramp->name))
                                     : (ws.FillColours.empty() ? 0 : user));
  ui_->UserColours->setText(ramp ? QString() : QString::fromStdString(ws.FillColours));
  (ws.FillColours.empty() ? ui_->PatternMode : ui_->ColourMode)->setChecked(true);
  // Called even though the signals may have done it: they stay silent when a control already holds
  // its value, and new pattern orders alone raise none of them.
  ShowPreview();
  int current = ws.ClassCount >= 2 && ws.ClassCount <= 8 ? ws.ClassCount : 2;
  Order[current]->setFocus();
}

std::string TPatternDialog::FillText() const {
  if (!ui_->ColourMode->isChecked()) return std::string();
  const QString ramp = ui_->RampBox->currentData().toString();
  return (ramp.isEmpty() ? ui_->UserColours->text().trimmed() : ramp).toStdString();
}

// The classes of the current class count as they will be filled. A colour list that cannot
// be read keeps OK from taking it.
void TPatternDialog::ShowPreview() {
  const bool colour = ui_->ColourMode->isChecked();
  const bool user = ui_->RampBox->currentData().toString().isEmpty();
  ui_->RampBox->setEnabled(colour);
  ui_->UserColours->setEnabled(colour && user);
  const std::string fill = FillText();
  // Pattern mode needs no colour text and is valid whatever the disabled colour field holds.
  const bool valid = !colour || core::IsFillColours(fill);
  if (auto* ok = findChild<QPushButton*>("OKBtn")) ok->setEnabled(valid);
  if (!valid) {
    ui_->Preview->setPixmap(QPixmap());
    ui_->Preview->setText(QString("色は #rrggbb をコンマで区切って８つまで"));
    return;
  }
  constexpr int kBox = 24;
  QPixmap pixmap(classes_ * kBox, kBox);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  const std::vector<core::Colour> colours = core::ClassColours(fill, classes_);
  for (int k = 0; k < classes_; ++k) {
    // drawRect puts its right and bottom lines one pixel outside the given size, so a 23-pixel box
    // covers the full 24: class 1 starts at x = 24 and its outline ends at x = 47. Five classes
    // give a pixmap of 120 by 24.
    const QRect box(k * kBox, 0, kBox - 1, kBox - 1);
    if (!colours.empty()) painter.fillRect(box, QColor::fromRgb(colours[k]));
    else if (painter_) painter_(painter, box, order_[k]);
    // Set anew for each box, so the outline does not depend on the pen the swatch painter left
    // behind.
    painter.setPen(Qt::black);
    painter.drawRect(box);
  }
  // A QLabel holds either text or a pixmap, and setting one drops the other; the text must
  // therefore be cleared before the pixmap is set.
  ui_->Preview->setText(QString());
  ui_->Preview->setPixmap(pixmap);
}

void TPatternDialog::Apply(core::Workspace& ws) const {
  std::array<std::string, 9> texts;
  // Each text sits at the index of its class count, and entries 0 and 1 stay empty. The pattern
  // orders are handed on in colour mode too, so edits to them are not lost while colours are
  // chosen.
  for (int i = 2; i <= 8; ++i) texts[i] = Sjis(Order[i]->text());
  ApplyPatternOrder(ws, texts);
  ApplyFillColours(ws, FillText());
}

}  // namespace frame
