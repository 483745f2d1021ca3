// Asking the print server with a time limit: one that answers, one that takes the connection
// and keeps silent, and none at all.
#include "platform/print_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "tests/support/listening_socket.h"

namespace {

// An answer is waited for as long as a loaded machine may take to give it; a silence is
// waited out for a short time.
platform::PrintServer Ask(const std::string& server, int timeoutMs = 300) {
  ::setenv("CUPS_SERVER", server.c_str(), 1);
  const platform::PrintServer answer = platform::AskPrintServer(timeoutMs);
  ::unsetenv("CUPS_SERVER");
  return answer;
}

}  // namespace

TEST(PrintServer, AnAnswerASilenceAndNoServerAreToldApart) {
  testing_support::ListeningSocket answering;
  std::thread server([&answering] {
    const int client = ::accept(answering.Fd(), nullptr, nullptr);
    char request[64];
    if (::recv(client, request, sizeof request, 0) > 0) ::send(client, "HTTP/1.0 200 OK\r\n\r\n", 19, 0);
    ::close(client);
  });
  EXPECT_EQ(Ask(answering.Address(), 30000), platform::PrintServer::Answers);
  server.join();

  testing_support::ListeningSocket silent;  // takes connections, never reads or writes
  EXPECT_EQ(Ask(silent.Address()), platform::PrintServer::Silent);
  silent.Close();
  EXPECT_EQ(Ask(silent.Address()), platform::PrintServer::Absent);  // closed now: refused at once
  EXPECT_EQ(Ask("/nonexistent/print.sock"), platform::PrintServer::Absent);
}
