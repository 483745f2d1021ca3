#pragma once
// A socket listening on a free port of this machine: it stands in for a print server that
// answers, or one that takes the connection and keeps silent.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class ListeningSocket {
 public:
  // flags as for socket(2), e.g. SOCK_NONBLOCK for a test that asks whether anyone connected.
  explicit ListeningSocket(int flags = 0) : fd_(::socket(AF_INET, SOCK_STREAM | flags, 0)) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    EXPECT_EQ(::listen(fd_, 8), 0);
    EXPECT_EQ(::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &length), 0);
    address_ = "127.0.0.1:" + std::to_string(ntohs(at.sin_port));
  }
  ~ListeningSocket() { Close(); }
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

  int Fd() const { return fd_; }
  // "127.0.0.1:port", as the print server is named.
  const std::string& Address() const { return address_; }
  // Stops listening: connections are refused from now on.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  std::string address_;
};

}  // namespace testing_support
