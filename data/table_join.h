#pragma once
// Joining a table to the data table's areas by name or prefecture code: which table row gives
// which area its value, which rows found no area or more than one, and the title offered by
// the header. Nothing here changes the workspace; ApplyJoin does, after the user agreed.
#include <string>
#include <vector>

#include "data/area_matcher.h"
#include "data/data_view.h"
#include "data/table_reader.h"

namespace data {

enum class KeyKind { Name, Code };

struct JoinOptions {
  KeyKind keyKind = KeyKind::Name;
  int keyColumn = 1;     // columns count from 1
  int valueColumn = 2;
  int headerRows = -1;   // -1: GuessHeaderRows
};

enum class RowOutcome {
  Matched,
  Unmatched,    // no area has the name (a total row, a footnote)
  Ambiguous,    // more than one area has it
  Duplicate,    // an earlier row already gave this area its value
  NotANumber,   // the area was found, the value cell is text
  TooLong,      // the number does not fit the 11 bytes of a value
  NoValueCell,  // the row ends before the value column
};

struct JoinRow {
  int row = 0;           // 1-based row of the table
  std::string key;       // the key cell (Shift-JIS)
  std::string label;     // the key, or the first filled cell when the key is blank (a footnote)
  std::string cell;      // the value cell as it stands
  RowOutcome outcome = RowOutcome::Unmatched;
  MatchRule rule = MatchRule::Name;
  int area = 0;          // matched (and Duplicate, NotANumber, TooLong): the area found
  int earlierRow = 0;    // Duplicate: the row that gave the area its value
  std::vector<int> candidates;  // Ambiguous
  std::string value;     // Matched: the value text that lands (empty for a marker or a blank)
  bool marker = false;   // Matched: the cell was a missing-figure marker
};

struct JoinResult {
  bool ok = false;
  std::string message;   // UTF-8, when not ok
  int headerRows = 0;    // as used
  std::string headerTitle;  // Shift-JIS: the nearest header cell above the value column
  std::vector<JoinRow> rows;  // every row after the header that is not wholly blank
  std::vector<std::string> values;  // [0..areaCount]: the value texts the table would hold
  int matched = 0, markers = 0, unmatched = 0, ambiguous = 0, otherProblems = 0;
  int areasWithoutRow = 0;
  // Rows that do not land: Unmatched, Ambiguous, Duplicate, NotANumber, TooLong, NoValueCell.
  int Problems() const { return unmatched + ambiguous + otherProblems; }
};

// Rows before the first whose value cell is a number (0 when none is).
int GuessHeaderRows(const Table& table, int valueColumn);

// names[1..areaCount] as in the workspace.
JoinResult JoinTable(const Table& table, const std::vector<std::string>& names, int areaCount,
                     const JoinOptions& options);

// How the row came out, for the dialog and the command line (UTF-8): "名前が一致" ...,
// or the reason it does not land, naming the areas of an ambiguous name.
std::string RowOutcomeText(const JoinRow& row, const std::vector<std::string>& names);

// One line of counts (UTF-8): the areas that get a value, the markers and the rows that do not
// land, for the dialog and the command line.
std::string JoinSummaryText(const JoinResult& result, int areaCount);

// Replaces the title and the values with the join's, as new data on the same map: asks
// ConfirmDiscard first (false when the user declines: nothing changed), empties the table as
// ClearData does, then stores title and values as typed ones are stored (DataModified set when
// anything was stored).
bool ApplyJoin(DataContext& ctx, const JoinResult& result, const std::string& sjisTitle);

}  // namespace data
