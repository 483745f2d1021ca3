#include "frame/gui/pattern_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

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
}  // namespace

TPatternDialog::TPatternDialog(QWidget* parent, SwatchPainter painter)
    : QDialog(parent), ui_(std::make_unique<Ui::TPatternDialog>()), painter_(std::move(painter)) {
  ui_->setupUi(this);
  QLineEdit* fields[] = {ui_->Order2, ui_->Order3, ui_->Order4, ui_->Order5, ui_->Order6, ui_->Order7, ui_->Order8};
  for (int i = 2; i <= 8; ++i) {
    Order[i] = fields[i - 2];
    // Room for eight symbols and their seven separators.
    Order[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QString(17, QChar('0'))) + 12);
  }
  AddPictures(ui_->SystemGroup, ui_->SystemStyles, 0, 15, Pictures);
  AddPictures(ui_->TirumaGroup, ui_->TirumaStyles, 15, 20, Pictures);
  ConnectButtons(this);
}

TPatternDialog::~TPatternDialog() = default;

void TPatternDialog::DrawPictures() {
  for (int p = 0; p < 35; ++p) {
    QPixmap pixmap(kSwatch - 2, kSwatch - 2);
    pixmap.fill(Qt::white);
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
  int current = ws.ClassCount >= 2 && ws.ClassCount <= 8 ? ws.ClassCount : 2;
  Order[current]->setFocus();
}

void TPatternDialog::Apply(core::Workspace& ws) const {
  std::array<std::string, 9> texts;
  for (int i = 2; i <= 8; ++i) texts[i] = Sjis(Order[i]->text());
  ApplyPatternOrder(ws, texts);
}

}  // namespace frame
