#include "frame/gui/pattern_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "frame/appearance_settings.h"
#include "frame/gui/dialog_parts.h"

namespace frame {

namespace {
constexpr int kSwatch = 32;

QGroupBox* PictureGroup(QWidget* parent, const QString& title, int first, int count,
                        std::array<QLabel*, 35>& pictures) {
  auto* group = new QGroupBox(title, parent);
  auto* grid = new QGridLayout(group);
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
  return group;
}
}  // namespace

TPatternDialog::TPatternDialog(QWidget* parent, SwatchPainter painter) : QDialog(parent), painter_(std::move(painter)) {
  setWindowTitle(U("塗り分け模様の設定"));
  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  auto* fields = new QGridLayout;
  static const char* const kLabels[] = {"", "", "２つ", "３つ", "４つ", "５つ", "６つ", "７つ", "８つ"};
  for (int i = 2; i <= 8; ++i) {
    Order[i] = new QLineEdit(this);
    Order[i]->setObjectName(QString("Order%1").arg(i));
    Order[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QString(17, QChar('0'))) + 12);
    fields->addWidget(new QLabel(U(kLabels[i]), this), i - 2, 0);
    fields->addWidget(Order[i], i - 2, 1);
  }
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(U("＊模様順位を記号で指定してください。"), this));
  left->addLayout(fields);
  left->addStretch();
  body->addLayout(left);
  auto* pictures = new QVBoxLayout;
  pictures->addWidget(PictureGroup(this, U("ｼｽﾃﾑｽﾀｲﾙ"), 0, 15, Pictures));
  pictures->addWidget(PictureGroup(this, U("Tirumaｽﾀｲﾙ"), 15, 20, Pictures));
  body->addLayout(pictures);
  layout->addLayout(body);
  AddDialogButtons(this, layout);
}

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
