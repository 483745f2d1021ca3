#pragma once
// Paths of the file system are UTF-8 everywhere in the programs; only a name stored inside a
// file is Shift-JIS. These helpers convert at that edge and hold the folder rules of the program.
#include <optional>
#include <string>

namespace platform {

// $TIRUMA2_HOME when set, else ProgramDirectoryOf the running executable; always ends in "/".
std::string ProgramDirectory(const std::string& argv0);
// The program folder of the executable at this path (no $TIRUMA2_HOME): its own folder when
// that holds the help page, else ../share/tiruma2/ beside it when present, else its own folder.
std::string ProgramDirectoryOf(const std::string& executable);
// The folder of the running executable itself, ending in "/"; $TIRUMA2_HOME does not move it,
// so code is loaded only from where the program was installed.
std::string ExecutableDirectory();

// Where the settings file lives: $XDG_CONFIG_HOME/tiruma2/ (default ~/.config/tiruma2/) for
// an installed program, whose program folder is PREFIX/share/tiruma2/ beside the executable's
// PREFIX/bin/ and shared by every user; else the program folder when it is writable, else the
// same user folder. Ends in "/"; UTF-8. The folder may not exist yet.
std::string SettingsDirectory(const std::string& programDirUtf8, const std::string& executableDirUtf8);

// A name read from a file (Shift-JIS; "\" is a separator in files made on Windows) as a path.
std::string PathFromStoredName(const std::string& sjisName);

// A path as the Shift-JIS name to store in a file; nullopt when a character of it has no
// Shift-JIS form (a "?" stored in its place would name another file).
std::optional<std::string> StoredNameFor(const std::string& path);

// The path to open: the path itself when it exists, else a case-insensitive match of its last
// part in the same folder (files made on DOS carry upper-case names), else the path unchanged.
std::string ExistingPath(const std::string& path);

// The part of a path after its last "/".
std::string FileNameOf(const std::string& path);

// An absolute, normalised path (".", ".." resolved, "\" as "/"), relative names taken from
// the current folder. Case is kept; nothing is cut.
std::string AbsolutePath(const std::string& path);

bool FileExists(const std::string& nativePath);
bool IsAbsolute(const std::string& path);

}  // namespace platform
