#pragma once
// The current-row indicator shown at the right end of the frame's menu bar.
#include <string>

namespace data {

// The row number centred in nine half-width cells (Shift-JIS); blanks only for the title row.
std::string RowIndicatorText(int row);

}  // namespace data
