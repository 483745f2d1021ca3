/*
 * Joins a table to a map's areas from the command line and writes the outcome as a data file. The
 * output name and title are checked before anything is loaded; then the area list and the table
 * are read, open options are filled from a guess, and JoinToMap runs. Its choices and unmatched
 * rows go to err before JoinRefusal and strict mode decide, so a refused join is still explained.
 * Only a join that passes both is stored and written. The exit code is 2 for an unusable output
 * name or title, 1 for the other failures and 0 on success.
 */
#include "data/join_command.h"

#include <memory>

#include "core/idt_file.h"
#include "core/printable_text.h"
#include "core/start_up.h"
#include "core/text_utils.h"
#include "data/data_file.h"
#include "data/join_commands.h"
#include "data/table_text.h"
#include "platform/paths.h"
#include "platform/same_file.h"
#include "platform/text_codec.h"

namespace data {
namespace {

const char* const kPrefix = "tiruma2 --join: ";

// Table and map texts are Shift-JIS while messages go out as UTF-8, so the text is converted
// before it is shortened.
std::string Shown(const std::string& sjis) { return core::ShortPrintableText(platform::SjisToUtf8(sjis)); }

// The rows listed one by one; of more, only a count is given.
constexpr std::size_t kListedRows = 200;
// Rows summed into the areas (municipalities into prefectures) may outnumber a small map's
// areas many times; a table of more rows than ten for each area of the largest map is no
// table of areas, and is refused before its rows are taken apart.
constexpr std::size_t kMaxTableRows = std::size_t{core::MaxAreas} * 10;

// An output named as a picture, a map image or a map: a data file written there would be
// taken for that kind of file by every program that opens it.
bool NamesAnotherKindOfFile(const std::string& path) {
  // Only the file name is searched, so a dot in a folder name does not count. The last extension
  // decides, in either case: "a.Png" is caught, "a.png.dat" passes.
  const std::string name = platform::FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string ext = core::AsciiUpper(name.substr(dot));
  for (const char* other : {".PNG", ".PDF", ".SVG", ".WMF", ".EMF", ".JPG", ".JPEG", ".BMP", ".GIF", ".TIF", ".TIFF",
                            ".TRX", ".IDT"}) {
    if (ext == other) return true;
  }
  return false;
}

}  // namespace

int RunJoinCommand(const JoinRequest& req, std::ostream& err) {
  if (NamesAnotherKindOfFile(req.output)) {
    err << kPrefix << "-o にはデータファイルの名前を指定してください (画像や地図の拡張子です): "
        << core::PrintableText(req.output) << '\n';
    return 2;
  }
  std::optional<std::string> title;
  if (req.title) {
    // A title that does not fit Shift-JIS exactly is refused rather than stored with altered
    // characters.
    title = platform::Utf8ToSjisExactly(*req.title);
    if (!title) {
      err << kPrefix << "--title に Shift-JIS で書けない文字があります\n";
      return 2;
    }
  }
  for (const std::string* input : {&req.table, &req.map}) {
    // Tested before anything is read or written, because saving would otherwise overwrite the
    // table or the map itself.
    if (platform::SameFile(*input, req.output)) {
      err << kPrefix << "出力が入力と同じファイルです: " << core::PrintableText(req.output) << '\n';
      return 1;
    }
  }
  auto ws = std::make_unique<core::Workspace>();
  core::StartUp(*ws, core::StartUpInputFor({req.program}));
  const std::string map = platform::AbsolutePath(req.map);
  if (!core::ReadAreaList(*ws, map)) {
    err << kPrefix << "ＩＤＴファイル：" << core::PrintableText(req.map) << " の読み込みに失敗しました！\n";
    return 1;
  }
  const TableReadResult read = ReadTableFile(platform::AbsolutePath(req.table), kMaxTableRows);
  if (!read.ok) {
    err << kPrefix << core::PrintableText(req.table) << ": " << read.message << '\n';
    return 1;
  }
  ws->DataMapFile = map;
  const JoinOptions guessed = GuessJoinOptions(read.table, *ws, req.valueColumn);
  JoinOptions options;
  options.keyKind = req.keyKind;
  options.keyColumn = req.keyColumn;
  options.valueColumn = req.valueColumn;
  options.headerRows = req.headerRows;
  // A negative column means that the request left it open, 0 that there is none; the open case may
  // be filled from the guess below.
  options.prefectureColumn = req.prefectureColumn < 0 ? 0 : req.prefectureColumn;
  options.aggregate = req.aggregate;
  options.perColumn = req.perColumn;
  options.perUnit = req.perUnit;
  // Column 0 means no key was given. Kind and column are taken together, since a guessed column
  // only makes sense with the kind it was guessed for.
  if (req.keyColumn == 0) {
    options.keyKind = guessed.keyKind;
    options.keyColumn = guessed.keyColumn;
    options.keyGuessed = true;
  }
  // The guess was made without the requested key and rate columns, so it is dropped when it
  // collides with a column in use. With key column 1 requested and prefecture column 1 guessed,
  // the option stays 0. A code key takes no guessed prefecture column.
  if (req.prefectureColumn < 0 && options.keyKind == KeyKind::Name && guessed.prefectureColumn != options.keyColumn &&
      guessed.prefectureColumn != options.valueColumn && guessed.prefectureColumn != options.perColumn) {
    options.prefectureColumn = guessed.prefectureColumn;
    options.prefectureGuessed = guessed.prefectureGuessed;
  }
  const JoinResult result = JoinToMap(read.table, *ws, options);
  if (!result.ok) {
    err << kPrefix << result.message << '\n';
    return 1;
  }
  for (const std::string& line : JoinChoiceLines(result, options, title.has_value())) err << line << '\n';
  std::size_t unlisted = 0;
  for (const JoinRow& row : result.rows) {
    if (row.outcome == RowOutcome::Matched) continue;
    // Counting goes on after the listing stops: 250 unmatched rows give 200 lines and a note of 50
    // more.
    if (++unlisted > kListedRows) continue;
    err << "表の " << row.row << " 行目「" << Shown(row.label) << "」: "
        << core::ShortPrintableText(RowOutcomeText(row, ws->AreaName), 160) << '\n';
  }
  if (unlisted > kListedRows) err << "ほかに " << unlisted - kListedRows << " 行 (一覧は省きました)\n";
  if (options.aggregate == Aggregate::Sum) {
    std::size_t summed = 0;
    for (int i = 1; i <= ws->AreaCount; ++i) {
      // The count rises only for areas with more than one row, because && skips the increment for
      // the rest.
      if (result.rowsOf[i] > 1 && ++summed <= kListedRows)
        err << Shown(ws->AreaName[i]) << ": " << result.rowsOf[i] << " 行を合計\n";
    }
    if (summed > kListedRows) err << "ほかに " << summed - kListedRows << " 区域で合計 (一覧は省きました)\n";
  }
  err << JoinSummaryText(result, ws->AreaCount) << '\n';
  if (const std::string refusal = JoinRefusal(result, options); !refusal.empty()) {
    err << kPrefix << refusal << '\n';
    return 1;
  }
  if (req.strict && result.StrictFailures() > 0) {
    err << kPrefix << "--strict: 入らない行、表にない区域か丸めた値があるので書き出しません\n";
    return 1;
  }
  // The workspace takes the joined values only here, after all refusals. A title from the request
  // wins over the one the join derived.
  StoreJoin(*ws, result, title.value_or(result.title));
  // Checked before the writer is called, so a map name that cannot be expressed leaves an existing
  // output file untouched.
  if (!DataFileMapLine(*ws)) {
    err << kPrefix << "地図のファイル名を Shift-JIS で書けません: " << core::PrintableText(req.map) << '\n';
    return 1;
  }
  if (std::string reason; !WriteDataFile(*ws, platform::AbsolutePath(req.output), &reason)) {
    err << kPrefix << "保存に失敗しました: " << core::PrintableText(req.output) << ": " << reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace data
