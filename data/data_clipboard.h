#pragma once
// Exchange of the data table with other programs through clipboard text: the table copied
// as lines of (name, TAB,) value, and values (and a title) pasted from a spreadsheet column
// or row, or from comma-separated text.
#include <string>
#include <vector>

#include "data/data_dialogs.h"
#include "data/data_view.h"
#include "data/text_clipboard.h"

namespace data {

// Title line (when asked for), then per area the name padded to the longest name's byte
// length and a TAB (when asked for) and the value text; every line ends in CR LF.
std::string CopyDataTextBytes(const core::Workspace& ws, const CopyLayout& layout);
// The copy dialog, then the fields stored and the text handed to the clipboard.
void CopyDataText(DataContext& ctx, DataDialogs& dialogs, TextClipboard& clipboard);

enum class PasteMode { CommaMode, LineMode };

// Comma mode when the text holds a comma and control characters only as its last one or
// two bytes; line mode otherwise.
PasteMode PasteModeOf(const std::string& text);

// The items of pasted text, each at most 255 bytes (the rest of a longer item is dropped). A
// quoted item ends at its closing quote or, when that is missing, at the line end.
std::vector<std::string> SplitPasteItems(const std::string& text);

// Values (and perhaps the title) from pasted text. A first item that is not a number is the
// title and the values start at row 1; otherwise the user chooses between row 1 and
// currentRow, or cancels without any change. Values longer than a value's 11 bytes are cut,
// and a warning says how many were. False when cancelled.
bool PasteDataText(DataContext& ctx, DataDialogs& dialogs, const std::string& text, int currentRow);
// PasteDataText with the clipboard's text; nothing happens when it holds none.
void PasteData(DataContext& ctx, DataDialogs& dialogs, const TextClipboard& clipboard, int currentRow);

}  // namespace data
