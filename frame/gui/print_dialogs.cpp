/*
 * Carries print settings from the workspace to the dialogs and the typed texts back. Each Fill
 * reads a const workspace, and the text getters return Shift-JIS strings without parsing or
 * checking them, so storing the answers is left to the caller. The public widget pointers are
 * copied from the generated forms in the constructors and live only as long as their dialog. The
 * abort form keeps a click as a flag for a printing loop to collect, and the preview dialog just
 * shows an image that its caller draws.
 */
#include "frame/gui/print_dialogs.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "frame/gui/dialog_parts.h"
#include "frame/print_preview.h"
#include "ui_abort_form.h"
#include "ui_data_print_dialog.h"
#include "ui_map_print_dialog.h"

namespace frame {

void MarginFields::Fill(const core::Workspace& ws) const {
  // The order left, right, top, bottom is that of PrintMargins and is repeated in Texts and in
  // both constructors' Margins lists; a change in one place would swap margins silently.
  QLineEdit* const fields[4] = {leftmg, rightmg, topmg, bottommg};
  for (int i = 0; i < 4; ++i) fields[i]->setText(QString::number(ws.PrintMargins[i]));
  leftmg->setFocus();
}

std::array<std::string, 4> MarginFields::Texts() const {
  return {Sjis(leftmg->text()), Sjis(rightmg->text()), Sjis(topmg->text()), Sjis(bottommg->text())};
}

TMapPrintDialog::TMapPrintDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TMapPrintDialog>()) {
  ui_->setupUi(this);
  Margins = {ui_->leftmg, ui_->rightmg, ui_->topmg, ui_->bottommg};
  PrintSize = ui_->PrintSize;
  copies = ui_->copies;
  PrtSet = ui_->PrtSet;
  PreviewBtn = ui_->PreviewBtn;
  PrintSize->addItem(U("自動調整"));
  // Adds two items per turn, from 1.0 and 1.5 up to 4.0 and 4.5, after the automatic entry.
  for (int n = 1; n <= 4; ++n) {
    PrintSize->addItem(QString::number(n) + ".0");
    PrintSize->addItem(QString::number(n) + ".5");
  }
  ConnectButtons(this);
  // Ends the dialog with a result of its own, apart from Qt's 0 for rejected and 1 for accepted,
  // so the caller can tell a preview request from the other two.
  connect(PreviewBtn, &QPushButton::clicked, this, [this] { done(PreviewResult); });
}

// The destructors stand in this file, where the generated Ui classes are complete and the
// unique_ptr can delete them.
TMapPrintDialog::~TMapPrintDialog() = default;

void TMapPrintDialog::Fill(const core::Workspace& ws) {
  // Set as edit text rather than by index, so a scale that is not in the list can be shown as
  // well.
  PrintSize->setEditText(Text(PrintScaleText(ws.PrintScale)));
  copies->setText(QString::number(ws.PrintCopies));
  Margins.Fill(ws);
}

PrintFieldTexts TMapPrintDialog::Texts() const { return {Margins.Texts(), Sjis(copies->text())}; }

std::string TMapPrintDialog::ScaleText() const { return Sjis(PrintSize->currentText()); }

TDataPrintDialog::TDataPrintDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TDataPrintDialog>()) {
  ui_->setupUi(this);
  Margins = {ui_->leftmg, ui_->rightmg, ui_->topmg, ui_->bottommg};
  column = ui_->column;
  Linterval = ui_->Linterval;
  copies = ui_->copies;
  FontType = ui_->FontType;
  FontSize = ui_->FontSize;
  PrtSet = ui_->PrtSet;
  ConnectButtons(this);
}

TDataPrintDialog::~TDataPrintDialog() = default;

void TDataPrintDialog::Fill(const core::Workspace& ws, const std::vector<std::string>& faces, const std::string& face,
                            int points) {
  column->setText(QString::number(ws.DataPrintColumns));
  // One decimal in fixed notation: 2 is shown as 2.0.
  Linterval->setText(QString::number(static_cast<double>(ws.DataPrintLineInterval), 'f', 1));
  copies->setText(QString::number(ws.PrintCopies));
  // Both lists are emptied first, so filling the dialog again does not double their items.
  FontType->clear();
  // Names are compared as Shift-JIS before conversion. When the wanted face is not in the list the
  // first one is selected, and if it occurs twice the later one is.
  int chosen = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    FontType->addItem(Text(faces[i]));
    if (faces[i] == face) chosen = static_cast<int>(i);
  }
  FontType->setCurrentIndex(chosen);
  FontSize->clear();
  for (const std::string& size : ws.SizeList) FontSize->addItem(Text(size));
  FontSize->setEditText(QString::number(points));
  Margins.Fill(ws);
}

PrintFieldTexts TDataPrintDialog::Texts() const { return {Margins.Texts(), Sjis(copies->text())}; }

DataPrintTexts TDataPrintDialog::DataTexts() const {
  return {Sjis(column->text()), Sjis(Linterval->text()), Sjis(FontSize->currentText())};
}

std::string TDataPrintDialog::Face() const { return Sjis(FontType->currentText()); }

TAbortForm::TAbortForm(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TAbortForm>()) {
  ui_->setupUi(this);
  AbortBtn = ui_->AbortBtn;
  // The click only sets the flag and leaves the form open. It arrives while Qt handles events, so
  // a printing loop has to let events through between its checks.
  connect(AbortBtn, &QPushButton::clicked, this, [this] { requested_ = true; });
}

TAbortForm::~TAbortForm() = default;

// Reading clears the flag, so one press stops one job and is not seen again by the next; several
// presses between two calls count as one.
bool TAbortForm::TakeRequest() {
  const bool requested = requested_;
  requested_ = false;
  return requested;
}

// QImage leaves the pixels of a new image undefined, so the page must be drawn through Image()
// before the dialog is shown.
TPreviewDialog::TPreviewDialog(QWidget* parent)
    : QDialog(parent), image_(PreviewMaxWidth, PreviewMaxHeight, QImage::Format_RGB32) {
  setObjectName("PreviewDialog");
  setWindowTitle(U("印刷イメージ"));
}

void TPreviewDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void TPreviewDialog::mousePressEvent(QMouseEvent*) { accept(); }

// The base handler is not called, so Escape also ends the dialog as accepted instead of rejected.
void TPreviewDialog::keyPressEvent(QKeyEvent*) { accept(); }

}  // namespace frame
