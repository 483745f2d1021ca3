// ZUCONV: the map-file converter. With a mode option it runs headless; without, it opens its
// window (with the file named on the command line in its field), which runs in the program's
// window library (window_library.h).
#include <iostream>
#include <string>
#include <vector>

#include "convert/command_line.h"
#include "convert/window_library.h"

int main(int argc, char** argv) {
  // The command line is checked, and the headless modes run, before any window exists.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string file;
  if (int status = convert::RunCommandLine(args, std::cout, std::cerr, &file); status >= 0) return status;
  return convert::RunWindowFromLibrary(argc, argv, file, std::cerr);
}
