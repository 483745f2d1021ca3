/*
 * Keeps the table, the two edit fields and the scroll position in step while the user moves
 * between rows. The value field is shared by all areas: current_ says which row it stands for, and
 * position_ is the scroll offset in pixels. A move therefore stores the fields first, loads the
 * new row's text, and then changes current_ and the layout. Without a surface the grid still
 * tracks its state but shows nothing.
 */
#include "data/data_grid.h"

#include <algorithm>

#include "data/row_indicator.h"
#include "data/table_text.h"

namespace data {

int DataGrid::MaxPosition() const { return std::max(0, DocumentHeight() - clientHeight_); }

void DataGrid::Resize(int clientWidth, int clientHeight) {
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
  position_ = 0;
  if (surface_) surface_->UpdateLayout();
}

void DataGrid::ScrollTo(int position) {
  position_ = std::clamp(position, 0, MaxPosition());
  if (surface_) surface_->UpdateLayout();
}

void DataGrid::StoreTitle() {
  if (!surface_) return;
  std::string title = TableTitle(surface_->TitleFieldText());
  // Comparing first keeps the table unmodified when the user merely passes through the field.
  if (title != ws_.DataTitle) {
    ws_.DataTitle = title;
    ws_.DataModified = true;
  }
}

void DataGrid::StoreValue() {
  // With no area under the field (an empty table) there is nothing to store into.
  if (!surface_ || current_ < 1 || current_ > ws_.AreaCount) return;
  std::string value = TypedValue(surface_->ValueFieldText());
  if (value != ws_.ValueText[current_]) {
    ws_.ValueText[current_] = value;
    ws_.DataModified = true;
  }
}

void DataGrid::StoreEditFields() {
  StoreTitle();
  StoreValue();
}

void DataGrid::LoadEditFields() {
  if (surface_) {
    surface_->SetTitleFieldText(ws_.DataTitle);
    surface_->SetValueFieldText(ws_.ValueText[current_]);
  }
  // Outside the surface test, so the base value is reset without a window too.
  ws_.CircleBase = platform::Real48(0.0L);
}

void DataGrid::ResetView() {
  // The value field keeps its row, unless the new table is shorter than that.
  if (current_ > std::max<int>(1, ws_.AreaCount)) {
    current_ = std::max<int>(1, ws_.AreaCount);
    if (surface_) surface_->SetValueFieldText(ws_.ValueText[current_]);
  }
  position_ = 0;
  if (surface_) surface_->UpdateLayout();
}

void DataGrid::Repaint() {
  if (surface_) surface_->UpdateLayout();
}

void DataGrid::SetCaption(const std::string& caption) {
  if (surface_) surface_->SetCaption(caption);
}

void DataGrid::FocusTitle() {
  if (surface_) surface_->FocusTitleField();
}

void DataGrid::Activate() {
  if (surface_) surface_->Activate();
}

void DataGrid::ShowRowNumber(int row) {
  if (surface_) surface_->ShowRowIndicator(RowIndicatorText(row));
}

int DataGrid::FocusedRow() const {
  if (!surface_) return -1;
  switch (surface_->FocusedField()) {
    case FieldFocus::Title:
      return 0;
    case FieldFocus::Value:
      return current_;
    case FieldFocus::None:
      break;
  }
  return -1;
}

// With rows of 18 pixels, a client height of 180 and first 0, the last visible row is 9, so row 12
// adds three rows, or 54 pixels. The final clamp keeps the position within the document.
void DataGrid::ScrollIntoView(int row, int first) {
  int visibleRows = clientHeight_ / m_.RowHeight;
  int last = first + visibleRows - 1;
  int position = position_;
  while (row < first) {
    position -= m_.RowHeight;
    --first;
  }
  while (last < row) {
    position += m_.RowHeight;
    ++last;
  }
  position_ = std::clamp(position, 0, MaxPosition());
}

// current_ is set before UpdateLayout because the field's screen position is computed from it. The
// -1 means there is no click position for the caret.
void DataGrid::PlaceValueField(int row) {
  current_ = row;
  if (surface_) {
    surface_->UpdateLayout();
    surface_->FocusValueField(-1);
  }
}

void DataGrid::MouseDown(int x, int y) {
  if (!surface_) return;
  // Has to come before current_ changes, since StoreValue writes to the row current_ names.
  StoreEditFields();
  int row = RowAt(y + position_);
  if (row > ws_.AreaCount || row < 0) return;
  if (row >= 1) {
    surface_->SetValueFieldText(ws_.ValueText[row]);
    current_ = row;
    surface_->UpdateLayout();
    // A click on the area name lies left of the value column and puts the caret at 0.
    surface_->FocusValueField(std::max(0, x - ValueColumn()));
  } else {
    surface_->SetTitleFieldText(ws_.DataTitle);
    surface_->FocusTitleField();
  }
  ShowRowNumber(row);
}

void DataGrid::NextRow() {
  if (ws_.AreaCount == 0) return;
  int row = FocusedRow();
  // A missing surface also gives -1, so surface_ is set from here on.
  if (row < 0) return;
  StoreEditFields();
  row = std::min<int>(row + 1, ws_.AreaCount);
  surface_->SetValueFieldText(ws_.ValueText[row]);
  ScrollIntoView(row, position_ / m_.RowHeight);
  PlaceValueField(row);
  ShowRowNumber(row);
}

void DataGrid::PrevRow() {
  if (ws_.AreaCount == 0) return;
  int row = FocusedRow();
  if (row < 0) return;
  StoreEditFields();
  if (row > 0) --row;
  if (row >= 1) {
    surface_->SetValueFieldText(ws_.ValueText[row]);
  } else {
    surface_->SetTitleFieldText(ws_.DataTitle);
  }
  // A partly hidden top row does not count as visible.
  int first = position_ / m_.RowHeight + (position_ % m_.RowHeight > 0 ? 1 : 0);
  // At position 20 with 18-pixel rows, first is 2, so moving to row 1 scrolls back to position 2.
  ScrollIntoView(row, first);
  if (row >= 1) {
    PlaceValueField(row);
  } else {
    surface_->UpdateLayout();
    surface_->FocusTitleField();
  }
  ShowRowNumber(row);
}

void DataGrid::GoToRow(int row) {
  // Unlike NextRow this needs no focused field, so the range test is what keeps the row index
  // valid.
  if (row < 1 || row > ws_.AreaCount) return;
  StoreEditFields();
  ScrollIntoView(row, position_ / m_.RowHeight);
  if (surface_) surface_->SetValueFieldText(ws_.ValueText[row]);
  PlaceValueField(row);
  ShowRowNumber(row);
}

}  // namespace data
