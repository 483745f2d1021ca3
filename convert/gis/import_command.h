#pragma once
// zuconv --import IN -o OUT.IDT [options]: reads a boundary file, writes an IDT map file and
// prints a summary.
#include <ostream>
#include <string>

#include "convert/gis/import_map.h"

namespace convert::gis {

// Writes the map of `input` to `output` (".IDT" added when it has no extension). Returns 0,
// or 1 with a message when the input cannot be used or the output cannot be written.
int RunImport(const std::string& input, std::string output, const ImportOptions& options, std::ostream& out,
              std::ostream& err);

}  // namespace convert::gis
