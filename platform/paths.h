#pragma once
// File names inside the programs are Shift-JIS bytes; these helpers turn them into real paths
// of the file system (UTF-8) and back, and hold the folder rules of the program.
#include <string>

namespace platform {

// $TIRUMA2_HOME when set, else ProgramDirectoryOf the running executable; always ends in "/".
std::string ProgramDirectory(const std::string& argv0);
// The program folder of the executable at this path (no $TIRUMA2_HOME): its own folder when
// that holds the help page, else ../share/tiruma2/ beside it when present, else its own folder.
std::string ProgramDirectoryOf(const std::string& executable);

// Where the settings file lives: the program folder when it is writable, else
// $XDG_CONFIG_HOME/tiruma2/ (default ~/.config/tiruma2/). Ends in "/"; UTF-8.
std::string SettingsDirectory(const std::string& programDirUtf8);

// A Shift-JIS name as the file system path to open: "\" taken as a separator, converted to
// UTF-8. When the file does not exist, a case-insensitive match in the same folder is used.
std::string NativePath(const std::string& sjisPath);

// A path of the file system (UTF-8) as Shift-JIS bytes.
std::string SjisPath(const std::string& utf8Path);

// An absolute, normalised path (".", ".." resolved, "\" as "/"), relative names taken from
// the current folder. Case is kept; nothing is cut.
std::string AbsolutePath(const std::string& path);

bool FileExists(const std::string& nativePath);
bool IsAbsolute(const std::string& path);

}  // namespace platform
