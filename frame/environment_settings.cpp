/*
 * Checks what the environment dialogs hand over and stores it in the workspace. The Apply
 * functions that can refuse a value validate it first and return false with the workspace
 * unchanged; an accepted value is written together with a bit in ChangedSettings. ApplySaveMask
 * has nothing to refuse. Folder access goes through FolderOps, so ApplyDataDir itself does not
 * touch the file system directly.
 */
#include "frame/environment_settings.h"

#include <sys/stat.h>

#include "core/messages.h"
#include "core/text_utils.h"
#include "frame/field_numbers.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace frame {

std::string FolderWithoutSeparator(const std::string& folder) {
  std::string f = folder;
  // Only "/" is a separator of a path here.
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  return f;
}

FolderOps FileSystemFolders() {
  FolderOps ops;
  ops.Exists = [](const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  };
  // mkdir makes one level only, so it fails when the parent folder is missing; the process umask
  // narrows 0777.
  ops.CreateLastLevel = [](const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; };
  return ops;
}

bool ApplyDataDir(core::Workspace& ws, platform::Host& host, const std::string& typed, const FolderOps& ops) {
  std::string folder = FolderWithoutSeparator(typed);
  if (folder.empty()) return false;
  // The folder is kept in the settings file, in Shift-JIS.
  if (!platform::StoredNameFor(folder)) {
    core::ShowUnstorableName(host, folder);
    return false;
  }
  if (!ops.Exists(folder)) {
    std::string question = platform::Utf8ToSjis("ﾃﾞｨﾚｸﾄﾘ " + folder + " がありません。作成しますか？");
    platform::Answer a = core::ShowBox(host, question, platform::Utf8ToSjis("確認"),
                                       {platform::Buttons::YesNo, platform::Icon::Exclamation});
    if (a != platform::Answer::Yes) return false;
    ops.CreateLastLevel(folder);
  }
  // FolderWithoutSeparator has already removed trailing slashes, so exactly one is added here;
  // without the test the root would become "//".
  if (folder != "/") folder += '/';
  ws.DataDir = folder;
  ws.ChangedSettings |= core::SetDataDir;
  return true;
}

std::string NormalisedExtension(const std::string& text) {
  std::string ext = text;
  if (ext.empty() || ext[0] != '.') ext = "." + ext;
  // For example, "data" becomes ".data", is cut to ".dat" and ends as ".DAT".
  ext = core::CutBytes(ext, 4);
  // Upper case for the single-byte letters only: the second byte of a double-byte
  // character may look like a lower-case letter.
  for (std::size_t i = 0; i < ext.size(); ++i) {
    if (core::IsLeadByte(static_cast<unsigned char>(ext[i]))) {
      ++i;
    } else if (ext[i] >= 'a' && ext[i] <= 'z') {
      ext[i] = static_cast<char>(ext[i] - 'a' + 'A');
    }
  }
  return ext;
}

bool ApplyDataExt(core::Workspace& ws, platform::Host& host, const std::string& text) {
  std::string ext = NormalisedExtension(text);
  // This is a substring search, so a part such as ".T" is refused too, and so is empty text, which
  // NormalisedExtension turns into ".".
  if (std::string(".TRX .WMF .EXE .INI").find(ext) != std::string::npos) {
    core::ShowMessage(host, core::MsgReservedExtension, ext);
    return false;
  }
  ws.DataExt = ext;
  ws.ChangedSettings |= core::SetDataExt;
  return true;
}

bool ApplyItemLength(core::Workspace& ws, platform::Host& host, const std::string& text) {
  std::int16_t n;
  // n has no value until the read succeeds, so the range tests must stay behind it.
  if (!ReadInt16Field(text, &n) || n < 2 || n > 18) {
    core::ShowMessage(host, core::MsgBadSettingValue);
    return false;
  }
  core::ShowBox(host, platform::Utf8ToSjis("この設定は、次回の起動から有効になります。"), platform::Utf8ToSjis("注意"),
                {platform::Buttons::Ok, platform::Icon::Information});
  // ItemLength itself stays as it is, so code using it in this session keeps the old length.
  ws.NextItemLength = n;
  ws.ChangedSettings |= core::SetItemLength;
  return true;
}

std::string UsableMapChoice(const core::Workspace& ws, const std::string& name) {
  if (name.empty() || name.find_first_of("*?") != std::string::npos) return {};
  // A folder in the choice is dropped and the file is looked up in ProgramDir, which must end with
  // a separator because the name is appended directly.
  std::string bare = platform::FileNameOf(name);
  if (bare.empty()) return {};
  if (!platform::FileExists(platform::ExistingPath(ws.ProgramDir + bare))) return {};
  return bare;
}

bool ApplyBaseMap(core::Workspace& ws, platform::Host& host, const std::string& name) {
  std::string bare = UsableMapChoice(ws, name);
  if (bare.empty()) return false;
  // The name is kept in the settings file, in Shift-JIS.
  if (!platform::StoredNameFor(bare)) {
    core::ShowUnstorableName(host, bare);
    return false;
  }
  ws.BaseMap = bare;
  ws.ChangedSettings |= core::SetBaseMap;
  return true;
}

std::array<bool, 16> SaveMaskChecks(std::uint32_t mask) {
  std::array<bool, 16> checks{};
  for (int k = 1; k <= 15; ++k) checks[k] = (mask >> k) & 1u;
  return checks;
}

void ApplySaveMask(core::Workspace& ws, const std::array<bool, 16>& checks) {
  // Bit 0 is set whatever the unused checks[0] holds: boxes 1 and 3 give 1 + 2 + 8 = 11.
  std::uint32_t mask = 1;
  for (int k = 1; k <= 15; ++k) {
    if (checks[k]) mask |= 1u << k;
  }
  ws.SaveMask = mask;
  ws.ChangedSettings |= core::SetItemLength;
}

}  // namespace frame
