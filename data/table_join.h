#pragma once
// Joining a table to the data table's areas by name or code: which table row gives which area
// its value, which rows found no area or more than one, the rows of totals and notes, the
// sums and rates asked for, and the title offered by the header. Nothing here changes the
// workspace; ApplyJoin does, after the user agreed.
#include <array>
#include <string>
#include <vector>

#include "data/area_matcher.h"
#include "data/data_view.h"
#include "data/table_reader.h"

namespace data {

enum class KeyKind { Name, Code };
enum class Aggregate { None, Sum };

struct JoinOptions {
  KeyKind keyKind = KeyKind::Name;
  int keyColumn = 1;     // columns count from 1
  int valueColumn = 2;
  int headerRows = -1;   // -1: GuessHeaderRows
  int prefectureColumn = 0;  // 0: none; else the column naming each row's prefecture
  Aggregate aggregate = Aggregate::None;
  int perColumn = 0;         // 0: the values as they stand; else value / this column x perUnit
  long double perUnit = 1;
  // Only for the report: the key and prefecture columns were chosen from the table.
  bool keyGuessed = false;
  bool prefectureGuessed = false;
};

enum class RowOutcome {
  Matched,
  Total,         // a total row (全国, 合計, ...): reported, not joined
  Note,          // after the last area row, naming no area (a footnote, a source line)
  Unmatched,     // no area has the name or code
  Ambiguous,     // more than one area has it
  Contradicted,  // the code of the cell gives one area, its name another
  Duplicate,     // an earlier row already gave this area its value
  NotANumber,    // the area was found, the value cell is text
  NoValueCell,   // the row ends before the value column
};

struct JoinRow {
  int row = 0;           // 1-based row of the table
  std::string key;       // the key cell (Shift-JIS)
  std::string label;     // the key, or the first filled cell when the key is blank (a footnote)
  std::string cell;      // the value cell as it stands
  RowOutcome outcome = RowOutcome::Unmatched;
  MatchRule rule = MatchRule::Name;
  KeyKind keyKind = KeyKind::Name;
  int area = 0;          // matched (and Duplicate, NotANumber, Contradicted): the area found
  int earlierRow = 0;    // Duplicate: the row that gave the area its value
  std::vector<int> candidates;  // Ambiguous; Contradicted: the area the name gives
  std::string value;     // Matched: the row's own value text (empty for a marker or a blank)
  bool marker = false;   // Matched: the cell was a missing-figure marker
  bool rounded = false;  // Matched: the value was rounded to fit
  int rowsInArea = 1;    // Matched: the rows whose values the area's value sums up
};

struct JoinResult {
  bool ok = false;
  std::string message;   // UTF-8, when not ok
  int headerRows = 0;    // as used
  bool headerGuessed = false;
  int titleRow = 0;         // the header row the title comes from (0: none)
  std::string headerTitle;  // Shift-JIS: the nearest header cell above the value column
  std::string title;        // Shift-JIS: the title offered (the header, or the rate's)
  std::string keyHeader;    // Shift-JIS: the nearest header cell above the key column
  std::vector<JoinRow> rows;  // every row after the header that is not wholly blank
  std::vector<std::string> values;  // [0..areaCount]: the value texts the table would hold
  std::vector<int> rowsOf;          // [0..areaCount]: the rows found for each area
  int matched = 0, markers = 0, unmatched = 0, ambiguous = 0, otherProblems = 0;
  int totals = 0, notes = 0;
  int areasWithValue = 0, areasWithoutRow = 0;
  int rounded = 0;         // values rounded to fit 11 bytes
  int noDivisor = 0;       // rates: areas whose divisor is missing or zero (left empty)
  int severalRows = 0;     // areas found by more than one row
  int mostRows = 0;        // the most rows found for one area
  std::array<int, 6> byRule{};  // rows that landed, by MatchRule
  // Rows that do not land (totals and notes aside).
  int Problems() const { return unmatched + ambiguous + otherProblems; }
  // What --strict refuses: rows that do not land, areas left without a row, rounding.
  int StrictFailures() const { return Problems() + areasWithoutRow + rounded; }
};

// The header: the rows before the first that names an area (or a total), or whose value cell
// is a number other than a bare year (0 when no row is either).
int GuessHeaderRows(const Table& table, const AreaMatcher& matcher, const JoinOptions& options);

// names[1..areaCount] (and codes, when the map gives them) as in the workspace.
JoinResult JoinTable(const Table& table, const std::vector<std::string>& names, int areaCount,
                     const JoinOptions& options, const std::vector<std::string>& codes = {});

// JoinTable to the map of the workspace (its names and codes).
JoinResult JoinToMap(const Table& table, const core::Workspace& ws, const JoinOptions& options);

// Why the join cannot be applied as it stands (UTF-8), or "" when it can: the reason the
// table was refused, no row landing, or several rows per area without a sum. The dialog and
// the command line refuse the same.
std::string JoinRefusal(const JoinResult& result, const JoinOptions& options);

// How the row came out, for the dialog and the command line (UTF-8): "名前が一致" ...,
// or the reason it does not land, naming the areas of an ambiguous name.
std::string RowOutcomeText(const JoinRow& row, const std::vector<std::string>& names);

// One line of counts (UTF-8): the areas that get a value, the markers and the rows that do not
// land, for the dialog and the command line.
std::string JoinSummaryText(const JoinResult& result, int areaCount);

// The choices the join made or was given, a line each (UTF-8): the key column and its rule,
// the header rows, the title's source, the prefecture column, the sum and the rate.
std::vector<std::string> JoinChoiceLines(const JoinResult& result, const JoinOptions& options, bool titleGiven);

// The rate's unit as the title shows it: "1000", "10万".
std::string PerUnitText(long double unit);

// Stores the join's title and values into an emptied table (the map and its areas stay).
void StoreJoin(core::Workspace& ws, const JoinResult& result, const std::string& sjisTitle);

// Replaces the title and the values with the join's, as new data on the same map: asks
// ConfirmDiscard first (false when the user declines: nothing changed), empties the table as
// ClearData does, then stores title and values as typed ones are stored (DataModified set when
// anything was stored). A join JoinRefusal refuses changes nothing.
bool ApplyJoin(DataContext& ctx, const JoinResult& result, const JoinOptions& options, const std::string& sjisTitle);

}  // namespace data
