#pragma once
// The dialogs of the export commands and their desktop answers: the save options, the copy
// choice, the help about texts in metafiles, the line-colour rule, the metafile file dialog
// and the desktop clipboard.
#include <QDialog>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>

#include "core/workspace.h"
#include "map/export_commands.h"

class QRadioButton;

namespace Ui {
class TMetaSaveDialog;
class TCopySelDialog;
class TMetaHelpDialog;
class TLineColChangeDialog;
}  // namespace Ui

namespace data {
class TDataFileDialog;
}

namespace map {

// Modal results of the two choice dialogs.
enum ExportResult { ResultCancel = 2, ResultPicture = 1, ResultText = 6, ResultPictureOnly = 6, ResultAll = 8 };

class TMetaHelpDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TMetaHelpDialog(QWidget* parent);
  ~TMetaHelpDialog() override;

 private:
  std::unique_ptr<Ui::TMetaHelpDialog> ui_;
};

// "全　部　" closes with ResultAll, "画像のみ" with ResultPictureOnly; Help shows the help.
// Chosen() is the button that closed it (ResultAll when closed otherwise with OK).
class TMetaSaveDialog : public QDialog {
  Q_OBJECT
 public:
  TMetaSaveDialog(QWidget* parent, std::function<void()> help);
  ~TMetaSaveDialog() override;
  Ui::TMetaSaveDialog& form() { return *ui_; }
  int Chosen() const { return chosen_; }
  // Before showing: the default button's choice until a button is pressed.
  void Prepare();

 private:
  void Choose(int result);
  std::unique_ptr<Ui::TMetaSaveDialog> ui_;
  int chosen_ = ResultAll;
};

// "画像" (the default) closes with ResultPicture, "文字" and Esc with ResultText, Cancel with
// ResultCancel; Chosen() is that result.
class TCopySelDialog : public QDialog {
  Q_OBJECT
 public:
  TCopySelDialog(QWidget* parent, std::function<void()> help);
  ~TCopySelDialog() override;
  Ui::TCopySelDialog& form() { return *ui_; }
  int Chosen() const { return chosen_; }
  // Before showing: the default button's choice until a button is pressed.
  void Prepare();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Choose(int result);
  std::unique_ptr<Ui::TCopySelDialog> ui_;
  int chosen_ = ResultPicture;
};

class TLineColChangeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TLineColChangeDialog(QWidget* parent);
  ~TLineColChangeDialog() override;
  void SetValue(int rule);
  // The checked button's number 1..4, taken when the dialog closes.
  int Value() const { return value_; }
  void done(int result) override;
  std::array<QRadioButton*, 5> RB{};  // RB[1..4]

 private:
  std::unique_ptr<Ui::TLineColChangeDialog> ui_;
  int value_ = 1;
};

class DesktopExportDialogs : public ExportDialogs {
 public:
  // `run` shows a dialog modally (tests answer through it); `corner` gives the frame's
  // top-left corner; dialogs are placed from it in character and line units.
  DesktopExportDialogs(const core::Workspace& ws, QWidget* frame, std::function<int(QDialog&)> run,
                       std::function<QPoint()> corner, int charWidth, int fontHeight, int captionHeight);
  ~DesktopExportDialogs() override;

  SaveChoice AskSaveOption() override;
  CopyChoice AskCopyChoice() override;
  std::optional<std::string> ChooseMetafile(bool saving) override;
  std::optional<std::string> ChooseWebPage() override;
  std::optional<int> AskColourChange(int current) override;

  TCopySelDialog& CopyDialog() { return *copy_; }
  data::TDataFileDialog& FileDialog() { return *file_; }

 private:
  void ShowHelp();
  QPoint At(int chars, int lines) const;

  const core::Workspace& ws_;
  std::function<int(QDialog&)> run_;
  std::function<QPoint()> corner_;
  int charWidth_, fontHeight_, captionHeight_;
  TMetaHelpDialog* help_;
  TMetaSaveDialog* save_;
  TCopySelDialog* copy_;
  TLineColChangeDialog* colour_;
  data::TDataFileDialog* file_;
};

// The desktop clipboard.
class QtMapClipboard : public MapClipboard {
 public:
  void Put(std::unique_ptr<QMimeData> data) override;
};

}  // namespace map
