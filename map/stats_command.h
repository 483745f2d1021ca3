#pragma once
// The headless statistics command: `tiruma2 --stats DATA [--classes K] [--circle]` prints what
// the data-information dialog (or, with --circle, the circle dialog) shows for a data file.
#include <ostream>
#include <string>

#include "map/map_choices.h"

namespace map {

struct StatsRequest {
  std::string program = "tiruma2";  // argv[0]: the program folder and settings file follow it
  std::string data;                 // the path as given
  int classes = 0;                  // 2..8, or 0 for the setting
  bool circle = false;
  MapChoices choices;
};

// Runs the choropleth (or circle-graph) command on the data file and prints its dialog as
// `label<TAB>text` lines in UTF-8 on out instead of showing it; the command's messages go to
// err. Returns 0, or 1 when the data cannot be used.
int RunStatsCommand(const StatsRequest& request, std::ostream& out, std::ostream& err);

}  // namespace map
