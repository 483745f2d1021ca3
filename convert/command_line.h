#pragma once
// The command line of ZUCONV: one option table for the window and the headless modes
// (--to-text, --to-idt, --import), from which the parsing, the checks and --help come.
#include <ostream>
#include <string>
#include <vector>

#include "convert/gis/import_map.h"
#include "convert/import_library.h"
#include "platform/command_options.h"

namespace convert {

enum ProgramMode { WindowMode = 0, ToTextMode = 1, ToIdtMode = 2, ImportMode = 3 };

// What the options of the command line ask for.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::string output;  // --import -o
  gis::ImportOptions import;
};

const platform::OptionTable<CommandLine>& ProgramOptions();

// `args` without the program name. The exit status for a command line that does not open the
// window: 0 done (also --help and --version), 1 the input could not be used, 2 a wrong command
// line (the message names the fault). -1 when the window is to open, with *windowFile the file
// to show in it (or empty). --import runs through `runImport`.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   std::string* windowFile = nullptr, ImportRunner runImport = RunImportFromLibrary);

}  // namespace convert
