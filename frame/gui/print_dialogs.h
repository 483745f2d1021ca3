#pragma once
// The dialogs of the print commands: "画像の印刷", "データの印刷", the abort form "印刷中" and
// the preview "印刷イメージ".
#include <QDialog>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "core/workspace.h"
#include "frame/print_fields.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TMapPrintDialog;
class TDataPrintDialog;
class TAbortForm;
}  // namespace Ui

namespace frame {

// The result of "ﾌﾟﾚﾋﾞｭｰ".
constexpr int PreviewResult = 6;

// The margin fields shared by both print dialogs.
struct MarginFields {
  QLineEdit* leftmg = nullptr;
  QLineEdit* rightmg = nullptr;
  QLineEdit* topmg = nullptr;
  QLineEdit* bottommg = nullptr;
  void Fill(const core::Workspace& ws) const;
  std::array<std::string, 4> Texts() const;
};

class TMapPrintDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TMapPrintDialog(QWidget* parent);
  ~TMapPrintDialog() override;
  void Fill(const core::Workspace& ws);
  PrintFieldTexts Texts() const;
  std::string ScaleText() const;
  MarginFields Margins;
  QComboBox* PrintSize;
  QLineEdit* copies;
  QPushButton* PrtSet;
  QPushButton* PreviewBtn;

 private:
  std::unique_ptr<Ui::TMapPrintDialog> ui_;
};

class TDataPrintDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDataPrintDialog(QWidget* parent);
  ~TDataPrintDialog() override;
  // The font list is the printer's faces; the one of `face` (Shift-JIS) is selected.
  void Fill(const core::Workspace& ws, const std::vector<std::string>& faces, const std::string& face, int points);
  PrintFieldTexts Texts() const;
  DataPrintTexts DataTexts() const;
  std::string Face() const;  // Shift-JIS
  MarginFields Margins;
  QLineEdit* column;
  QLineEdit* Linterval;
  QLineEdit* copies;
  QComboBox* FontType;
  QComboBox* FontSize;
  QPushButton* PrtSet;

 private:
  std::unique_ptr<Ui::TDataPrintDialog> ui_;
};

// Shown while a job prints; its button asks for the job to stop at the next check.
class TAbortForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAbortForm(QWidget* parent);
  ~TAbortForm() override;
  // Whether the button was pressed since the last question; the request is then cleared.
  bool TakeRequest();
  QPushButton* AbortBtn;

 private:
  std::unique_ptr<Ui::TAbortForm> ui_;
  bool requested_ = false;
};

// The page image; a click or any key closes it.
class TPreviewDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TPreviewDialog(QWidget* parent);
  QImage& Image() { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage image_;
};

}  // namespace frame
