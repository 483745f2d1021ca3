/*
 * Tells regular files from everything else by their stat mode, once by path and once on an open
 * descriptor.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

InputCheck CheckInputFile(const std::string& nativePath) {
  struct stat st {};
  if (::stat(nativePath.c_str(), &st) != 0) return InputCheck::Missing;
  return S_ISREG(st.st_mode) ? InputCheck::Regular : InputCheck::NotRegular;
}

int OpenRegularFile(const std::string& nativePath) {
  // Without O_NONBLOCK the open of a FIFO waits until something writes to it.
  const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  // Asking the descriptor, not the path, describes the file actually opened even if the path
  // changes meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  // The other status flags are written back as read.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace platform
