#pragma once
// zuconv --import IN -o OUT.IDT [options]: reads a boundary file, writes an IDT map file and
// prints a summary. The options are entries of ZUCONV's option table.
#include <ostream>
#include <string>
#include <vector>

#include "convert/gis/import_map.h"
#include "platform/command_options.h"

namespace convert::gis {

using ImportOption = platform::OptionTable<ImportOptions>::Entry;

// The import's options in the order of the help text; each checks its value and stores it.
// --inset-box and --inset-window apply to the --inset before them on the command line.
std::vector<ImportOption> ImportOptionEntries();

// What the options leave unfinished (an inset without its box), or "".
std::string CheckImportOptions(const ImportOptions& options);

// Writes the map of `input` to `output` (".IDT" added when it has no extension). Returns 0,
// or 1 with a message when the input cannot be used or the output cannot be written.
int RunImport(const std::string& input, std::string output, const ImportOptions& options, std::ostream& out,
              std::ostream& err);

}  // namespace convert::gis
