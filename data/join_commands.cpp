/*
 * Carries a table from a file or the clipboard through the join dialog into the open data. Both
 * commands first make sure the map has areas, then read the table and hand it to Join, which
 * guesses the starting options, asks the user, joins and applies. Each refusal ends in a warning
 * box, while a cancelled dialog ends quietly.
 */
#include "data/join_commands.h"

#include <algorithm>

#include "core/messages.h"
#include "data/table_value.h"
#include "platform/text_codec.h"

namespace data {
namespace {

// Enough rows to tell the columns apart without matching every cell of a large table.
constexpr std::size_t kGuessRows = 300;

// Messages here are written in UTF-8, while the box takes Shift-JIS.
void Warn(platform::Host& host, const std::string& utf8) {
  core::ShowBox(host, platform::Utf8ToSjis(utf8), platform::Utf8ToSjis("警告"),
                {platform::Buttons::Ok, platform::Icon::Exclamation});
}

void Join(DataContext& ctx, JoinDialogs& dialogs, const Table& table, bool fromClipboard) {
  std::optional<JoinChoice> choice = dialogs.AskJoin(table, GuessJoinOptions(table, ctx.ws), fromClipboard);
  if (!choice) return;
  // The join is computed afresh from the returned options; the dialog passes back the choice, not
  // its result.
  const JoinResult result = JoinTable(table, ctx.ws.AreaName, ctx.ws.AreaCount, choice->options);
  if (!result.ok) {
    Warn(ctx.host, result.message);
    return;
  }
  // Moves on to the next child window only when the data really changed, and only if the context
  // supplies such a function.
  if (ApplyJoin(ctx, result, choice->title) && ctx.activateNextChild) ctx.activateNextChild();
}

// Without areas there is nothing to join to: said before the user picks a table.
bool HasAreas(DataContext& ctx) {
  if (ctx.ws.AreaCount >= 1) return true;
  Warn(ctx.host, "データの地図に区域がありません");
  return false;
}

}  // namespace

JoinOptions GuessJoinOptions(const Table& table, const core::Workspace& ws, int valueColumn) {
  JoinOptions o;
  const int columns = static_cast<int>(std::min<std::size_t>(table.Columns(), 1000));
  const std::size_t rows = std::min(table.rows.size(), kGuessRows);
  if (ws.AreaCount >= 1 && columns >= 1) {
    const AreaMatcher matcher(ws.AreaName, ws.AreaCount);
    int bestNames = 0, bestCodes = 0, nameColumn = 0, codeColumn = 0;
    for (int c = 1; c <= columns; ++c) {
      // Columns count from 1, so the default valueColumn of 0 excludes nothing.
      if (c == valueColumn) continue;
      int names = 0, codes = 0;
      for (std::size_t r = 1; r <= rows; ++r) {
        const std::string& cell = table.Cell(r, c);
        if (matcher.ByName(cell).outcome == MatchOutcome::Matched) ++names;
        if (matcher.ByCode(cell).outcome == MatchOutcome::Matched) ++codes;
      }
      // Strictly greater, so the leftmost of equally good columns wins.
      if (names > bestNames) bestNames = names, nameColumn = c;
      if (codes > bestCodes) bestCodes = codes, codeColumn = c;
    }
    // Names take precedence whatever the counts: a column with 1 name match beats one with 47 code
    // matches.
    if (nameColumn) o.keyColumn = nameColumn;
    else if (codeColumn) o.keyColumn = codeColumn, o.keyKind = KeyKind::Code;
  }
  // Fallback when no column right of the key holds a number: column 1, or 2 if the key is column
  // 1. With the key in 2 and numbers in 3, the loop below picks 3.
  o.valueColumn = o.keyColumn == 1 ? 2 : 1;
  for (int c = o.keyColumn + 1; c <= columns; ++c) {
    bool number = false;
    for (std::size_t r = 1; r <= rows && !number; ++r) number = ReadCellValue(table.Cell(r, c)).kind == CellValueKind::Number;
    if (number) {
      o.valueColumn = c;
      break;
    }
  }
  o.headerRows = GuessHeaderRows(table, o.valueColumn);
  return o;
}

void JoinTableFile(DataContext& ctx, JoinDialogs& dialogs) {
  if (!HasAreas(ctx)) return;
  std::optional<std::string> path = dialogs.ChooseTableFile();
  if (!path) return;
  TableReadResult read;
  {
    // The inner block ends the wait cursor before a warning or the join dialog opens.
    platform::WaitCursor wait(ctx.host);
    read = ReadTableFile(*path);
  }
  if (!read.ok) {
    Warn(ctx.host, "表を読めません: " + read.message);
    return;
  }
  Join(ctx, dialogs, read.table, false);
}

void PasteJoin(DataContext& ctx, JoinDialogs& dialogs, const TextClipboard& clipboard) {
  if (!clipboard.HasText() || !HasAreas(ctx)) return;
  // The clipboard class has already converted the text to Shift-JIS, so the encoding is stated
  // rather than detected.
  TableReadResult read = ReadTable(clipboard.Text(), TableEncoding::Sjis);
  if (!read.ok) {
    Warn(ctx.host, "クリップボードの表を読めません: " + read.message);
    return;
  }
  Join(ctx, dialogs, read.table, true);
}

}  // namespace data
