/*
 * Probes the print server with a minimal HTTP request over a non-blocking socket, so that no wait
 * on the connection or the reply outlasts one common deadline. AskPrintServer picks the address,
 * Connect starts the connection, and WaitFor guards first its completion and then the first byte
 * of the reply. ForgetPrintServer changes the environment variable that AskPrintServer reads, so a
 * later probe in the same process comes back Absent.
 */
#include "platform/print_server.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr char kLocalSocket[] = "/run/cups/cups.sock";

// Owns the descriptor and closes it on every return path; copying is barred so that it is closed
// once. A negative value means there is nothing to close.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Waits for the events on fd until the deadline; false when it passed first.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // Worked out anew on each turn, so a signal does not extend the wait: interrupted after 1200
    // of 3000 ms, poll is called again with about 1800.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, static_cast<int>(left.count()));
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return true;  // the read or write that follows says what failed
  }
}

// A non-blocking socket connecting to the server, or -1 when it is refused at once. *pending
// says the connection is still being made.
int Connect(const std::string& server, bool* pending) {
  *pending = false;
  if (server.empty() || server[0] == '/') {
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    const std::string path = server.empty() ? kLocalSocket : server;
    // The path must fit with its closing zero; a cut path would name another socket.
    if (path.size() >= sizeof at.sun_path) return -1;
    std::memcpy(at.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) return fd;
    if (errno == EINPROGRESS || errno == EAGAIN) return *pending = true, fd;
    ::close(fd);
    return -1;
  }
  std::string host = server, port = "631";
  // host:port; an IPv6 address is written in brackets.
  if (const std::size_t colon = server.rfind(':'); colon != std::string::npos && server.find(']', colon) == std::string::npos) {
    // Reached only when no "]" follows the last colon: "[::1]:8631" splits into "[::1]" and
    // "8631", while a bare "[::1]" stays whole and keeps port 631.
    host = server.substr(0, colon), port = server.substr(colon + 1);
  }
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return -1;
  int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) != 0) {
    if (errno == EINPROGRESS) {
      *pending = true;
    } else {
      ::close(fd);
      fd = -1;
    }
  }
  ::freeaddrinfo(found);
  return fd;
}

}  // namespace

PrintServer AskPrintServer(int timeoutMs) {
  std::string server;
  if (const char* named = std::getenv("CUPS_SERVER"); named && *named) {
    server = named;
  } else {
    struct stat st {};
    // When the local socket exists, server stays empty, which Connect takes to mean that socket.
    if (::stat(kLocalSocket, &st) != 0) server = "127.0.0.1:631";
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool pending = false;
  Socket s(Connect(server, &pending));
  if (s.fd() < 0) return PrintServer::Absent;
  if (pending) {
    if (!WaitFor(s.fd(), POLLOUT, deadline)) return PrintServer::Silent;
    int error = 0;
    socklen_t length = sizeof error;
    // A socket also turns writable when its connection fails, so the outcome has to be read from
    // SO_ERROR.
    if (::getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return PrintServer::Absent;
  }
  static const char kRequest[] = "GET / HTTP/1.0\r\n\r\n";
  // MSG_NOSIGNAL turns a connection closed by the other side into an error return, where SIGPIPE
  // would end the program.
  if (::send(s.fd(), kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) < 0) return PrintServer::Absent;
  if (!WaitFor(s.fd(), POLLIN, deadline)) return PrintServer::Silent;
  char byte;
  // One byte is proof enough of an answer; 0 means the server closed the connection without
  // sending anything.
  return ::recv(s.fd(), &byte, 1, 0) > 0 ? PrintServer::Answers : PrintServer::Absent;
}

void ForgetPrintServer() {
  // A socket path that cannot exist: every request of the print system fails at once.
  ::setenv("CUPS_SERVER", "/nonexistent/print-server.sock", 1);
}

}  // namespace platform
