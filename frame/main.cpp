// TIRUMA2: the program entry. The headless modes run here; the window and the print commands
// run in the program's window library (window_library.h).
#include <iostream>
#include <string>
#include <vector>

#include "frame/command_line.h"
#include "frame/window_library.h"

int main(int argc, char** argv) {
  // The command line is checked, and the headless modes run, before any window exists.
  std::vector<std::string> args(argv, argv + argc);
  const frame::PrintRunners print{frame::RunPrintFromLibrary, frame::RunPrintDataFromLibrary};
  if (int status = frame::RunCommandLine(args, std::cout, std::cerr, print); status >= 0) return status;
  return frame::RunWindowFromLibrary(argc, argv, args, std::cerr);
}
