#pragma once
// Tables from spreadsheets and statistics portals: CSV or TSV bytes in Shift-JIS or UTF-8 (with
// or without a byte-order mark) or UTF-16 with its mark, read into rows of Shift-JIS cells. Quoted cells may hold the
// separator, doubled quotes and line breaks.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// Tables above this size are refused: a join table of every area with 50 columns is about 1 MB.
constexpr std::size_t MaxTableBytes = 16u * 1024u * 1024u;

enum class TableEncoding { Detect, Sjis };

struct Table {
  std::vector<std::vector<std::string>> rows;  // Shift-JIS cells; row k is table row k + 1
  char separator = ',';
  bool utf8 = false;  // the bytes were UTF-8
  std::size_t Columns() const;  // cells of the widest row
  // The cell at 1-based row and column, or "" past the row's end.
  const std::string& Cell(std::size_t row, std::size_t column) const;
};

struct TableReadResult {
  bool ok = false;
  Table table;
  std::string message;    // UTF-8, for the user, when not ok
  std::size_t line = 0;   // 1-based line of the fault (0: the whole input)
  std::size_t offset = 0; // byte offset of the fault in the input
};

// Reads a table. Clipboard text is already Shift-JIS (TableEncoding::Sjis); files are detected:
// a UTF-16 mark gives UTF-16, a UTF-8 mark or valid UTF-8 holding non-ASCII text UTF-8,
// anything else Shift-JIS. TAB separates the cells when the text holds one outside quotes, else
// the comma. Fails on an empty table, a NUL character (binary data), a broken UTF-16 text, an
// unclosed quote, or more than MaxTableBytes. The offset of a fault counts bytes of the input
// (0 for a UTF-16 input).
TableReadResult ReadTable(std::string_view bytes, TableEncoding encoding = TableEncoding::Detect);
// The same from a file (a native path); at most MaxTableBytes + 1 bytes of it are read, so a
// huge file is refused without being loaded. With maxLines, a file of more lines is refused
// before its cells are taken apart.
TableReadResult ReadTableFile(const std::string& nativePath, std::size_t maxLines = 0);

}  // namespace data
