#pragma once
// What the environment dialogs do on OK: data folder, data file extension, area-name length,
// base map and the settings items saved at exit.
#include <array>
#include <functional>
#include <string>

#include "core/workspace.h"
#include "platform/host.h"

namespace frame {

// A folder as the dialog shows it: without its trailing separator unless it is the root "/".
std::string FolderWithoutSeparator(const std::string& folder);

// Folder operations the data folder command needs; the defaults use the file
// system, tests replace them.
struct FolderOps {
  std::function<bool(const std::string&)> Exists;
  std::function<bool(const std::string&)> CreateLastLevel;
};
FolderOps FileSystemFolders();

// An existing folder is taken at once; a missing one is created when the user agrees ("No"
// ends without change). DataDir gets a trailing "/" (the root stays "/"), bit 4 is marked.
// A folder whose name Shift-JIS cannot hold is refused with a message: it could not be kept.
bool ApplyDataDir(core::Workspace& ws, platform::Host& host, const std::string& folder, const FolderOps& ops);

// A dot in front, at most 4 characters, upper case; message 18 for an extension the system
// uses itself (".TRX", ".WMF", ".EXE", ".INI" or a part of them).
bool ApplyDataExt(core::Workspace& ws, platform::Host& host, const std::string& text);
std::string NormalisedExtension(const std::string& text);

// 2..18: the notice that it applies from the next start, then NextItemLength and bit 1;
// anything else message 12.
bool ApplyItemLength(core::Workspace& ws, platform::Host& host, const std::string& text);

// The bare name of an IDT file of ProgramDir when the choice is usable: not empty, no "*" or
// "?", and the file exists; else empty.
std::string UsableMapChoice(const core::Workspace& ws, const std::string& name);
// Takes a usable choice as BaseMap; a name Shift-JIS cannot hold is refused with a message.
bool ApplyBaseMap(core::Workspace& ws, platform::Host& host, const std::string& name);

// Check box k (1..15) of the settings-items dialog stands for bit 2^k; index 0 is unused.
std::array<bool, 16> SaveMaskChecks(std::uint32_t mask);
void ApplySaveMask(core::Workspace& ws, const std::array<bool, 16>& checks);

}  // namespace frame
