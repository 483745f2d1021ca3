/*
 * Asks the questions of the export commands through modal dialogs that are built once and reused.
 * An asking method of DesktopExportDialogs resets its dialog, places it from the frame's corner,
 * shows it through run_ and turns the outcome into the caller's answer. The reset has to come
 * before each showing, or the last answer would still be there. The two choice dialogs close with
 * ExportResult codes, the colour and file dialogs with Qt's Accepted or Rejected.
 */
#include "map/gui/export_dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "data/gui/data_file_dialog.h"
#include "platform/qt_text.h"
#include "platform/window_place.h"
#include "ui_copy_sel_dialog.h"
#include "ui_line_col_change_dialog.h"
#include "ui_meta_help_dialog.h"
#include "ui_meta_save_dialog.h"

namespace map {

TMetaHelpDialog::TMetaHelpDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TMetaHelpDialog>()) {
  ui_->setupUi(this);
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}
TMetaHelpDialog::~TMetaHelpDialog() = default;

TMetaSaveDialog::TMetaSaveDialog(QWidget* parent, std::function<void()> help)
    : QDialog(parent), ui_(std::make_unique<Ui::TMetaSaveDialog>()) {
  ui_->setupUi(this);
  connect(ui_->AllBtn, &QPushButton::clicked, this, [this] { Choose(ResultAll); });
  connect(ui_->PictureBtn, &QPushButton::clicked, this, [this] { Choose(ResultPictureOnly); });
  connect(ui_->CancelBtn, &QPushButton::clicked, this, [this] { Choose(ResultCancel); });
  connect(ui_->HelpBtn, &QPushButton::clicked, this, std::move(help));
}
TMetaSaveDialog::~TMetaSaveDialog() = default;

void TMetaSaveDialog::Prepare() { chosen_ = ResultAll; }

// Stores the code before done() ends the dialog, so Chosen() has it once run_ returns.
// ResultCancel is 2, not QDialog::Rejected (0), so the Cancel button passes the Rejected test in
// AskSaveOption and is mapped there from Chosen().
void TMetaSaveDialog::Choose(int result) {
  chosen_ = result;
  done(result);
}

TCopySelDialog::TCopySelDialog(QWidget* parent, std::function<void()> help)
    : QDialog(parent), ui_(std::make_unique<Ui::TCopySelDialog>()) {
  ui_->setupUi(this);
  connect(ui_->PictureBtn, &QPushButton::clicked, this, [this] { Choose(ResultPicture); });
  connect(ui_->TextBtn, &QPushButton::clicked, this, [this] { Choose(ResultText); });
  connect(ui_->CancelBtn, &QPushButton::clicked, this, [this] { Choose(ResultCancel); });
  connect(ui_->HelpBtn, &QPushButton::clicked, this, std::move(help));
  // Enter presses "画像" every time, not the button that has the focus since the last use.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  ui_->PictureBtn->setDefault(true);
}
TCopySelDialog::~TCopySelDialog() = default;

void TCopySelDialog::Prepare() {
  chosen_ = ResultPicture;
  ui_->PictureBtn->setFocus();
}

void TCopySelDialog::Choose(int result) {
  chosen_ = result;
  done(result);
}

// QDialog would answer Esc with reject(), which AskCopyChoice reads as Cancel, so the key is
// caught before the base class sees it.
void TCopySelDialog::keyPressEvent(QKeyEvent* event) {
  // "文字" is the dialog's cancel button: Esc chooses it.
  if (event->key() == Qt::Key_Escape) {
    Choose(ResultText);
    return;
  }
  QDialog::keyPressEvent(event);
}

TLineColChangeDialog::TLineColChangeDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TLineColChangeDialog>()) {
  ui_->setupUi(this);
  // Index 0 stays null so that a rule number 1..4 is also its button's index.
  RB = {nullptr, ui_->RB1, ui_->RB2, ui_->RB3, ui_->RB4};
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}
TLineColChangeDialog::~TLineColChangeDialog() = default;

void TLineColChangeDialog::SetValue(int rule) {
  value_ = rule;
  // A checked auto-exclusive button refuses to be unchecked, so exclusivity is off while the
  // states are set. A rule outside 1..4 leaves all four clear, and value_ keeps that number until
  // a button is chosen.
  for (int k = 1; k <= 4; ++k) RB[k]->setAutoExclusive(false);
  for (int k = 1; k <= 4; ++k) RB[k]->setChecked(k == rule);
  for (int k = 1; k <= 4; ++k) RB[k]->setAutoExclusive(true);
}

// accept(), reject() and the close box all end here, so value_ takes the checked button even on
// Cancel; AskColourChange drops it then by testing the result.
void TLineColChangeDialog::done(int result) {
  for (int k = 1; k <= 4; ++k) {
    if (RB[k]->isChecked()) value_ = k;
  }
  QDialog::done(result);
}

// The frame becomes the Qt parent of the dialogs defined above and deletes them, so their raw
// pointers are not freed here. The Help callbacks capture this object, which must be alive
// whenever Help can be pressed.
DesktopExportDialogs::DesktopExportDialogs(const core::Workspace& ws, QWidget* frame, std::function<int(QDialog&)> run,
                                           std::function<QPoint()> corner, int charWidth, int fontHeight,
                                           int captionHeight)
    : ws_(ws),
      run_(std::move(run)),
      corner_(std::move(corner)),
      charWidth_(charWidth),
      fontHeight_(fontHeight),
      captionHeight_(captionHeight),
      help_(new TMetaHelpDialog(frame)),
      save_(new TMetaSaveDialog(frame, [this] { ShowHelp(); })),
      copy_(new TCopySelDialog(frame, [this] { ShowHelp(); })),
      colour_(new TLineColChangeDialog(frame)),
      file_(new data::TDataFileDialog(frame)) {}

DesktopExportDialogs::~DesktopExportDialogs() = default;

QPoint DesktopExportDialogs::At(int chars, int lines) const {
  return corner_() + QPoint(chars * charWidth_, lines * fontHeight_);
}

// Runs on top of the save or copy dialog, which stays open for its own choice; the help's result
// is ignored.
void DesktopExportDialogs::ShowHelp() {
  platform::PlaceWindowFrameAt(*help_, At(20, 6));
  run_(*help_);
}

SaveChoice DesktopExportDialogs::AskSaveOption() {
  save_->Prepare();
  platform::PlaceWindowFrameAt(*save_, At(15, 5));
  // Closed without a choice (the close box): nothing is saved.
  if (run_(*save_) == QDialog::Rejected) return SaveChoice::Cancel;
  const int r = save_->Chosen();
  return r == ResultAll ? SaveChoice::All : r == ResultPictureOnly ? SaveChoice::PictureOnly : SaveChoice::Cancel;
}

CopyChoice DesktopExportDialogs::AskCopyChoice() {
  copy_->Prepare();
  platform::PlaceWindowFrameAt(*copy_, At(15, 5));
  // Tested before Chosen(), because the close box leaves chosen_ at the ResultPicture set by
  // Prepare().
  if (run_(*copy_) == QDialog::Rejected) return CopyChoice::Cancel;
  const int r = copy_->Chosen();
  return r == ResultPicture ? CopyChoice::Picture : r == ResultText ? CopyChoice::Text : CopyChoice::Cancel;
}

std::optional<int> DesktopExportDialogs::AskColourChange(int current) {
  colour_->SetValue(current);
  platform::PlaceWindowFrameAt(*colour_, At(15, 5));
  if (run_(*colour_) != QDialog::Accepted) return std::nullopt;
  return colour_->Value();
}

std::optional<std::string> DesktopExportDialogs::ChooseMetafile(bool saving) {
  data::DataFileDialogSetup s;
  s.caption = saving ? QStringLiteral("メタファイル形式 保存") : QStringLiteral("メタファイル読み込み");
  s.startFolder = ws_.DataDir.empty() ? ws_.ProgramDir : ws_.DataDir;
  s.name = ".wmf";
  s.filter = platform::ToSjis(QStringLiteral("WMFﾌｧｲﾙ(*.wmf)|*.wmf|全ファイル(*.*)|*.*"));
  QPalette p;
  s.fileListColour = saving ? p.color(QPalette::Button) : QColor(Qt::white);
  s.commentColour = saving ? p.color(QPalette::Dark) : p.color(QPalette::Button);
  // Vertical steps are caption heights here, not the font heights of At(): with charWidth_ 8 and
  // captionHeight_ 20 the dialog opens 144 right of and 80 below the corner.
  s.at = corner_() + QPoint(18 * charWidth_, 4 * captionHeight_);
  s.saving = saving;
  file_->Prepare(s);
  if (run_(*file_) != QDialog::Accepted) return std::nullopt;
  return file_->ChosenPath();
}

std::optional<std::string> DesktopExportDialogs::ChooseWebPage() {
  data::DataFileDialogSetup s;
  s.caption = QStringLiteral("Webページとして保存");
  s.startFolder = ws_.DataDir.empty() ? ws_.ProgramDir : ws_.DataDir;
  s.name = ".html";
  s.filter = platform::ToSjis(QStringLiteral("Webページ(*.html)|*.html|全ファイル(*.*)|*.*"));
  QPalette p;
  s.fileListColour = p.color(QPalette::Button);
  s.commentColour = p.color(QPalette::Dark);
  s.at = corner_() + QPoint(18 * charWidth_, 4 * captionHeight_);
  s.saving = true;
  // ChooseMetafile shares file_, so caption, filter and colours are all given again.
  file_->Prepare(s);
  if (run_(*file_) != QDialog::Accepted) return std::nullopt;
  return file_->ChosenPath();
}

void QtMapClipboard::Put(std::unique_ptr<QMimeData> data) {
  // The clipboard takes ownership, so release() gives the pointer up; otherwise the data would be
  // deleted twice.
  QGuiApplication::clipboard()->setMimeData(data.release());
}

}  // namespace map
