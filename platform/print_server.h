#pragma once
// Whether the print server answers, asked with a time limit before the toolkit asks it without
// one: a server that takes the connection and never answers would hold the window for good.
#include <string>

namespace platform {

enum class PrintServer { Answers, Absent, Silent };

// The server the print system is configured with ($CUPS_SERVER: a socket path or host[:port];
// else the local socket when it exists, else this machine's port 631), asked for its first
// page. Absent when nothing takes the connection (the toolkit then finds no printer at once),
// Silent when nothing comes back within timeoutMs.
PrintServer AskPrintServer(int timeoutMs);

// Makes the print system of this process find no server at all (printing into PDF files stays).
void ForgetPrintServer();

}  // namespace platform
