#include "platform/save_temp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace platform {
namespace {

constexpr char kPrefix[] = ".tiruma2-";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr std::size_t kRandomLength = 6;  // the XXXXXX that mkstemp fills with letters and digits
// Older than this and unlocked, a temporary file belongs to no running save: a save holds its
// lock from just after mkstemp until after the rename, and the age covers that first moment.
constexpr std::time_t kStaleSeconds = 5;

// The temporary files of running saves, for the signal handler: claimed and released with
// atomics, read there without locks or allocation.
constexpr int kSlots = 32;
std::atomic<int> slotState[kSlots];  // 0 free, 1 being filled, 2 holds a path
char slotPath[kSlots][PATH_MAX];
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveTempsAndDie(int signal) {
  for (int i = 0; i < kSlots; ++i) {
    if (slotState[i].load() == 2) ::unlink(slotPath[i]);
  }
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigaction(signal, &dfl, nullptr);
  ::raise(signal);
}

// Only where the program left the default (ending the process): a handler of its own or an
// ignored signal stays as it is.
void InstallSignalCleanup() {
  static std::atomic<bool> installed{false};
  if (installed.exchange(true)) return;
  for (int signal : kSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction ours {};
    ours.sa_handler = RemoveTempsAndDie;
    sigemptyset(&ours.sa_mask);
    for (int other : kSignals) sigaddset(&ours.sa_mask, other);
    ::sigaction(signal, &ours, nullptr);
  }
}

void Remember(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  for (int i = 0; i < kSlots; ++i) {
    int expected = 0;
    if (slotState[i].compare_exchange_strong(expected, 1)) {
      std::memcpy(slotPath[i], path.c_str(), path.size() + 1);
      slotState[i].store(2);
      return;
    }
  }
}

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
  InstallSignalCleanup();
  Remember(*path);
  return fd;
}

void ReleaseSaveTemp(const std::string& path) {
  for (int i = 0; i < kSlots; ++i) {
    if (slotState[i].load() == 2 && path == slotPath[i]) {
      slotState[i].store(0);
      return;
    }
  }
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
