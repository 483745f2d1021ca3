#include "frame/gui/font_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/gui/dialog_parts.h"
#include "platform/fonts.h"

namespace frame {

QStringList InstalledFaces() {
  const QStringList families = QFontDatabase::families();
  QStringList faces;
  auto add = [&](const QString& face) {
    // A face the settings file cannot hold in Shift-JIS could never be found again.
    if (!faces.contains(face) && platform::ToUnicode(platform::ToSjis(face)) == face) faces << face;
  };
  for (const QString& face : platform::SubstitutedFaces()) {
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

FontFields::FontFields(QDialog* dialog, QVBoxLayout* layout) : QObject(dialog) {
  auto* group = new QGroupBox(U("フォント"), dialog);
  auto* form = new QFormLayout(group);
  FontType = new QComboBox(dialog);
  FontType->setObjectName("FontType");
  FontType->setEditable(false);
  FontSize = new QComboBox(dialog);
  FontSize->setObjectName("FontSize");
  FontSize->setEditable(true);
  form->addRow(U("書体："), FontType);
  form->addRow(U("サイズ："), FontSize);
  layout->addWidget(group);
}

void FontFields::Fill(const core::FontRecord& record, const core::Workspace& ws) {
  FontType->clear();
  FontType->addItems(InstalledFaces());
  int index = FontType->findText(Text(record.FaceName));
  FontType->setCurrentIndex(index >= 0 ? index : 0);
  FontSize->clear();
  for (const std::string& size : ws.SizeList) FontSize->addItem(Text(size));
  FontSize->setEditText(QString::number(-record.Height));
}

void FontFields::Apply(core::FontRecord& record, const FontLookup& lookup) const {
  ApplyFontChoice(record, Sjis(FontType->currentText()), Sjis(FontSize->currentText()), lookup);
}

namespace {

QLineEdit* Edit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

QRadioButton* Radio(QWidget* parent, QLayout* layout, QButtonGroup* group, const QString& name, const char* text) {
  auto* button = new QRadioButton(U(text), parent);
  button->setObjectName(name);
  group->addButton(button);
  layout->addWidget(button);
  return button;
}

}  // namespace

TTitlePosDialog::TTitlePosDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("タイトルの位置・フォント"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  XPos = Edit(this, "XPos");
  YPos = Edit(this, "YPos");
  form->addRow(U("Ｘ座標"), XPos);
  form->addRow(U("Ｙ座標"), YPos);
  layout->addLayout(form);
  layout->addWidget(new QLabel(U("（Ｘ座標は中央位置からの偏位を指定）"), this));
  Font = new FontFields(this, layout);
  AddDialogButtons(this, layout);
}

void TTitlePosDialog::Fill(const core::Workspace& ws) {
  XPos->setText(QString::number(ws.TitleX));
  YPos->setText(QString::number(ws.TitleY));
  Font->Fill(ws.TitleFont, ws);
  XPos->setFocus();
}

void TTitlePosDialog::Apply(core::Workspace& ws, const FontLookup& lookup) const {
  ApplyTitlePosition(ws, Sjis(XPos->text()), Sjis(YPos->text()));
  Font->Apply(ws.TitleFont, lookup);
}

TIndexPosDialog::TIndexPosDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("インデックスの設定・フォント"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(U("右(下)に何ドット分動かすか指定してください。"), this));
  layout->addWidget(new QLabel(U("マイナスで指定すると、左(上)に移動します。"), this));
  auto* form = new QFormLayout;
  XPos = Edit(this, "XPos");
  YPos = Edit(this, "YPos");
  form->addRow(U("Ｘ方向移動量："), XPos);
  form->addRow(U("Ｙ方向移動量："), YPos);
  layout->addLayout(form);
  auto* row = new QHBoxLayout;
  auto* orderBox = new QGroupBox(U("順序"), this);
  auto* orderLayout = new QVBoxLayout(orderBox);
  auto* orderGroup = new QButtonGroup(this);
  RadioButton[1] = Radio(orderBox, orderLayout, orderGroup, "RadioButton1", "小さい順");
  RadioButton[2] = Radio(orderBox, orderLayout, orderGroup, "RadioButton2", "大きい順");
  RadioButton[3] = Radio(orderBox, orderLayout, orderGroup, "RadioButton3", "非表示");
  auto* notationBox = new QGroupBox(U("表記"), this);
  auto* notationLayout = new QVBoxLayout(notationBox);
  auto* notationGroup = new QButtonGroup(this);
  RadioButton[4] = Radio(notationBox, notationLayout, notationGroup, "RadioButton4", "1.0～2.0");
  RadioButton[5] = Radio(notationBox, notationLayout, notationGroup, "RadioButton5", "1.0～1.9");
  row->addWidget(orderBox);
  row->addWidget(notationBox);
  layout->addLayout(row);
  Font = new FontFields(this, layout);
  AddDialogButtons(this, layout);
}

void TIndexPosDialog::Fill(const core::Workspace& ws) {
  XPos->setText(QString::number(ws.IndexOffsetX));
  YPos->setText(QString::number(ws.IndexOffsetY));
  int order = ws.IndexMode % 4;
  RadioButton[order >= 1 && order <= 3 ? order : 1]->setChecked(true);
  RadioButton[ws.IndexMode / 4 == 1 ? 5 : 4]->setChecked(true);
  Font->Fill(ws.IndexFont, ws);
  XPos->setFocus();
}

void TIndexPosDialog::Apply(core::Workspace& ws, const FontLookup& lookup) const {
  int order = RadioButton[2]->isChecked() ? 2 : RadioButton[3]->isChecked() ? 3 : 1;
  ApplyIndexSettings(ws, Sjis(XPos->text()), Sjis(YPos->text()), order, RadioButton[5]->isChecked());
  Font->Apply(ws.IndexFont, lookup);
}

TDecorFontDialog::TDecorFontDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("修飾フォント"));
  auto* layout = new QVBoxLayout(this);
  Font = new FontFields(this, layout);
  AddDialogButtons(this, layout);
}

void TDecorFontDialog::Fill(const core::Workspace& ws) {
  Font->Fill(ws.FancyFont, ws);
  Font->FontType->setFocus();
}

void TDecorFontDialog::Apply(core::Workspace& ws, const FontLookup& lookup) const {
  Font->Apply(ws.FancyFont, lookup);
  ws.ChangedSettings |= core::SetFancyFont;
}

TAreaDispDialog::TAreaDispDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("区域名記入の設定"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QHBoxLayout;
  auto group = [&](const char* title, std::initializer_list<const char*> texts, const char* prefix,
                   QRadioButton** buttons) {
    auto* box = new QGroupBox(U(title), this);
    auto* boxLayout = new QVBoxLayout(box);
    auto* buttonGroup = new QButtonGroup(this);
    int k = 1;
    for (const char* text : texts) {
      buttons[k] = Radio(box, boxLayout, buttonGroup, QString("%1%2").arg(prefix).arg(k), text);
      ++k;
    }
    boxLayout->addStretch();
    return box;
  };
  auto* left = new QVBoxLayout;
  left->addWidget(group("区域名", {"記入しない", "記入する", "飛び地にも記入する"}, "WriteSW", WriteSW.data()));
  left->addWidget(group("背景", {"白地の背景", "背景を透過する"}, "BackSW", BackSW.data()));
  auto* right = new QVBoxLayout;
  right->addWidget(group("県･市･町･村", {"省略しない", "省略する"}, "PrefSW", PrefSW.data()));
  right->addWidget(group("表示文字", {"最初から", "最後から"}, "OrderSW", OrderSW.data()));
  QGroupBox* areas = group("記入区域", {"全区域", "データがある所のみ"}, "AreaSW", AreaSW.data());
  auto* note = new QLabel(U("(ﾃﾞｰﾀｳｨﾝﾄﾞｳと地図ｳｨﾝﾄﾞｳが同地域の時に有効)"), areas);
  note->setWordWrap(true);
  areas->layout()->addWidget(note);
  right->addWidget(areas);
  grid->addLayout(left);
  grid->addLayout(right);
  layout->addLayout(grid);
  Font = new FontFields(this, layout);
  AddDialogButtons(this, layout);
}

void TAreaDispDialog::Fill(const core::Workspace& ws) {
  AreaNameChoice c = AreaNameChoiceOf(ws.AreaNameFlags);
  // A writing value with no button leaves the group without a selection.
  for (int k = 1; k <= 3; ++k) {
    WriteSW[k]->group()->setExclusive(false);
    WriteSW[k]->setChecked(c.write == k - 1);
    WriteSW[k]->group()->setExclusive(true);
  }
  BackSW[c.transparent ? 2 : 1]->setChecked(true);
  PrefSW[c.shorten ? 2 : 1]->setChecked(true);
  OrderSW[c.fromEnd ? 2 : 1]->setChecked(true);
  AreaSW[c.dataOnly ? 2 : 1]->setChecked(true);
  value_ = ws.AreaNameFlags;
  Font->Fill(ws.AreaFont, ws);
  Font->FontType->setFocus();
}

void TAreaDispDialog::done(int result) {
  AreaNameChoice c;
  c.write = WriteSW[2]->isChecked() ? 1 : WriteSW[3]->isChecked() ? 2 : 0;
  c.transparent = BackSW[2]->isChecked();
  c.shorten = PrefSW[2]->isChecked();
  c.fromEnd = OrderSW[2]->isChecked();
  c.dataOnly = AreaSW[2]->isChecked();
  value_ = AreaNameFlagsOf(c);
  QDialog::done(result);
}

void TAreaDispDialog::Apply(core::Workspace& ws, const FontLookup& lookup) const {
  ws.AreaNameFlags = value_;
  Font->Apply(ws.AreaFont, lookup);
  ws.ChangedSettings |= core::SetAreaFont;
}

}  // namespace frame
