#pragma once
// The editing logic of the data window: a scrolling list of a title row and one row per
// area, edited through two fields that sit on the painted text (the title field on row 0,
// the value field on the current row). The window supplies the fields through GridSurface;
// everything here runs without a window.
#include <string>

#include "core/workspace.h"
#include "data/data_view.h"
#include "data/grid_metrics.h"

namespace data {

enum class FieldFocus { None, Title, Value };

// What the grid needs of the window that shows it. Texts are Shift-JIS.
class GridSurface {
 public:
  virtual ~GridSurface() = default;
  virtual std::string TitleFieldText() const = 0;
  virtual void SetTitleFieldText(const std::string& text) = 0;
  virtual std::string ValueFieldText() const = 0;
  virtual void SetValueFieldText(const std::string& text) = 0;
  virtual FieldFocus FocusedField() const = 0;
  virtual void FocusTitleField() = 0;
  // caretX >= 0: the caret goes where the user clicked, caretX pixels into the field.
  virtual void FocusValueField(int caretX) = 0;
  // The scroll position, the current row or the table changed: move the fields and the
  // scroll bar to the grid's state and repaint.
  virtual void UpdateLayout() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void Activate() = 0;
  virtual void ShowRowIndicator(const std::string& text) = 0;
};

class DataGrid : public DataView {
 public:
  DataGrid(core::Workspace& ws, const GridMetrics& metrics) : ws_(ws), m_(metrics) {}
  void SetSurface(GridSurface* surface) { surface_ = surface; }
  const GridMetrics& Metrics() const { return m_; }

  // --- geometry (document coordinates unless named screen) ---
  int RowTop(int row) const { return row * m_.RowHeight + m_.RowHeight - m_.FontHeight; }
  int RowAt(int y) const { return (y + m_.FontHeight - m_.RowHeight) / m_.RowHeight; }
  int DocumentHeight() const { return (ws_.AreaCount + 1) * m_.RowHeight; }
  int ValueColumn() const { return (ws_.ItemLength + 1) * m_.CharWidth + 5; }
  int ValueFieldWidth() const { return 10 * m_.CharWidth; }
  int ValueFieldScreenTop() const { return RowTop(current_) - position_; }
  int TitleFieldLeft() const { return 10 * m_.CharWidth + 5; }
  int TitleFieldScreenTop() const { return (m_.RowHeight - m_.FontHeight + 1) / 2 - position_; }
  int TitleFieldWidth() const { return clientWidth_ - TitleFieldLeft() - m_.CharWidth / 3; }
  int MaxPosition() const;

  int CurrentRow() const { return current_; }
  int Position() const { return position_; }
  int ClientHeight() const { return clientHeight_; }
  bool ValueFieldFocused() const { return surface_ && surface_->FocusedField() == FieldFocus::Value; }

  // --- window events ---
  // Every movement first stores both fields, not only the focused one: a value typed before
  // the user clicked straight into the title field would otherwise be lost.
  // A new client size: back to the top.
  void Resize(int clientWidth, int clientHeight);
  // The scroll bar moved: rows and fields move together, the current row stays.
  void ScrollTo(int position);
  // Left button at screen (x, y).
  void MouseDown(int x, int y);
  // Enter or Down.
  void NextRow();
  // Up.
  void PrevRow();
  // The area search's hit: stores the focused field, scrolls row into view and puts the
  // value field on it.
  void GoToRow(int row);
  void ShowRowNumber(int row);

  // --- DataView ---
  void StoreEditFields() override;
  void LoadEditFields() override;
  void ResetView() override;
  void Repaint() override;
  void SetCaption(const std::string& caption) override;
  void FocusTitle() override;
  void Activate() override;

 private:
  void StoreTitle();
  void StoreValue();
  // The row the focus stands on, or -1 when neither field has it.
  int FocusedRow() const;
  // Scrolls by whole rows until row lies between first and the last visible row.
  void ScrollIntoView(int row, int first);
  void PlaceValueField(int row);

  core::Workspace& ws_;
  GridMetrics m_;
  GridSurface* surface_ = nullptr;
  int current_ = 1;
  int position_ = 0;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
};

}  // namespace data
