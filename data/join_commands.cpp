#include "data/join_commands.h"

#include <algorithm>
#include <cctype>

#include "core/messages.h"
#include "data/area_code.h"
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
  const JoinResult result = JoinToMap(table, ctx.ws, choice->options);
  // The dialog's OK is off for these; nothing is changed if one gets here all the same.
  if (const std::string refusal = JoinRefusal(result, choice->options); !refusal.empty()) {
    Warn(ctx.host, refusal);
    return;
  }
  if (ApplyJoin(ctx, result, choice->options, choice->title) && ctx.activateNextChild) ctx.activateNextChild();
}

// A column header that says the column holds codes.
bool SaysCode(const std::string& sjis) {
  static const std::string code = NameKey(platform::Utf8ToSjis("コード"));
  const std::string key = NameKey(sjis);
  if (key.find(code) != std::string::npos) return true;
  // Lower case only for the ASCII word: a Shift-JIS second byte may be a capital letter.
  std::string ascii = key;
  for (char& c : ascii) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ascii.find("code") != std::string::npos;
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
  const AreaMatcher matcher(ws.AreaName, std::max<int>(0, ws.AreaCount), ws.AreaCode);
  if (ws.AreaCount >= 1 && columns >= 1) {
    int bestNames = 0, bestCodes = 0, nameColumn = 0, codeColumn = 0;
    for (int c = 1; c <= columns; ++c) {
      if (c == valueColumn) continue;
      // A column of numbers is codes only in the forms codes take (a rank 1, 2, 3 is not)
      // or under a header that says so.
      bool header = false, codeForms = true;
      int names = 0, codes = 0;
      for (std::size_t r = 1; r <= rows; ++r) {
        const std::string& cell = table.Cell(r, c);
        if (r <= 5 && SaysCode(cell)) header = true;
        if (matcher.ByName(cell).outcome == MatchOutcome::Matched) ++names;
        const std::string key = NameKey(cell);
        const bool digits = !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
        if (digits && CodeOfKey(key, CodeForm::Strict).empty()) codeForms = false;
        if (matcher.ByCode(cell).outcome == MatchOutcome::Matched) ++codes;
      }
      if (!header && !codeForms) codes = 0;
      if (names > bestNames) bestNames = names, nameColumn = c;
      if (codes > bestCodes) bestCodes = codes, codeColumn = c;
    }
    // Names that match beat codes, unless the codes find more areas (names that several
    // municipalities bear match none of them).
    if (codeColumn && bestCodes > bestNames) o.keyColumn = codeColumn, o.keyKind = KeyKind::Code, o.keyGuessed = true;
    else if (nameColumn) o.keyColumn = nameColumn, o.keyGuessed = true;
  }
  o.valueColumn = o.keyColumn == 1 ? 2 : 1;
  for (int c = o.keyColumn + 1; c <= columns; ++c) {
    // A column whose header says コード holds no values.
    bool number = false, codes = false;
    for (std::size_t r = 1; r <= rows && !number && !codes; ++r) {
      const std::string& cell = table.Cell(r, c);
      codes = r <= 5 && SaysCode(cell);
      number = ReadCellValue(cell).kind == CellValueKind::Number;
    }
    if (codes) continue;
    if (number) {
      o.valueColumn = c;
      break;
    }
  }
  // On a map whose areas know their prefecture, a column of prefecture names tells apart the
  // areas of one name.
  if (matcher.KnowsPrefectures()) {
    for (int c = 1; c <= columns && o.prefectureColumn == 0; ++c) {
      if (c == o.keyColumn || c == o.valueColumn || c == valueColumn) continue;
      int prefectures = 0, filled = 0;
      for (std::size_t r = 1; r <= rows; ++r) {
        const std::string key = NameKey(table.Cell(r, c));
        if (key.empty()) continue;
        ++filled;
        if (PrefectureOfName(key)) ++prefectures;
      }
      if (prefectures > 0 && prefectures * 2 >= filled) o.prefectureColumn = c, o.prefectureGuessed = true;
    }
  }
  if (ws.AreaCount >= 1) o.headerRows = GuessHeaderRows(table, matcher, o);
  else o.headerRows = 0;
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
