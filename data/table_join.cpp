/*
 * Matches the rows of a table to the areas of a map and works out the value for each area.
 * JoinTable does this without touching the data: it checks the options, then gives every row that
 * is not blank an outcome and keeps the counts. The text functions turn those outcomes and counts
 * into UTF-8 messages, and ApplyJoin puts an accepted result into the workspace. Rows, columns and
 * areas are all numbered from 1, while area names, cells and values stay in Shift-JIS.
 */
#include "data/table_join.h"

#include "core/limits.h"
#include "core/text_utils.h"
#include "data/data_file.h"
#include "data/table_text.h"
#include "data/table_value.h"
#include "platform/text_codec.h"

namespace data {
namespace {

bool IsBlank(const std::string& cell) { return cell.find_first_not_of(" \t") == std::string::npos; }

// A cell also counts as blank when NameKey leaves nothing of it.
bool BlankRow(const std::vector<std::string>& row) {
  for (const std::string& c : row) {
    if (!IsBlank(c) && !NameKey(c).empty()) return false;
  }
  return true;
}

JoinResult Refused(std::string message) {
  JoinResult r;
  r.message = std::move(message);
  return r;
}

std::string ColumnProblem(int column, std::size_t columns) {
  return std::to_string(column) + " 列目がありません (この表は " + std::to_string(columns) + " 列です)";
}

}  // namespace

// Counts the rows above the first number in the value column: if row 1 reads "人口" and row 2 "100",
// the answer is 1. A column without numbers gives 0.
int GuessHeaderRows(const Table& table, int valueColumn) {
  for (std::size_t r = 1; r <= table.rows.size(); ++r) {
    if (ReadCellValue(table.Cell(r, valueColumn)).kind == CellValueKind::Number) return static_cast<int>(r) - 1;
  }
  return 0;
}

JoinResult JoinTable(const Table& table, const std::vector<std::string>& names, int areaCount,
                     const JoinOptions& options) {
  const std::size_t columns = table.Columns();
  // The column checks come first because the header guess and the cell lookups below rely on valid
  // columns.
  if (options.keyColumn < 1 || static_cast<std::size_t>(options.keyColumn) > columns)
    return Refused(ColumnProblem(options.keyColumn, columns));
  if (options.valueColumn < 1 || static_cast<std::size_t>(options.valueColumn) > columns)
    return Refused(ColumnProblem(options.valueColumn, columns));
  if (options.keyColumn == options.valueColumn) return Refused("名前の列と値の列が同じです");
  if (areaCount < 1) return Refused("データの地図に区域がありません");
  const AreaMatcher matcher(names, areaCount);
  if (options.keyKind == KeyKind::Code && !matcher.TakesCodes())
    return Refused("都道府県コードで照合できるのは、47 都道府県がコード順に並ぶ地図だけです");
  const int headerRows = options.headerRows >= 0 ? options.headerRows : GuessHeaderRows(table, options.valueColumn);
  // At least one row must remain after the headers: 3 header rows in a table of 3 rows are
  // refused.
  if (static_cast<std::size_t>(headerRows) >= table.rows.size())
    return Refused("見出しの " + std::to_string(headerRows) + " 行のあとに行がありません (この表は " +
                   std::to_string(table.rows.size()) + " 行です)");

  JoinResult result;
  result.ok = true;
  result.headerRows = headerRows;
  // Searches upward from the lowest header row, so the nearest filled cell above the values
  // becomes the title. With "人口" in row 1 and a blank in row 2, the title is "人口".
  for (int h = headerRows; h >= 1; --h) {
    const std::string& cell = table.Cell(h, options.valueColumn);
    if (!IsBlank(cell)) {
      result.headerTitle = TableTitle(core::TrimmedField(cell));
      break;
    }
  }
  // Indexed by area number, so slot 0 goes unused. givenBy holds the table row that filled each
  // area, or 0 while it is free.
  result.values.assign(areaCount + 1, std::string());
  std::vector<int> givenBy(areaCount + 1, 0);
  for (std::size_t r = headerRows + 1; r <= table.rows.size(); ++r) {
    const std::vector<std::string>& cells = table.rows[r - 1];
    // Blank rows are left out of the result and the counts, but row numbers still follow the
    // table.
    if (BlankRow(cells)) continue;
    JoinRow row;
    row.row = static_cast<int>(r);
    row.key = table.Cell(r, options.keyColumn);
    row.cell = table.Cell(r, options.valueColumn);
    row.label = row.key;
    // When the key cell is empty, the row is labelled by its first cell with usable text, so that
    // messages can still point to it. BlankRow has made sure there is one.
    for (std::size_t c = 0; NameKey(row.label).empty() && c < cells.size(); ++c) row.label = cells[c];
    const AreaMatch match = options.keyKind == KeyKind::Code ? matcher.ByCode(row.key) : matcher.ByName(row.key);
    row.rule = match.rule;
    if (match.outcome == MatchOutcome::Unmatched) {
      row.outcome = RowOutcome::Unmatched;
      ++result.unmatched;
    } else if (match.outcome == MatchOutcome::Ambiguous) {
      row.outcome = RowOutcome::Ambiguous;
      row.candidates = match.candidates;
      ++result.ambiguous;
    } else {
      row.area = match.area;
      const CellValue value = ReadCellValue(row.cell);
      // An area is claimed only by a row that lands. If row 3 has "abc" as its value and row 5 has
      // 12 for the same area, row 5 still matches; a row 7 for that area is then a duplicate of
      // row 5.
      if (givenBy[row.area] != 0) {
        row.outcome = RowOutcome::Duplicate;
        // A row that ends before the value column is told apart from one whose value cell is there
        // but empty: with value column 3, a row of two cells stops here.
        row.earlierRow = givenBy[row.area];
      } else if (static_cast<std::size_t>(options.valueColumn) > cells.size()) {
        row.outcome = RowOutcome::NoValueCell;
      } else if (value.kind == CellValueKind::NotANumber) {
        row.outcome = RowOutcome::NotANumber;
      } else if (value.text.size() > static_cast<std::size_t>(core::ValueTextBytes)) {
        row.outcome = RowOutcome::TooLong;
      } else {
        row.outcome = RowOutcome::Matched;
        row.value = value.text;
        // A marker for missing data counts as a match and as a marker, so it also claims its area.
        row.marker = value.kind == CellValueKind::Marker;
        givenBy[row.area] = row.row;
        result.values[row.area] = value.text;
        ++result.matched;
        if (row.marker) ++result.markers;
      }
      // Counts rows that found their area but could not give it a value; unmatched and ambiguous
      // rows have their own counts.
      if (row.outcome != RowOutcome::Matched) ++result.otherProblems;
    }
    result.rows.push_back(std::move(row));
  }
  // An area whose rows were all rejected counts here too, not just one the table leaves out.
  for (int i = 1; i <= areaCount; ++i) {
    if (givenBy[i] == 0) ++result.areasWithoutRow;
  }
  return result;
}

// The names must be the list the join used, since the row refers to areas by number.
std::string RowOutcomeText(const JoinRow& row, const std::vector<std::string>& names) {
  auto name = [&](int area) { return platform::SjisToUtf8(names[area]); };
  switch (row.outcome) {
    case RowOutcome::Matched: {
      std::string rule = row.rule == MatchRule::Name     ? "名前が一致"
                         : row.rule == MatchRule::Suffix ? "都道府県市区町村を除いて一致"
                                                         : "都道府県コード";
      return row.marker ? rule + " (欠測の記号: 値なし)" : rule;
    }
    case RowOutcome::Unmatched:
      // Tells an empty key cell from a name the map does not have.
      return NameKey(row.key).empty() ? "名前の列が空です" : "地図にない名前です";
    case RowOutcome::Ambiguous: {
      std::string text = "区域が一つに決まりません:";
      for (int a : row.candidates) text += " " + name(a);
      return text;
    }
    case RowOutcome::Duplicate:
      return name(row.area) + " は " + std::to_string(row.earlierRow) + " 行目で照合済みです";
    case RowOutcome::NotANumber:
      return "値が数ではありません: " + platform::SjisToUtf8(row.cell);
    case RowOutcome::TooLong:
      return "値が " + std::to_string(core::ValueTextBytes) + " バイトに収まりません: " + platform::SjisToUtf8(row.cell);
    case RowOutcome::NoValueCell:
      return "値の列がありません";
  }
  return std::string();
}

// Markers are taken out of the first figure: 45 matches with 2 markers on 47 areas read as 43 / 47
// and 2.
std::string JoinSummaryText(const JoinResult& r, int areaCount) {
  return "値の入る区域 " + std::to_string(r.matched - r.markers) + " / " + std::to_string(areaCount) + "、欠測の記号 " +
         std::to_string(r.markers) + "、照合できない行 " + std::to_string(r.unmatched) + "、区域が決まらない行 " +
         std::to_string(r.ambiguous) + "、値を入れられない行 " + std::to_string(r.otherProblems) + "、表にない区域 " +
         std::to_string(r.areasWithoutRow);
}

bool ApplyJoin(DataContext& ctx, const JoinResult& result, const std::string& sjisTitle) {
  core::Workspace& ws = ctx.ws;
  // The user is asked before anything is cleared; on a refusal the function returns false without
  // reaching ClearData.
  if (!result.ok || !ConfirmDiscard(ctx)) return false;
  ClearData(ctx);
  ws.DataTitle = TableTitle(sjisTitle);
  bool stored = !ws.DataTitle.empty();
  // Slot 0 of the values is no area, hence the minus one. The smaller count keeps both arrays
  // within bounds if the map and the result differ in size.
  const int n = std::min<int>(ws.AreaCount, static_cast<int>(result.values.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    ws.ValueText[i] = TypedValue(result.values[i]);
    if (!ws.ValueText[i].empty()) stored = true;
  }
  ctx.view.LoadEditFields();
  // Marked as modified only if a title or at least one value was stored; a join that brings
  // neither leaves nothing to save.
  ws.DataModified = stored;
  ctx.view.Repaint();
  return true;
}

}  // namespace data
