#pragma once
// TDataWindow: the data table as a scrolling list of painted rows with the title field
// Edit0 and the value field Edit1 on top. All editing rules live in DataGrid; this widget
// shows its state and forwards mouse, keys and scrolling. It is meant to sit in a
// QMdiSubWindow of the frame.
#include <QPointer>
#include <QWidget>

#include "data/data_grid.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace data {

class TDataWindow : public QWidget, public GridSurface {
  Q_OBJECT

 public:
  TDataWindow(core::Workspace& ws, const GridMetrics& metrics, QWidget* parent = nullptr);

  DataGrid& Grid() { return grid_; }
  // The label of the frame's status line that shows the current row.
  void SetRowLabel(QLabel* label);

  QLineEdit* Edit0 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* DummyButton = nullptr;
  QScrollBar* VertScrollBar = nullptr;

  // --- GridSurface ---
  std::string TitleFieldText() const override;
  void SetTitleFieldText(const std::string& text) override;
  std::string ValueFieldText() const override;
  void SetValueFieldText(const std::string& text) override;
  FieldFocus FocusedField() const override;
  void FocusTitleField() override;
  void FocusValueField(int caretX) override;
  void UpdateLayout() override;
  void SetCaption(const std::string& caption) override;
  void Activate() override;
  void ShowRowIndicator(const std::string& text) override;

 signals:
  // The indicator text for whoever shows it.
  void rowIndicatorChanged(const QString& text);
  // The data window wants to be the active child of the frame.
  void activationRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Init();
  void DummyButtonClick();
  // Enter, Down and Up move between rows; true when the key was one of them.
  bool KeyDown(int key);
  int ClientWidth() const;

  core::Workspace& ws_;
  DataGrid grid_;
  QPointer<QLabel> rowLabel_;
};

}  // namespace data
