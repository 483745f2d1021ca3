#pragma once
// The value cells of statistics tables as the data table takes them: "1,234,567", full-width
// digits and △/▲ for minus are numbers; "-", "…", "x", "X", "***" (a figure missing or kept
// secret) are no datum.
#include <string>
#include <string_view>

namespace data {

enum class CellValueKind { Empty, Number, Marker, NotANumber };

struct CellValue {
  CellValueKind kind = CellValueKind::Empty;
  std::string text;  // Number: the value text to store ("1234567"); NotANumber: the cell
};

CellValue ReadCellValue(std::string_view sjisCell);

}  // namespace data
