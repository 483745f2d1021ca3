#pragma once
// What the two print dialogs' fields hold, read and checked: a field that is not a number,
// copies or columns below 1, or margins that leave nothing of the page are refused with a
// message (Shift-JIS) so the dialog can stay open.
#include <array>
#include <cstdint>
#include <string>

#include "core/workspace.h"
#include "frame/print_job.h"

namespace frame {

// The print-scale text for PrintScale: "自動調整" when it is negative, else one decimal.
std::string PrintScaleText(long double scale);

struct PrintFieldTexts {
  std::array<std::string, 4> margins;  // left, right, top, bottom
  std::string copies;
};

struct PrintFieldValues {
  std::array<std::int16_t, 4> margins{};
  std::int16_t copies = 1;
};

// The margins and copies; "" when they can be used, else the message.
std::string ReadPrintFields(const PrintFieldTexts& texts, const PageMetrics& page, PrintFieldValues* out);

// The map dialog's print scale: "自動調整" is −1, anything else a real; false for other texts.
bool ReadPrintScale(const std::string& text, long double* scale);

// Stores a print scale read from the dialog: PrintSize is marked changed for the settings
// file exactly when the value differs from PrintScale.
void StorePrintScale(core::Workspace& ws, long double scale);

struct DataPrintTexts {
  std::string columns, lineInterval, fontSize;
};

struct DataPrintValues {
  std::int16_t columns = 3;
  long double lineInterval = 1.2L;
  int fontSize = 10;
};

// Columns (≥ 1), line interval (> 0) and font size (≥ 1 point); "" or the message.
std::string ReadDataPrintFields(const DataPrintTexts& texts, DataPrintValues* out);

}  // namespace frame
