/*
 * Builds the row number as fixed-width text for the menu bar, so that it keeps its width as the
 * row changes.
 */
#include "data/row_indicator.h"

namespace data {
namespace {

const std::string kWideBlank = "\x81\x40";  // "　" in Shift-JIS

}  // namespace

std::string RowIndicatorText(int row) {
  std::string text;
  if (row == 0) {
    // Three wide blanks, a space and the closing wide blank make 6 + 1 + 2 = 9 cells.
    text = kWideBlank + kWideBlank + kWideBlank + " ";
  } else {
    std::string digits = std::to_string(row);
    // Pads the number to seven cells. Row 12 leaves 5: two wide blanks, one space, then the
    // digits, and the closing wide blank brings it to nine. Longer numbers get no padding.
    int rest = 7 - static_cast<int>(digits.size());
    if (rest < 0) rest = 0;
    for (int i = 0; i < rest / 2; ++i) text += kWideBlank;
    if (rest % 2 != 0) text += " ";
    text += digits;
  }
  return text + kWideBlank;
}

}  // namespace data
