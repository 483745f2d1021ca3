#include "data/data_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "core/idt_file.h"
#include "core/messages.h"
#include "core/printable_text.h"
#include "core/text_utils.h"
#include "data/table_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace data {
namespace {

DataReadResult Failed(DataReadStatus status, std::string arg, bool missing = false) {
  DataReadResult result;
  result.status = status;
  result.arg = std::move(arg);
  result.missing = missing;
  return result;
}

using core::Workspace;

// The 2 stands for the map name and the title, so with 3440 areas collecting stops at 3442 lines.
constexpr std::size_t kMaxDataLines = 2 + core::MaxAreas;

// Collects lines from bytes fed in pieces, keeping at most 255 bytes of each (the rest of a
// longer line is skipped), and stops wanting more once the title and 3440 values are in.
// Files are fed in chunks, so a huge file never has to sit in memory.
class LineCollector {
 public:
  bool Full() const { return lines_.size() >= kMaxDataLines; }

  // The unfinished line stays in the members between calls, so a line, or its CR LF, may be split
  // across two chunks.
  void Feed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size() && !Full(); ++i) {
      char c = bytes[i];
      if (c == '\n') {
        EndLine();
        continue;
      }
      // One byte beyond the limit is kept so that a CR just before the LF can be told apart.
      if (current_.size() <= core::LineBytes) current_.push_back(c);
      // Counts dropped bytes too, which lets EndLine tell whether current_ holds the complete
      // line.
      ++length_;
      open_ = true;
    }
  }

  std::vector<std::string> Finish() {
    if (open_ && !Full()) EndLine();  // a last line without line end
    return std::move(lines_);
  }

 private:
  void EndLine() {
    // A CR is removed only when nothing was dropped. With 255 bytes plus CR both sizes are 256 and
    // the CR goes; in a line of 300 bytes, a CR that happens to be byte 256 is not the line end
    // and falls to the cut below.
    if (!current_.empty() && current_.back() == '\r' && current_.size() == length_) current_.pop_back();
    current_ = core::CutBytes(current_, core::LineBytes);
    lines_.push_back(std::move(current_));
    // A moved-from string has unspecified content, so it is cleared before the next line is
    // collected.
    current_.clear();
    length_ = 0;
    open_ = false;
  }

  std::vector<std::string> lines_;
  std::string current_;
  std::size_t length_ = 0;
  bool open_ = false;
};

// An IDT map header ends in this line; no data file holds it.
bool IsMapHeader(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (core::AsciiUpper(core::TrimmedField(line)).rfind("@STARTOFPOINTS", 0) == 0) return true;
  }
  return false;
}

bool IsUtf8Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return platform::IsUtf8Text(text);
}

DataReadResult ReadDataLines(const Workspace& ws, const std::vector<std::string>& lines) {
  // Both would otherwise be taken for a data file whose map is missing, named in mojibake.
  if (IsMapHeader(lines)) return Failed(DataReadStatus::MapFile, std::string());
  if (IsUtf8Lines(lines)) return Failed(DataReadStatus::NotShiftJis, std::string());
  const std::string storedName = lines.empty() ? std::string() : lines[0];
  const std::string mapName = platform::PathFromStoredName(storedName);
  // Only a regular file can be a map: a device or pipe named here would block the reader.
  if (mapName.empty() || !platform::FileExists(core::MapFilePath(ws, mapName))) {
    return Failed(DataReadStatus::MapUnreadable, storedName);
  }
  core::AreaListRead areas = core::ReadAreaNames(ws, mapName);
  if (!areas.ok) return Failed(DataReadStatus::MapUnreadable, storedName);
  DataReadResult result;
  DataFileContent& c = result.content;
  c.mapName = mapName;
  c.areas = std::move(areas.list);
  c.title = lines.size() > 1 ? TableTitle(lines[1]) : std::string();
  for (std::size_t k = 2; k < lines.size() && c.values.size() < static_cast<std::size_t>(core::MaxAreas); ++k) {
    c.values.push_back(TableValue(lines[k]));
  }
  return result;
}

std::string Sjis(const char* utf8) { return platform::Utf8ToSjis(utf8); }

void Warn(platform::Host& host, const std::string& sjis) {
  core::ShowBox(host, core::PrintableSjis(sjis), Sjis("警告"), {platform::Buttons::Ok, platform::Icon::Exclamation});
}

// Looks at the current map's rows alone; the title does not count as a value.
bool AllValuesEmpty(const Workspace& ws) {
  for (int i = 1; i <= ws.AreaCount; ++i) {
    if (!ws.ValueText[i].empty()) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> SplitDataLines(std::string_view bytes) {
  LineCollector collector;
  collector.Feed(bytes);
  return collector.Finish();
}

DataReadResult ReadDataFile(const Workspace& ws, std::string_view bytes) {
  return ReadDataLines(ws, SplitDataLines(bytes));
}

DataReadResult ReadDataFileAt(const Workspace& ws, const std::string& path) {
  const std::string file = platform::ExistingPath(path);
  const std::string shown = platform::Utf8ToSjis(path);
  std::error_code ec;
  if (!platform::FileExists(file)) return Failed(DataReadStatus::CannotOpen, shown, !std::filesystem::exists(file, ec));
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failed(DataReadStatus::CannotOpen, shown);
  LineCollector collector;
  char buffer[16384];
  while (!collector.Full() && (in.read(buffer, sizeof buffer) || in.gcount() > 0)) {
    collector.Feed(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
  }
  // Reading stops early once enough lines are in; only a real I/O error counts as failure.
  if (in.bad()) return Failed(DataReadStatus::ReadFailed, shown);
  DataReadResult result = ReadDataLines(ws, collector.Finish());
  if (result.status == DataReadStatus::MapFile || result.status == DataReadStatus::NotShiftJis) result.arg = shown;
  return result;
}

void AcceptDataFile(Workspace& ws, DataFileContent&& content) {
  core::AcceptAreaList(ws, std::move(content.areas));
  ws.DataMapFile = std::move(content.mapName);
  ws.DataTitle = std::move(content.title);
  for (std::size_t row = 1; row <= static_cast<std::size_t>(core::MaxAreas); ++row) {
    if (row <= content.values.size()) {
      ws.ValueText[row] = std::move(content.values[row - 1]);
    } else {
      ws.ValueText[row].clear();
    }
  }
}

DataReadResult ParseDataFile(Workspace& ws, std::string_view bytes) {
  DataReadResult result = ReadDataFile(ws, bytes);
  if (result.ok()) AcceptDataFile(ws, std::move(result.content));
  return result;
}

DataReadResult ParseDataFileAt(Workspace& ws, const std::string& path) {
  DataReadResult result = ReadDataFileAt(ws, path);
  if (result.ok()) AcceptDataFile(ws, std::move(result.content));
  return result;
}

void ReportDataRead(platform::Host& host, const DataReadResult& result) {
  switch (result.status) {
    case DataReadStatus::Ok:
      return;
    case DataReadStatus::CannotOpen:
      // The file is named, so that a mistyped name or a moved file can be told.
      core::ShowFileNotFound(host, platform::SjisToUtf8(result.arg), result.missing);
      return;
    case DataReadStatus::MapFile:
      Warn(host, Sjis("ファイル：") + result.arg + Sjis(" は地図情報ファイル (IDT) で、データファイルではありません。"));
      return;
    case DataReadStatus::NotShiftJis:
      Warn(host, Sjis("ファイル：") + result.arg +
                     Sjis(" は UTF-8 で書かれています。データファイルはシフトJISです。シフトJIS で保存し直してください。"));
      return;
    case DataReadStatus::MapUnreadable:
      core::ShowMessage(host, core::MsgMapFileUnreadable, result.arg);
      return;
    case DataReadStatus::ReadFailed:
      core::ShowMessage(host, core::MsgFileUnreadable, result.arg);
      return;
  }
}

bool ParseDataFile(DataContext& ctx, const std::string& path) {
  DataReadResult result = ParseDataFileAt(ctx.ws, path);
  ReportDataRead(ctx.host, result);
  return result.ok();
}

std::string DataFileMapName(const Workspace& ws) { return core::MapNameForFile(ws, ws.DataMapFile); }

std::optional<std::string> DataFileMapLine(const Workspace& ws) { return platform::StoredNameFor(DataFileMapName(ws)); }

std::string DataFileBytes(const Workspace& ws) {
  // The fallback text is not reached through WriteDataFile, which returns early for a name that
  // cannot be stored.
  const std::string mapLine = DataFileMapLine(ws).value_or(platform::Utf8ToSjis(DataFileMapName(ws)));
  std::string out = mapLine + "\r\n" + ws.DataTitle + "\r\n";
  // Writes AreaCount rows, even if the file read earlier had filled rows beyond that.
  for (int i = 1; i <= ws.AreaCount; ++i) out += ws.ValueText[i] + "\r\n";
  return out;
}

bool WriteDataFile(const Workspace& ws, const std::string& path, std::string* reason) {
  if (!DataFileMapLine(ws)) return false;
  return platform::SaveAtomically(path, DataFileBytes(ws), reason);
}

// Reloading the fields shows the texts as the table stores them, so the next StoreEditFields has
// no leftover field text to compare against.
void SetDataFileName(DataContext& ctx, const std::string& path) {
  ctx.view.LoadEditFields();
  ctx.ws.DataModified = false;
  ctx.ws.DataFilePath = path;
  ctx.view.SetCaption("データ " + platform::FileNameOf(path));
}

bool LoadDataFile(DataContext& ctx, const std::string& path) {
  bool ok;
  {
    platform::WaitCursor wait(ctx.host);
    ok = ParseDataFile(ctx, path);
    // The file read, found in another letter case when the name did not exist: saving over
    // it replaces that file, never a new one beside it.
    if (ok) SetDataFileName(ctx, platform::ExistingPath(path));
  }
  ctx.view.ResetView();
  ctx.map.ClearMap();
  ctx.view.Activate();
  ctx.view.FocusTitle();
  return ok;
}

bool SaveDataFile(DataContext& ctx, const std::string& path) {
  ctx.view.StoreEditFields();
  // Line 1 names the map in Shift-JIS; a name it cannot hold is refused before anything is
  // written, and the previous file stays as it was.
  if (!DataFileMapLine(ctx.ws)) {
    core::ShowUnstorableName(ctx.host, DataFileMapName(ctx.ws));
    return false;
  }
  bool ok;
  {
    platform::WaitCursor wait(ctx.host);
    ok = WriteDataFile(ctx.ws, path);
  }
  if (ok) {
    SetDataFileName(ctx, path);
    core::ShowSavedNotice(ctx.host);
  } else {
    core::ShowMessage(ctx.host, core::MsgSaveFailed);
  }
  return ok;
}

bool ConfirmDiscard(DataContext& ctx) {
  ctx.view.StoreEditFields();
  // A table without any value counts as nothing to lose, even when its title was changed, so no
  // question follows.
  if (AllValuesEmpty(ctx.ws)) ctx.ws.DataModified = false;
  if (!ctx.ws.DataModified) return true;
  return core::ShowBox(ctx.host, Sjis("現在のデータを破棄してもよいですか？"), Sjis("確認"),
                       {platform::Buttons::OkCancel, platform::Icon::Question}) == platform::Answer::Ok;
}

void ClearData(DataContext& ctx) {
  ctx.ws.DataTitle.clear();
  // Runs to MaxAreas rather than AreaCount, because a longer map used before may have left values
  // in the higher rows.
  for (int i = 1; i <= core::MaxAreas; ++i) ctx.ws.ValueText[i].clear();
  // Must follow the emptying above; otherwise the fields would keep the old texts and the next
  // store would write them back.
  ctx.view.LoadEditFields();
  ctx.ws.DataModified = false;
  ctx.ws.DataFilePath.clear();
  ctx.map.ClearMap();
  ctx.view.ResetView();
  ctx.view.SetCaption("データ");
  ctx.view.FocusTitle();
}

bool NewDataFromBase(DataContext& ctx) {
  if (ctx.ws.DataMapFile != ctx.ws.BaseMap) {
    platform::WaitCursor wait(ctx.host);
    if (!core::ReadAreaList(ctx.ws, ctx.ws.BaseMap)) {
      core::ShowMessage(ctx.host, core::MsgMapFileUnreadable, platform::Utf8ToSjis(ctx.ws.BaseMap));
      return false;
    }
  }
  ctx.ws.DataMapFile = ctx.ws.BaseMap;
  ClearData(ctx);
  return true;
}

bool NewDataFromMap(DataContext& ctx, const std::string& path) {
  bool ok;
  {
    platform::WaitCursor wait(ctx.host);
    ok = core::ReadAreaList(ctx.ws, path);
  }
  if (!ok) {
    core::ShowMessage(ctx.host, core::MsgMapFileUnreadable, platform::Utf8ToSjis(path));
    return false;
  }
  ctx.ws.DataMapFile = path;
  ClearData(ctx);
  return true;
}

}  // namespace data
