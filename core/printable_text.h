#pragma once
// Messages that hold bytes from files or names (an area name, a path, a library's error) are
// shown on a terminal or in a message box: control characters there would move the cursor,
// change colours or break lines, so they are shown escaped.
#include <string>
#include <string_view>

namespace core {

// The UTF-8 text with every C0 control, DEL and C1 control written as "\xNN" (tab, line feed
// and carriage return as "\t", "\n", "\r"), and every byte that is not valid UTF-8 as "\xNN".
// Other characters, Japanese included, stay as they are.
std::string PrintableText(std::string_view utf8);

// The same for a Shift-JIS text, which stays Shift-JIS.
std::string PrintableSjis(const std::string& sjis);

// PrintableText of at most maxCharacters characters of the text, with "…" in place of the rest:
// a name from a file can be megabytes long, a message line should not be.
std::string ShortPrintableText(std::string_view utf8, std::size_t maxCharacters = 80);

}  // namespace core
