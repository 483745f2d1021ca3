#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/regular_file.h"
#include "platform/save_temp.h"

namespace platform {
namespace {

// The path that a save to nativePath replaces: symbolic links followed to the file they name,
// which need not exist yet. Empty, errno set, for a loop of links.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return path;
    link.resize(static_cast<std::size_t>(n));
    path = (link.empty() || link[0] == '/') ? link : FolderOf(path) + "/" + link;
  }
  errno = ELOOP;
  return {};
}

}  // namespace

std::string WriteErrorText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "ディスクがいっぱいです";
    case EROFS: return "読み取り専用のファイルシステムです";
    case EACCES:
    case EPERM: return "書き込みが許されていません";
    case ENOENT:
    case ENOTDIR: return "フォルダがありません";
    case ENAMETOOLONG: return "名前が長すぎます";
    case ELOOP: return "リンクが循環しています";
    case EIO: return "入出力エラーです";
    default: return std::strerror(error);
  }
}

std::optional<std::string> ReadFileBytes(const std::string& nativePath) {
  int fd = OpenRegularFile(nativePath);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  // The size only saves reallocations; the loop reads until end of file, so a size that has
  // changed since does no harm.
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

AtomicFile::AtomicFile(const std::string& nativePath) : target_(FollowLinks(nativePath)) {
  if (target_.empty()) {
    Fail(errno);
    return;
  }
  folder_ = FolderOf(target_);
  struct stat st {};
  // What the path names as the kernel sees it: a descriptor's link under /proc names a pipe
  // or terminal that no path reaches.
  const bool exists = ::stat(nativePath.c_str(), &st) == 0 || ::stat(target_.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    Fail(S_ISDIR(st.st_mode) ? "フォルダです" : "通常のファイルではありません");
    return;
  }
  if (exists && ::access(target_.c_str(), W_OK) != 0) {
    Fail(errno == EACCES ? "書き込みが許されていないファイルです" : WriteErrorText(errno).c_str());
    return;
  }
  // Temporary files of killed saves first: on a full disk they may hold the space needed.
  RemoveStaleSaveTemps(folder_);
  fd_ = CreateSaveTemp(folder_, &temp_);
  if (fd_ < 0) {
    Fail(errno);
    return;
  }
  // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
  if (exists) {
    ::fchmod(fd_, st.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
  }
}

AtomicFile::~AtomicFile() {
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
  if (!temp_.empty()) ReleaseSaveTemp(temp_);
  if (fd_ >= 0) ::close(fd_);
}

void AtomicFile::Fail(int error) { Fail(WriteErrorText(error).c_str()); }

void AtomicFile::Fail(const char* reason) {
  if (!failed_) reason_ = reason;
  failed_ = true;
}

void AtomicFile::Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }

void AtomicFile::Write(const char* data, std::size_t size) {
  if (!ok()) return;
  while (size > 0) {
    ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(n < 0 ? errno : ENOSPC);
      return;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

bool AtomicFile::Commit() {
  if (!ok()) return false;
  // The lock stays held until the file has its name: an unlocked temporary file is a stale one.
  if (::fsync(fd_) != 0 || ::rename(temp_.c_str(), target_.c_str()) != 0) {
    Fail(errno);
    return false;
  }
  committed_ = true;
  ReleaseSaveTemp(temp_);
  ::close(fd_);
  fd_ = -1;
  // The rename itself must reach the disk too, or a crash could bring the old file back.
  if (!SyncFolder(folder_)) {
    Fail(EIO);
    return false;
  }
  return true;
}

bool SaveAtomically(const std::string& nativePath, const std::string& bytes, std::string* reason) {
  AtomicFile file(nativePath);
  file.Write(bytes);
  const bool saved = file.Commit();
  if (!saved && reason) *reason = file.Reason();
  return saved;
}

}  // namespace platform

namespace platform {

bool CreateFoldersFor(const std::string& nativePath) {
  // Starting at 1 skips a leading slash: "/a/b/c.txt" makes "/a", then "/a/b", and leaves the last
  // part alone.
  for (std::size_t slash = nativePath.find('/', 1); slash != std::string::npos;
       slash = nativePath.find('/', slash + 1)) {
    const std::string folder = nativePath.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace platform
