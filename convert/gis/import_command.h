#pragma once
// zuconv --import IN -o OUT.IDT [options]: reads a boundary file, writes an IDT map file and
// prints a summary.
#include <ostream>
#include <string>
#include <vector>

#include "convert/gis/import_map.h"

namespace convert::gis {

// Parses the arguments after "--import"; false with a message on a bad argument.
bool ParseImportArguments(const std::vector<std::string>& args, std::string* input, std::string* output,
                          ImportOptions* options, std::string* error);

int RunImportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace convert::gis
