#include "frame/gui/option_dialogs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/gui/dialog_parts.h"

namespace frame {

namespace {

void SelectOnly(QButtonGroup* group, QAbstractButton* button) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(b == button);
  group->setExclusive(true);
}

}  // namespace

TBorderStyleDialog::TBorderStyleDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("境界線の組み合わせ"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(U("境界線の種類を設定します。"), this));
  static const char* const kStyles[] = {"細線－細線", "細線－太線", "太線－太線", "点線－細線", "点線－太線"};
  auto* group = new QButtonGroup(this);
  for (int k = 1; k <= 5; ++k) {
    RadioButton[k] = new QRadioButton(U(kStyles[k - 1]), this);
    RadioButton[k]->setObjectName(QString("RadioButton%1").arg(k));
    group->addButton(RadioButton[k]);
    layout->addWidget(RadioButton[k]);
  }
  layout->addWidget(new QLabel(U("注） ２番目の線は、対応したIDTﾌｧｲﾙを必要とします。"), this));
  AddDialogButtons(this, layout);
}

void TBorderStyleDialog::SetValue(int style) {
  value_ = style;
  QRadioButton* button = style >= 0 && style <= 4 ? RadioButton[style + 1] : nullptr;
  SelectOnly(RadioButton[1]->group(), button);
  if (QWidget* ok = findChild<QWidget*>("OKBtn")) ok->setFocus();
}

void TBorderStyleDialog::done(int result) {
  for (int k = 1; k <= 5; ++k) {
    if (RadioButton[k]->isChecked()) value_ = k - 1;
  }
  QDialog::done(result);
}

TFillColorDialog::TFillColorDialog(QWidget* parent) : QDialog(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(U("塗り潰し色："), this);
  auto* grid = new QGridLayout(box);
  static const struct {
    const char* name;
    QColor colour;
  } kColours[] = {
      {"白", Qt::white},         {"黄", QColor(255, 255, 0)}, {"ｼｱﾝ", QColor(0, 255, 255)},
      {"緑", QColor(0, 255, 0)}, {"灰", QColor(128, 128, 128)}, {"ﾏｾﾞﾝﾀ", QColor(255, 0, 255)},
      {"赤", QColor(255, 0, 0)}, {"青", QColor(0, 0, 255)},    {"黒", Qt::black},
      {"透過", Qt::transparent},
  };
  auto* group = new QButtonGroup(this);
  for (int c = 0; c <= 9; ++c) {
    B[c] = new QRadioButton(U(kColours[c].name), box);
    B[c]->setObjectName(QString("B%1").arg(c));
    QPixmap swatch(14, 14);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.setBrush(kColours[c].colour);
    painter.drawRect(0, 0, 13, 13);
    if (c == 9) painter.drawLine(0, 13, 13, 0);
    painter.end();
    B[c]->setIcon(QIcon(swatch));
    group->addButton(B[c]);
    grid->addWidget(B[c], c % 5, c / 5);
  }
  layout->addWidget(box);
  AddDialogButtons(this, layout);
}

void TFillColorDialog::SetValue(std::uint8_t colour) {
  value_ = colour;
  SelectOnly(B[0]->group(), colour <= 9 ? B[colour] : nullptr);
  if (QWidget* ok = findChild<QWidget*>("OKBtn")) ok->setFocus();
}

void TFillColorDialog::done(int result) {
  for (int c = 0; c <= 9; ++c) {
    if (B[c]->isChecked()) value_ = static_cast<std::uint8_t>(c);
  }
  QDialog::done(result);
}

}  // namespace frame
