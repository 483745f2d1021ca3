// Loaded before the C library (LD_PRELOAD) by the failed-write tests: every write to a file
// under $WRITE_FAULT_DIR fails with "no space left" once the file would grow past
// $WRITE_FAULT_AFTER bytes (default 0), as on a full disk. Other writes pass through.
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Full(int fd, size_t count) {
  const char* dir = std::getenv("WRITE_FAULT_DIR");
  if (!dir || !*dir || count == 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  char link[64], path[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  if (std::strncmp(path, dir, std::strlen(dir)) != 0) return false;
  const char* after = std::getenv("WRITE_FAULT_AFTER");
  const off_t limit = after ? static_cast<off_t>(std::atoll(after)) : 0;
  const off_t at = lseek(fd, 0, SEEK_CUR);
  return at < 0 || at + static_cast<off_t>(count) > limit;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t count) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (Full(fd, count)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, data, count);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
  static auto real = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
  size_t total = 0;
  for (int i = 0; i < count; ++i) total += iov[i].iov_len;
  if (Full(fd, total)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, iov, count);
}
}

// Tests look this up to know that the failures can be injected in their process.
extern "C" int write_fault_loaded() { return 1; }
