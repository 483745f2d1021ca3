#pragma once
// The magnification, position and class-count dialogs of the "条件" menu.
#include <QDialog>

#include "core/workspace.h"
#include "platform/host.h"

class QLabel;
class QLineEdit;

namespace frame {

class TDrawSizeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDrawSizeDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws) const;
  QLabel* LastMap;
  QLabel* LastRes;
  QLineEdit* XRes;
  QLineEdit* YRes;
};

class TDrawPosDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDrawPosDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  void Apply(core::Workspace& ws) const;
  QLineEdit* XPos;
  QLineEdit* YPos;
};

class TSepNumDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSepNumDialog(QWidget* parent);
  void Fill(const core::Workspace& ws);
  // False (message 12 shown) when the count is not 2..8.
  bool Apply(core::Workspace& ws, platform::Host& host) const;
  QLineEdit* Num;
};

}  // namespace frame
