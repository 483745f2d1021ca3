#pragma once
// The command line of TIRUMA2: one option table for the window and the headless modes
// (--render, --stats, --join, --print, --print-data, --legend-text), from which the parsing, the checks and --help come.
#include <ostream>
#include <string>
#include <vector>

#include "data/join_command.h"
#include "frame/print_command.h"
#include "map/render_command.h"
#include "map/stats_command.h"
#include "platform/command_options.h"

namespace frame {

enum ProgramMode {
  WindowMode = 0,
  RenderMode = 1,
  StatsMode = 2,
  JoinMode = 3,
  PrintMode = 4,
  PrintDataMode = 5,
  LegendTextMode = 6
};

// What the options of the command line ask for.
struct CommandLine {
  bool help = false;
  bool version = false;
  map::RenderRequest render;
  map::StatsRequest stats;
  data::JoinRequest join;
  int keyColumnsGiven = 0;  // --name-column and --code-column exclude each other
  bool perGiven = false;    // --per needs --per-column
  PrintRequest print;
  std::string titleError;   // why --title cannot be a map's title, for --render and --stats
  std::string renderScaleError, printScaleError;  // why --scale does not fit that mode's range
};

const platform::OptionTable<CommandLine>& ProgramOptions();

// The print commands, which need the printing libraries: the program reaches them through its
// window library, a test links them.
struct PrintRunners {
  int (*map)(const PrintRequest& request, std::ostream& err);
  int (*dataList)(const PrintRequest& request, std::ostream& err);
};

// The exit status for a command line that does not open the window: 0 done (also --help and
// --version), 1 the input could not be used, 2 a wrong command line (the message names the
// fault). -1 when the window is to open. `args` begins with argv[0].
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PrintRunners& print);

}  // namespace frame
