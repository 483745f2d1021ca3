#pragma once
// The headless statistics command: `tiruma2 --stats DATA [--classes K] [--circle]` prints what
// the data-information dialog (or, with --circle, the circle dialog) would show for a data file.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/workspace.h"

namespace map {

// The command line, argv[0] first (UTF-8 as given). Prints `label<TAB>text` lines in UTF-8 on
// stdout; a failure's message on stderr. Returns 0, 1 on a failure of the data, 2 on a wrong
// command line.
int RunStatsCommand(const std::vector<std::string>& args);

// The lines of the data in ws (already read): the nine statistics, the nine tiles and the
// seven limits; or with circle the extremes and the proposed circle fields. On a failure the
// message text goes to err and the result is 1.
int PrintStatistics(core::Workspace& ws, bool circle, std::ostream& out, std::ostream& err);

}  // namespace map
