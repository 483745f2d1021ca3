#include "frame/gui/number_dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "frame/appearance_settings.h"
#include "frame/gui/dialog_parts.h"

namespace frame {

TDrawSizeDialog::TDrawSizeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("地図の描画倍率"));
  auto* layout = new QVBoxLayout(this);
  auto* info = new QHBoxLayout;
  info->addWidget(new QLabel(U("参考："), this));
  LastMap = new QLabel(this);
  LastMap->setObjectName("LastMap");
  info->addWidget(LastMap);
  info->addWidget(new QLabel(U("の大きさは、"), this));
  LastRes = new QLabel(this);
  LastRes->setObjectName("LastRes");
  info->addWidget(LastRes);
  info->addWidget(new QLabel(U("です。"), this));
  info->addStretch();
  layout->addLayout(info);
  layout->addWidget(new QLabel(U("描画倍率を指定してください。"), this));
  auto* form = new QFormLayout;
  XRes = new QLineEdit(this);
  XRes->setObjectName("XRes");
  YRes = new QLineEdit(this);
  YRes->setObjectName("YRes");
  form->addRow(U("横方向.."), XRes);
  form->addRow(U("縦方向.."), YRes);
  layout->addLayout(form);
  AddDialogButtons(this, layout);
}

void TDrawSizeDialog::Fill(const core::Workspace& ws) {
  XRes->setText(QString::fromStdString(FormatScale(ws.DrawScaleX)));
  YRes->setText(QString::fromStdString(FormatScale(ws.DrawScaleY)));
  MapSizeInfo info = MapSizeInfoFor(ws);
  LastMap->setText(Text(info.LastMap));
  LastRes->setText(Text(info.LastRes));
  XRes->setFocus();
}

void TDrawSizeDialog::Apply(core::Workspace& ws) const { ApplyDrawSize(ws, Sjis(XRes->text()), Sjis(YRes->text())); }

TDrawPosDialog::TDrawPosDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("描画位置の指定"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  XPos = new QLineEdit(this);
  XPos->setObjectName("XPos");
  YPos = new QLineEdit(this);
  YPos->setObjectName("YPos");
  form->addRow(U("Ｘ座標"), XPos);
  form->addRow(U("Ｙ座標"), YPos);
  layout->addLayout(form);
  AddDialogButtons(this, layout);
}

void TDrawPosDialog::Fill(const core::Workspace& ws) {
  XPos->setText(QString::number(ws.DrawOffsetX));
  YPos->setText(QString::number(ws.DrawOffsetY));
  XPos->setFocus();
}

void TDrawPosDialog::Apply(core::Workspace& ws) const {
  ApplyDrawPosition(ws, Sjis(XPos->text()), Sjis(YPos->text()));
}

TSepNumDialog::TSepNumDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(U("塗り分け区分数の設定"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(U("・何段階に塗り分けるか、区分数を指定してください。"), this));
  layout->addWidget(new QLabel(U("・区分数の範囲は２～８です。"), this));
  auto* form = new QFormLayout;
  Num = new QLineEdit(this);
  Num->setObjectName("Num");
  form->addRow(U("区分数："), Num);
  layout->addLayout(form);
  AddDialogButtons(this, layout);
}

void TSepNumDialog::Fill(const core::Workspace& ws) {
  Num->setText(QString::number(ws.ClassCount));
  Num->setFocus();
}

bool TSepNumDialog::Apply(core::Workspace& ws, platform::Host& host) const {
  return ApplySepNumber(ws, host, Sjis(Num->text()));
}

}  // namespace frame
