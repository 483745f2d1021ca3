// Asking the print server with a time limit: one that answers, one that takes the connection
// and keeps silent, and none at all.
#include "platform/print_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

// A listening socket on a free port of this machine; "127.0.0.1:port".
int Listen(std::string* address) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof at;
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  EXPECT_EQ(::listen(fd, 4), 0);
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length), 0);
  *address = "127.0.0.1:" + std::to_string(ntohs(at.sin_port));
  return fd;
}

platform::PrintServer Ask(const std::string& server) {
  ::setenv("CUPS_SERVER", server.c_str(), 1);
  const platform::PrintServer answer = platform::AskPrintServer(300);
  ::unsetenv("CUPS_SERVER");
  return answer;
}

}  // namespace

TEST(PrintServer, AnAnswerASilenceAndNoServerAreToldApart) {
  std::string address;
  const int answering = Listen(&address);
  std::thread server([answering] {
    const int client = ::accept(answering, nullptr, nullptr);
    char request[64];
    if (::recv(client, request, sizeof request, 0) > 0) ::send(client, "HTTP/1.0 200 OK\r\n\r\n", 19, 0);
    ::close(client);
  });
  EXPECT_EQ(Ask(address), platform::PrintServer::Answers);
  server.join();
  ::close(answering);

  const int silent = Listen(&address);  // takes connections, never reads or writes
  EXPECT_EQ(Ask(address), platform::PrintServer::Silent);
  ::close(silent);
  EXPECT_EQ(Ask(address), platform::PrintServer::Absent);  // closed now: refused at once
  EXPECT_EQ(Ask("/nonexistent/print.sock"), platform::PrintServer::Absent);
}
