#pragma once
// TIRUMA2's window: the application object, the settings, the main frame and its start file.
#include <string>
#include <vector>

namespace frame {

// Runs the window until it closes and returns the program's exit status. `args` is the
// command line, argv[0] first.
int RunWindowProgram(int& argc, char** argv, const std::vector<std::string>& args);

}  // namespace frame
