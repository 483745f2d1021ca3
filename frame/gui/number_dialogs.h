/*
 * Declares three modal dialogs with a common shape: Fill loads the fields from the workspace, and
 * Apply sends the typed text back to it. Neither is called by the dialog itself, so the caller
 * keeps the order.
 */
#pragma once
// The magnification, position and class-count dialogs of the "条件" menu.
#include <QDialog>
#include <memory>

#include "core/workspace.h"
#include "platform/host.h"

class QLabel;
class QLineEdit;

namespace Ui {
class TDrawSizeDialog;
class TDrawPosDialog;
class TSepNumDialog;
}  // namespace Ui

namespace frame {

class TDrawSizeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDrawSizeDialog(QWidget* parent);
  // Defined in the source file, where the Ui class is complete; unique_ptr cannot delete the type
  // that is only forward-declared here.
  ~TDrawSizeDialog() override;
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws) const;
  // The widget pointers are set in the constructor and owned by the dialog through Qt's parent
  // links, so they must not be deleted.
  QLabel* LastMap;
  QLabel* LastRes;
  QLineEdit* XRes;
  QLineEdit* YRes;

 private:
  std::unique_ptr<Ui::TDrawSizeDialog> ui_;
};

class TDrawPosDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDrawPosDialog(QWidget* parent);
  ~TDrawPosDialog() override;
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws) const;
  QLineEdit* XPos;
  QLineEdit* YPos;

 private:
  std::unique_ptr<Ui::TDrawPosDialog> ui_;
};

class TSepNumDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSepNumDialog(QWidget* parent);
  ~TSepNumDialog() override;
  void Fill(const core::Workspace& ws);
  // False (message 12 shown) when the count is not 2..8.
  bool Apply(core::Workspace& ws, platform::Host& host) const;
  QLineEdit* Num;

 private:
  std::unique_ptr<Ui::TSepNumDialog> ui_;
};

}  // namespace frame
