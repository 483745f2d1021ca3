/*
 * Turns path strings into absolute ones and finds the program's folder, its settings folder and
 * files whose names differ in case. AbsolutePath is the base: the folder functions compare and
 * join its results, which have forward slashes and no dot parts. ProgramDirectory tries an
 * environment override, then the running executable, then argv0, and leaves the choice between a
 * private and a shared folder to ProgramDirectoryOf. SettingsDirectory works out the same shared
 * location again to recognise an installation. Folder results end in a slash, so callers can
 * append a file name directly.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text_codec.h"

namespace platform {
namespace {

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir.push_back('/');
  return dir;
}

// Changes only the bytes a to z, so multi-byte UTF-8 characters, whose bytes are all 0x80 or
// above, pass through intact.
std::string AsciiUpper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool IsAbsolute(const std::string& path) { return !path.empty() && (path[0] == '/' || path[0] == '\\'); }

// stat follows symbolic links, so a link to a regular file counts; any failure reads as absent.
bool FileExists(const std::string& nativePath) {
  struct stat st {};
  return ::stat(nativePath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Works on the text alone and need not find the path on disk; symbolic links are not resolved
// before ".." drops a part. "/a/b/../c/" becomes "/a/c/", and ".." at the root is ignored.
std::string AbsolutePath(const std::string& path) {
  std::string p = path;
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  if (!IsAbsolute(p)) {
    char buffer[4096];
    std::string cwd = ::getcwd(buffer, sizeof buffer) ? buffer : "/";
    p = WithSlash(cwd) + p;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t slash = p.find('/', start);
    if (slash == std::string::npos) slash = p.size();
    std::string part = p.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string result;
  for (const auto& part : parts) result += "/" + part;
  if (result.empty()) result = "/";
  // The parts carry no trailing slash, so one in the input is put back here.
  if (p.size() > 1 && p.back() == '/' && result != "/") result += "/";
  return result;
}

namespace {

std::string RunningExecutable() {
  char buffer[4096];
  // readlink writes no terminating zero: the string must be built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

std::string ProgramDirectory(const std::string& argv0) {
  if (const char* home = std::getenv("TIRUMA2_HOME"); home && *home) return WithSlash(AbsolutePath(home));
  std::string exe = RunningExecutable();
  return ProgramDirectoryOf(exe.empty() ? AbsolutePath(argv0) : exe);
}

std::string ExecutableDirectory() {
  const std::string exe = RunningExecutable();
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
}

std::string ProgramDirectoryOf(const std::string& executable) {
  std::size_t slash = executable.rfind('/');
  std::string own = slash == std::string::npos ? std::string("./") : executable.substr(0, slash + 1);
  // A build or unpacked folder holds the help page beside the programs; an installed program
  // in PREFIX/bin finds its files in PREFIX/share/tiruma2.
  if (FileExists(own + "tiruma2.HLP")) return own;
  // The ".." takes away the program's own folder: "/usr/bin/" leads to "/usr/share/tiruma2/".
  std::string shared = AbsolutePath(own + "../share/tiruma2") + "/";
  return IsDirectory(shared) ? shared : own;
}

std::string SettingsDirectory(const std::string& programDirUtf8, const std::string& executableDirUtf8) {
  const std::string program = WithSlash(AbsolutePath(programDirUtf8));
  const std::string own = WithSlash(AbsolutePath(executableDirUtf8));
  // Writing the shared folder of an installation (as root, or into a prefix of one's own)
  // would change every user's settings.
  const bool installed = program != own && program == AbsolutePath(own + "../share/tiruma2") + "/";
  // An installed program skips its folder even when it is writable; otherwise write access
  // decides.
  if (!installed && ::access(programDirUtf8.c_str(), W_OK) == 0) return WithSlash(programDirUtf8);
  std::string base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  } else {
    base = "/tmp";
  }
  // Made only when the settings are written (CreateFoldersFor): reading creates nothing.
  return WithSlash(base) + "tiruma2/";
}

std::string PathFromStoredName(const std::string& sjisName) {
  // Converted first: in Shift-JIS a second byte may be 0x5C, in UTF-8 never.
  std::string p = SjisToUtf8(sjisName);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return p;
}

std::optional<std::string> StoredNameFor(const std::string& path) { return Utf8ToSjisExactly(path); }

// Ignores ASCII case in the last part only; the folder must match as given. Without a match the
// path comes back unchanged, and among several matches the first that readdir returns wins.
std::string ExistingPath(const std::string& path) {
  if (path.empty() || FileExists(path) || IsDirectory(path)) return path;
  std::size_t slash = path.rfind('/');
  // For "/name" the slash itself is kept, since an empty folder name could not be opened.
  std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return path;
  std::string wanted = AsciiUpper(name);
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (AsciiUpper(entry->d_name) == wanted) {
      // Copied because the entry belongs to the directory stream, which is closed before the name
      // is used.
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  if (found.empty()) return path;
  return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace platform
