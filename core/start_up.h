#pragma once
// Building the workspace at start and releasing it at exit.
#include <cstdint>
#include <string>
#include <vector>

#include "core/workspace.h"

namespace core {

struct StartUpInput {
  std::vector<std::string> arguments;  // the command line, argv[0] first
  std::string programDir;              // ends in "/"
  std::string settingsDir;             // ends in "/"
  std::uint32_t windowColour = 0xFFFFFF;
  std::uint32_t windowTextColour = 0x000000;
};

// The input for a program started as arguments[0]: its folder (or $TIRUMA2_HOME) and the
// folder of its settings file; the window colours keep their defaults.
StartUpInput StartUpInputFor(std::vector<std::string> arguments);

// Defaults, the settings file, the command-line file and the base map's area list.
void StartUp(Workspace& ws, const StartUpInput& input);

// Arguments that begin with "-" are options; of the others (file names) the last one wins.
// Its extension is upper-cased and the path made absolute; empty when none.
std::string StartFileFrom(const std::vector<std::string>& arguments);

// Writes the settings file when the masks say so.
void ShutDown(Workspace& ws);

}  // namespace core
