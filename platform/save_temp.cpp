#include "platform/save_temp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace platform {
namespace {

constexpr char kPrefix[] = ".tiruma2-";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr std::size_t kRandomLength = 6;  // the XXXXXX that mkstemp fills with letters and digits
// Older than this and unlocked, a temporary file belongs to no running save. The age also
// covers the moments between a save's mkstemp and its lock, and between close and rename.
constexpr std::time_t kStaleSeconds = 10 * 60;

bool IsSaveTempName(const char* name) {
  if (std::strncmp(name, kPrefix, kPrefixLength) != 0) return false;
  const char* rest = name + kPrefixLength;
  if (std::strlen(rest) != kRandomLength) return false;
  for (const char* c = rest; *c; ++c) {
    bool alnum = (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

void RemoveIfStale(int dirFd, const char* name, std::time_t now) {
  struct stat st {};
  if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || now - st.st_mtime < kStaleSeconds) return;
  int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {};
  // The lock is free only when no save holds the file; the same inode guards against a swap.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && held.st_ino == st.st_ino &&
      held.st_dev == st.st_dev) {
    ::unlinkat(dirFd, name, 0);
  }
  ::close(fd);
}

}  // namespace

std::string FolderOf(const std::string& nativePath) {
  std::size_t slash = nativePath.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return nativePath.substr(0, slash);
}

int CreateSaveTemp(const std::string& folder, std::string* path) {
  std::string pattern = folder + "/" + kPrefix + std::string(kRandomLength, 'X');
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  // A new file nobody else has opened yet: the lock cannot be refused.
  ::flock(fd, LOCK_EX | LOCK_NB);
  *path = name.data();
  return fd;
}

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;  // a folder we may write into but not read: nothing to sync through
  bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  ::close(fd);
  return ok;
}

void RemoveStaleSaveTemps(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::time_t now = std::time(nullptr);
  int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (IsSaveTempName(entry->d_name)) RemoveIfStale(dirFd, entry->d_name, now);
  }
  ::closedir(dir);
}

}  // namespace platform
