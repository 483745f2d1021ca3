#pragma once
// The options of zuconv --import, as entries of ZUCONV's option table. They need no GIS library:
// the command line is checked before the importer is loaded.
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

}  // namespace convert::gis
