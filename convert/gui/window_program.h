#pragma once
// ZUCONV's window: the application object and the converter's form with the file the command
// line named.
#include <string>

namespace convert {

// Runs the window until it closes and returns the program's exit status.
int RunWindowProgram(int& argc, char** argv, const std::string& file);

}  // namespace convert
