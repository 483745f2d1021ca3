/*
 * Matches table rows to map areas, then turns the rows of each area into one value text. JoinTable
 * checks the options, records in a first pass what every non-blank row after the header found, and
 * in a second pass settles notes and duplicates and gathers the numbers by area; a last loop over
 * the areas forms sums and rates. The passes are separate because a note can be told only once the
 * last row that found an area is known. ApplyJoin then checks for refusal, asks, clears and
 * stores, in that order. Rows, columns and areas count from 1, so vectors indexed by area have one
 * slot more than there are areas.
 */
#include "data/table_join.h"

#include <algorithm>

#include "core/limits.h"
#include "core/text_utils.h"
#include "data/area_code.h"
#include "data/data_file.h"
#include "data/table_text.h"
#include "data/table_value.h"
#include "platform/text_codec.h"

namespace data {
namespace {

// An empty cell is blank too, since the search then finds nothing.
bool IsBlank(const std::string& cell) { return cell.find_first_not_of(" \t") == std::string::npos; }

// A cell fills the row only if something is left of it after NameKey; a row without cells is
// blank.
bool BlankRow(const std::vector<std::string>& row) {
  for (const std::string& c : row) {
    if (!IsBlank(c) && !NameKey(c).empty()) return false;
  }
  return true;
}

// ok keeps its default of false and the vectors stay empty, so a caller must test ok before
// indexing values or rowsOf.
JoinResult Refused(std::string message) {
  JoinResult r;
  r.message = std::move(message);
  return r;
}

std::string ColumnProblem(int column, std::size_t columns) {
  return std::to_string(column) + " 列目がありません (この表は " + std::to_string(columns) + " 列です)";
}

// Expects a key already put through NameKey and compares it whole, so a longer name that merely
// contains 合計 is not a total. The list is converted to Shift-JIS once, on the first call.
bool IsTotalName(const std::string& key) {
  static const std::vector<std::string> totals = [] {
    std::vector<std::string> out;
    for (const char* t : {"全国", "全国計", "合計", "総数", "総計", "計"}) out.push_back(platform::Utf8ToSjis(t));
    return out;
  }();
  return std::find(totals.begin(), totals.end(), key) != totals.end();
}

// 全国 in the key, "00000" as its code, or, when the key is blank, a total name in a cell
// before the values. (A header row "地域, 総数, 男" names no total: its key is filled.)
bool IsTotalRow(const Table& table, std::size_t r, const JoinOptions& o) {
  const std::string key = NameKey(table.Cell(r, o.keyColumn));
  if (IsTotalName(key) || key == "00000" || key == "00") return true;
  if (!key.empty()) return false;
  // Only cells left of the value column are tried: with valueColumn 4 these are columns 1 to 3,
  // with valueColumn 1 none.
  for (int c = 1; c < o.valueColumn; ++c) {
    if (IsTotalName(NameKey(table.Cell(r, c)))) return true;
  }
  return false;
}

// On a municipal map a row of a prefecture (北海道, 01000) is the subtotal of its municipalities.
bool IsPrefectureRow(const std::string& cell) {
  const std::string key = NameKey(cell);
  if (PrefectureOfName(key)) return true;
  const std::string code = CodeOfKey(key, CodeForm::Strict);
  // Five digits must end in 000 and begin with a known prefecture: "01000" is a subtotal, "01101"
  // is not.
  return code.size() == 2 || (code.size() == 5 && code.compare(2, 3, "000") == 0 && PrefectureOfAreaCode(code));
}

// "2020" above the values is the year of the column, not a value.
bool IsBareYear(const std::string& cell) {
  const std::string key = NameKey(cell);
  // Both sides are four digits long, so comparing them as text gives the numeric order: "2020" is
  // inside the range, "2101" is not.
  return key.size() == 4 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         key >= "1868" && key <= "2100";
}

// The prefecture is passed on for names only; 0 stands for none known.
AreaMatch Match(const AreaMatcher& matcher, const JoinOptions& o, const std::string& key, int prefecture) {
  return o.keyKind == KeyKind::Code ? matcher.ByCode(key) : matcher.ByName(key, prefecture);
}

int PrefectureOfCell(const std::string& cell) {
  const std::string key = NameKey(cell);
  if (const int p = PrefectureOfName(key)) return p;
  const std::string code = CodeOfKey(key, CodeForm::Loose);
  // The whole || expression is the condition here. A two-digit code or one ending in 000 gives its
  // prefecture, while a municipal code such as "01101" gives 0.
  return code.size() == 2 || (code.size() == 5 && code.compare(2, 3, "000") == 0) ? PrefectureOfAreaCode(code) : 0;
}

std::string NearestHeader(const Table& table, int headerRows, int column, int* row) {
  // Searches upward from the last header row, so with several header rows the filled cell closest
  // to the data wins. When nothing is found *row is left as it was, which keeps titleRow at 0.
  for (int h = headerRows; h >= 1; --h) {
    const std::string& cell = table.Cell(h, column);
    if (!IsBlank(cell)) {
      if (row) *row = h;
      return TableTitle(core::TrimmedField(cell));
    }
  }
  return std::string();
}

std::string ColumnCheck(const JoinOptions& o, std::size_t columns) {
  // Key and value columns are required, so 0 is refused here; for the prefecture and divisor
  // columns below 0 means not used.
  for (int c : {o.keyColumn, o.valueColumn}) {
    if (c < 1 || static_cast<std::size_t>(c) > columns) return ColumnProblem(c, columns);
  }
  if (o.keyColumn == o.valueColumn) return "名前の列と値の列が同じです";
  for (int c : {o.prefectureColumn, o.perColumn}) {
    if (c != 0 && (c < 1 || static_cast<std::size_t>(c) > columns)) return ColumnProblem(c, columns);
  }
  if (o.prefectureColumn != 0 && (o.prefectureColumn == o.keyColumn || o.prefectureColumn == o.valueColumn))
    return "都道府県の列が名前の列か値の列と同じです";
  if (o.perColumn != 0 && (o.perColumn == o.keyColumn || o.perColumn == o.valueColumn))
    return "割る数の列が名前の列か値の列と同じです";
  // Written as a negation so that a NaN unit is refused along with zero and negative ones.
  if (o.perColumn != 0 && !(o.perUnit > 0)) return "割合の単位は 0 より大きい数です";
  return std::string();
}

// What one row found, before the rows of an area are put together.
struct Found {
  // Read only for a row that found its area.
  CellValue value;
  // Read only when a divisor column is set and the row found its area.
  CellValue divisor;
};

}  // namespace

int GuessHeaderRows(const Table& table, const AreaMatcher& matcher, const JoinOptions& o) {
  for (std::size_t r = 1; r <= table.rows.size(); ++r) {
    const std::string& value = table.Cell(r, o.valueColumn);
    // Anything but Unmatched ends the header, so an ambiguous name does as well and no prefecture
    // is needed. If row 3 is the first to qualify, the result is 2.
    if (Match(matcher, o, table.Cell(r, o.keyColumn), 0).outcome != MatchOutcome::Unmatched ||
        IsTotalRow(table, r, o) || (ReadCellValue(value).kind == CellValueKind::Number && !IsBareYear(value)))
      return static_cast<int>(r) - 1;
  }
  return 0;
}

JoinResult JoinTable(const Table& table, const std::vector<std::string>& names, int areaCount,
                     const JoinOptions& options, const std::vector<std::string>& codes) {
  // All refusals come before the first row is read, so a refused result never holds half a join.
  if (std::string problem = ColumnCheck(options, table.Columns()); !problem.empty()) return Refused(problem);
  if (areaCount < 1) return Refused("データの地図に区域がありません");
  const AreaMatcher matcher(names, areaCount, codes);
  if (options.keyKind == KeyKind::Code && !matcher.TakesCodes())
    return Refused("コードで照合できるのは、区域のコードを持つ地図か 47 都道府県がコード順に並ぶ地図だけです");
  if (options.prefectureColumn != 0 && !matcher.KnowsPrefectures())
    return Refused("都道府県の列を使えるのは、区域が市区町村コードを持つ地図だけです");
  // An explicit 0 means that the table has no header; only a negative number asks for the guess.
  const int headerRows = options.headerRows >= 0 ? options.headerRows : GuessHeaderRows(table, matcher, options);
  // At least one row must follow the header: a table of 3 rows takes 2 header rows at most.
  if (static_cast<std::size_t>(headerRows) >= table.rows.size())
    return Refused("見出しの " + std::to_string(headerRows) + " 行のあとに行がありません (この表は " +
                   std::to_string(table.rows.size()) + " 行です)");

  JoinResult result;
  result.ok = true;
  result.headerRows = headerRows;
  result.headerGuessed = options.headerRows < 0;
  result.headerTitle = NearestHeader(table, headerRows, options.valueColumn, &result.titleRow);
  result.keyHeader = NearestHeader(table, headerRows, options.keyColumn, nullptr);
  result.title = result.headerTitle;
  // The unit is added only to a header that exists, so a rate without one is offered no title.
  // TableTitle runs again because the text has grown.
  if (options.perColumn != 0 && !result.title.empty())
    result.title = TableTitle(result.title + platform::Utf8ToSjis("（" + PerUnitText(options.perUnit) + " あたり）"));
  result.values.assign(areaCount + 1, std::string());
  result.rowsOf.assign(areaCount + 1, 0);
  std::vector<Found> found;  // parallel to result.rows
  // Stays -1 when no row finds an area; then every row of the table lies after it in the note test
  // below.
  int lastAreaRow = -1;      // index in result.rows
  for (std::size_t r = headerRows + 1; r <= table.rows.size(); ++r) {
    const std::vector<std::string>& cells = table.rows[r - 1];
    // Skipped rows get no entry, so an index in result.rows is not a table row number; row.row
    // keeps that one.
    if (BlankRow(cells)) continue;
    JoinRow row;
    row.row = static_cast<int>(r);
    row.key = table.Cell(r, options.keyColumn);
    row.cell = table.Cell(r, options.valueColumn);
    row.keyKind = options.keyKind;
    row.label = row.key;
    // A filled key ends the loop at once. With a blank key it stops at the first cell that has a
    // key of its own, which exists because wholly blank rows were skipped above.
    for (std::size_t c = 0; NameKey(row.label).empty() && c < cells.size(); ++c) row.label = cells[c];
    const int prefecture = options.prefectureColumn ? PrefectureOfCell(table.Cell(r, options.prefectureColumn)) : 0;
    const AreaMatch match = Match(matcher, options, row.key, prefecture);
    row.rule = match.rule;
    Found f;
    // Totals are looked for only after the match has failed, so an area of the map that bears such
    // a name still gets its value. On a prefecture map 北海道 is an area, on a municipal one a
    // subtotal.
    if (match.outcome == MatchOutcome::Unmatched) {
      const bool subtotal = matcher.KnowsPrefectures() && IsPrefectureRow(row.key);
      row.outcome = subtotal || IsTotalRow(table, r, options) ? RowOutcome::Total : RowOutcome::Unmatched;
    } else if (match.outcome == MatchOutcome::Ambiguous) {
      row.outcome = RowOutcome::Ambiguous;
      row.candidates = match.candidates;
    } else if (match.outcome == MatchOutcome::Contradicted) {
      // The area is kept for the report only: the row is not counted in rowsOf and gives no value.
      row.outcome = RowOutcome::Contradicted;
      row.area = match.area;
      row.candidates = match.candidates;
    } else {
      row.area = match.area;
      f.value = ReadCellValue(row.cell);
      if (options.perColumn) f.divisor = ReadCellValue(table.Cell(r, options.perColumn));
      // The length of the row is tested first, to tell a row that ends too early from one whose
      // value cell is there but blank.
      row.outcome = static_cast<std::size_t>(options.valueColumn) > cells.size() ? RowOutcome::NoValueCell
                    : f.value.kind == CellValueKind::NotANumber                   ? RowOutcome::NotANumber
                                                                                  : RowOutcome::Matched;
      // Rows whose value is text count too, so JoinRefusal sees how many rows the table has for an
      // area, not how many landed.
      ++result.rowsOf[row.area];
    }
    // The size before the push is this row's index. Ambiguous and contradicted rows also move the
    // mark, since they still belong to the body of the table.
    if (match.outcome != MatchOutcome::Unmatched) lastAreaRow = static_cast<int>(result.rows.size());
    result.rows.push_back(std::move(row));
    found.push_back(std::move(f));
  }

  // The rows of each area: the first lands, or all of them summed.
  const bool sum = options.aggregate == Aggregate::Sum;
  // Holds the table row that first landed in each area; 0 is free to mean none because rows count
  // from 1.
  std::vector<int> givenBy(areaCount + 1, 0);
  std::vector<long double> total(areaCount + 1, 0), divisor(areaCount + 1, 0);
  std::vector<int> decimals(areaCount + 1, 0), numbers(areaCount + 1, 0), divisors(areaCount + 1, 0);
  std::vector<char> roundedRow(areaCount + 1, 0);
  for (std::size_t k = 0; k < result.rows.size(); ++k) {
    JoinRow& row = result.rows[k];
    const Found& f = found[k];
    // After the last area row, a line without a key or a value is a note; one with both still
    // looks like an area row that matched nothing.
    if (row.outcome == RowOutcome::Unmatched && static_cast<int>(k) > lastAreaRow &&
        (NameKey(row.key).empty() || ReadCellValue(row.cell).kind != CellValueKind::Number))
      row.outcome = RowOutcome::Note;
    // Only rows that landed set givenBy, so a row with text for a value does not block a later
    // number. A marker does land and does block one. With rows 5 and 9 on one area, row 9 becomes
    // a Duplicate with earlierRow 5.
    if (row.outcome == RowOutcome::Matched && givenBy[row.area] != 0 && !sum) {
      row.outcome = RowOutcome::Duplicate;
      row.earlierRow = givenBy[row.area];
    }
    // Each continue goes on to the next row of the loop; only Matched leaves the switch and
    // reaches the code that adds up. The default takes contradicted, duplicate, non-numeric and
    // missing value cells.
    switch (row.outcome) {
      case RowOutcome::Total: ++result.totals; continue;
      case RowOutcome::Note: ++result.notes; continue;
      case RowOutcome::Unmatched: ++result.unmatched; continue;
      case RowOutcome::Ambiguous: ++result.ambiguous; continue;
      case RowOutcome::Matched: break;
      default: ++result.otherProblems; continue;
    }
    if (givenBy[row.area] == 0) givenBy[row.area] = row.row;
    row.value = f.value.text;
    row.marker = f.value.kind == CellValueKind::Marker;
    row.rounded = f.value.rounded;
    ++result.matched;
    ++result.byRule[static_cast<int>(row.rule)];
    if (row.marker) ++result.markers;
    // Markers and blanks add nothing, so an area that has only these keeps numbers at 0 and its
    // value empty.
    if (f.value.kind == CellValueKind::Number) {
      total[row.area] += f.value.number;
      // The sum is written with the most decimals of its parts: 1.5 and 2.25 give 3.75 with two.
      decimals[row.area] = std::max(decimals[row.area], f.value.decimals);
      // The text of the first number is kept as it was read, so an area with a single number is
      // not formatted again.
      if (++numbers[row.area] == 1) result.values[row.area] = f.value.text;
      roundedRow[row.area] = roundedRow[row.area] || f.value.rounded;
    }
    if (f.divisor.kind == CellValueKind::Number) {
      divisor[row.area] += f.divisor.number;
      ++divisors[row.area];
    }
  }
  for (int a = 1; a <= areaCount; ++a) {
    if (result.rowsOf[a] > 1) ++result.severalRows;
    result.mostRows = std::max(result.mostRows, result.rowsOf[a]);
    // Counts areas in which no row landed, including one named only by a row whose value is text.
    if (givenBy[a] == 0) ++result.areasWithoutRow;
    if (numbers[a] == 0) continue;
    bool rounded = false;
    // A rate divides the sum of the values by the sum of the divisors and does not average the
    // rows: values 10 and 20 over 100 and 300, per 1000, give 30 / 400 * 1000 = 75.
    if (options.perColumn != 0) {
      if (divisors[a] == 0 || divisor[a] == 0) {
        // The slot already holds the first number's text from the pass above; left there, a plain
        // figure would appear among the rates.
        result.values[a].clear();
        ++result.noDivisor;
        continue;
      }
      // A rate is rounded by its nature; only values read or summed count as rounded.
      result.values[a] = FormatValue(total[a] / divisor[a] * options.perUnit, 15, &rounded);
    } else if (numbers[a] > 1) {
      result.values[a] = FormatValue(total[a], decimals[a], &rounded);
    } else {
      // A single number was not formatted here, so its rounding is the one noted when the cell was
      // read.
      rounded = roundedRow[a];
    }
    if (rounded && options.perColumn == 0) ++result.rounded;
    if (!result.values[a].empty()) ++result.areasWithValue;
  }
  for (JoinRow& row : result.rows) {
    if (row.outcome == RowOutcome::Matched && sum) row.rowsInArea = result.rowsOf[row.area];
  }
  return result;
}

JoinResult JoinToMap(const Table& table, const core::Workspace& ws, const JoinOptions& options) {
  return JoinTable(table, ws.AreaName, ws.AreaCount, options, ws.AreaCode);
}

void StoreJoin(core::Workspace& ws, const JoinResult& result, const std::string& sjisTitle) {
  ws.DataTitle = TableTitle(sjisTitle);
  // The size is made an int before 1 is taken off, so an empty values vector gives -1 and the loop
  // does not run. The smaller count also guards against a result that has fewer areas than the
  // map.
  const int n = std::min<int>(ws.AreaCount, static_cast<int>(result.values.size()) - 1);
  for (int i = 1; i <= n; ++i) ws.ValueText[i] = TypedValue(result.values[i]);
}

bool ApplyJoin(DataContext& ctx, const JoinResult& result, const JoinOptions& options, const std::string& sjisTitle) {
  core::Workspace& ws = ctx.ws;
  // The refusal is tested first so that the user is not asked to discard data for a join that
  // cannot follow. Both tests must precede ClearData, which is where the old values go.
  if (!JoinRefusal(result, options).empty() || !ConfirmDiscard(ctx)) return false;
  ClearData(ctx);
  StoreJoin(ws, result, sjisTitle);
  // With no title and only empty values, as when every row holds a marker, the table ends up empty
  // and is not marked as modified.
  bool stored = !ws.DataTitle.empty();
  for (int i = 1; i <= ws.AreaCount; ++i) stored = stored || !ws.ValueText[i].empty();
  // Must follow StoreJoin, or the fields would be loaded from the emptied table.
  ctx.view.LoadEditFields();
  ws.DataModified = stored;
  ctx.view.Repaint();
  return true;
}

}  // namespace data
