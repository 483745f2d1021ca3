/*
 * Carries out the data menu's new, read and save commands and the check at quit, leaving the table
 * and file work to the data_file operations. Commands that replace the table go through
 * ConfirmDiscard first, so declining it leaves the table as it is. SaveOver falls back to
 * SaveData, and CanQuit relies on the bool both return.
 */
#include "data/data_commands.h"

#include "core/messages.h"
#include "data/data_file.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace data {
namespace {

void NextChild(DataContext& ctx) {
  if (ctx.activateNextChild) ctx.activateNextChild();
}

bool Exists(const std::string& path) { return platform::FileExists(platform::ExistingPath(path)); }

}  // namespace

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

void NewDataBas(DataContext& ctx) {
  if (ctx.ws.BaseMap.empty()) {
    core::ShowMessage(ctx.host, core::MsgNoBaseMap);
    return;
  }
  if (!ConfirmDiscard(ctx)) return;
  NewDataFromBase(ctx);
  NextChild(ctx);
}

void NewDataSel(DataContext& ctx, DataDialogs& dialogs) {
  if (!ConfirmDiscard(ctx)) return;
  std::optional<std::string> name = dialogs.ChooseMap(platform::Utf8ToSjis("新規データ･･地図選択"));
  if (!name || name->empty() || HasWildcard(*name)) return;
  // ChooseMap gives a name without folder, so ProgramDir is joined as it stands and must end in
  // its own separator.
  std::string path = ctx.ws.ProgramDir + *name;
  if (!Exists(path)) return;
  NewDataFromMap(ctx, path);
  NextChild(ctx);
}

void ReadDataFile(DataContext& ctx, DataDialogs& dialogs) {
  if (!ConfirmDiscard(ctx)) return;
  std::optional<std::string> path = dialogs.ChooseDataFile(DataFileUse::Read);
  if (!path || HasWildcard(*path)) return;
  if (!Exists(*path)) {
    core::ShowMessage(ctx.host, core::MsgBadFileName);
    return;
  }
  LoadDataFile(ctx, *path);
  NextChild(ctx);
}

bool SaveData(DataContext& ctx, DataDialogs& dialogs) {
  std::optional<std::string> path = dialogs.ChooseDataFile(DataFileUse::Save);
  if (!path || HasWildcard(*path)) return false;
  if (!core::ConfirmOverwrite(ctx.host, *path)) return false;
  return SaveDataFile(ctx, *path);
}

bool SaveOver(DataContext& ctx, DataDialogs& dialogs) {
  // ClearData empties DataFilePath, so new data has no file yet and goes through the dialog.
  if (ctx.ws.DataFilePath.empty()) return SaveData(ctx, dialogs);
  return SaveDataFile(ctx, ctx.ws.DataFilePath);
}

bool CanQuit(DataContext& ctx, DataDialogs& dialogs) {
  ctx.view.StoreEditFields();
  // Unlike ConfirmDiscard, this still asks when DataModified is set but all values are empty.
  if (!ctx.ws.DataModified) return true;
  platform::Answer answer =
      core::ShowBox(ctx.host, platform::Utf8ToSjis("更新されたデータがあります。保存しますか？"),
                    platform::Utf8ToSjis(ctx.ws.ProgramName),
                    {platform::Buttons::YesNoCancel, platform::Icon::Question});
  switch (answer) {
    case platform::Answer::Yes:
      // A cancelled dialog, refused overwrite or failed write returns false, keeping the program
      // open with its data.
      return SaveOver(ctx, dialogs);
    case platform::Answer::No:
      return true;
    default:
      return false;
  }
}

}  // namespace data
