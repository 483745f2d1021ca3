/*
 * Reads whole files, makes the folders above a path, and replaces files through a temporary. The
 * constructor of AtomicFile opens the temporary, Write fills it and Commit puts it in the target's
 * place. An error on the way is remembered, so a caller may write in many pieces and look only at
 * the result of Commit.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/save_temp.h"

#include "platform/regular_file.h"

namespace platform {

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

AtomicFile::AtomicFile(const std::string& nativePath) : target_(nativePath), folder_(FolderOf(nativePath)) {
  fd_ = CreateSaveTemp(folder_, &temp_);
  if (fd_ >= 0) {
    // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
    struct stat st {};
    if (::stat(nativePath.c_str(), &st) == 0) {
      ::fchmod(fd_, st.st_mode & 07777);
    } else {
      // The mask can only be read by setting it, so the old one is put back at once. A mask of 022
      // gives 0644.
      mode_t mask = ::umask(0);
      ::umask(mask);
      ::fchmod(fd_, 0666 & ~mask);
    }
  }
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void AtomicFile::Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }

void AtomicFile::Write(const char* data, std::size_t size) {
  if (!ok()) return;
  while (size > 0) {
    ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      return;
    }
    // write may take fewer bytes than asked; the loop goes on with the rest.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

bool AtomicFile::Commit() {
  if (!ok()) return false;
  bool good = ::fsync(fd_) == 0;
  // close stands first in the expression so that the descriptor is closed even after a failed
  // fsync.
  good = ::close(fd_) == 0 && good;
  fd_ = -1;
  if (!good || ::rename(temp_.c_str(), target_.c_str()) != 0) {
    failed_ = true;
    return false;
  }
  // After the rename the temporary name is gone, so the destructor must not unlink it. If the
  // folder sync then fails, the result is false although the new file is already in place.
  committed_ = true;
  // The rename itself must reach the disk too, or a crash could bring the old file back.
  if (!SyncFolder(folder_)) {
    failed_ = true;
    return false;
  }
  RemoveStaleSaveTemps(folder_);
  return true;
}

bool SaveAtomically(const std::string& nativePath, const std::string& bytes) {
  AtomicFile file(nativePath);
  file.Write(bytes);
  return file.Commit();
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
