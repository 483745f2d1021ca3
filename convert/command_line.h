#pragma once
// The command line of ZUCONV: --to-text, --to-idt and --import. Messages go to the given
// streams; the result is the exit status.
#include <ostream>
#include <string>
#include <vector>

namespace convert {

// True when the arguments ask for a headless run (the window is shown otherwise).
bool IsCommandLineRun(const std::vector<std::string>& args);

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace convert
