#pragma once
// The current-row indicator shown in the frame's status line below the data window.
#include <string>

namespace data {

// The row number centred in nine half-width cells (Shift-JIS); blanks only for the title row.
std::string RowIndicatorText(int row);

}  // namespace data
