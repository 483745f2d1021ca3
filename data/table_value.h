#pragma once
// The value cells of statistics tables as the data table takes them: "1,234,567", full-width
// digits and △/▲ for minus are numbers; "-", "…", "x", "X", "***" (a figure missing or kept
// secret) are no datum. A number is stored in the 11 bytes a value has: an exponent form
// ("1.5E+06") is written out, and a longer one ("1091.000000000000000" as GIS tools export
// a real field) loses its trailing zeros and then, when it must, is rounded to the nearest
// value that fits.
#include <string>
#include <string_view>

namespace data {

enum class CellValueKind { Empty, Number, Marker, NotANumber };

struct CellValue {
  CellValueKind kind = CellValueKind::Empty;
  std::string text;       // Number: the value text to store ("1234567"); NotANumber: the cell
  bool rounded = false;   // Number: text is the cell's value rounded to fit
  long double number = 0; // Number: the cell's value before any rounding
  int decimals = 0;       // Number: digits after the point of the cell's value (at most 20)
};

CellValue ReadCellValue(std::string_view sjisCell);

// A decimal number text (as ParseReal takes it) in at most 11 bytes: written out without an
// exponent when it fits, else without trailing zeros, else rounded to the nearest text that
// fits (*rounded set then). *decimals: digits after the point of the exact value.
std::string FitValueText(const std::string& number, bool* rounded, int* decimals = nullptr);
// A computed value (a sum, a rate) with `decimals` digits after the point, as FitValueText.
std::string FormatValue(long double value, int decimals, bool* rounded);

}  // namespace data
