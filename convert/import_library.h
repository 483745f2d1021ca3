#pragma once
// zuconv --import runs in a library of its own, loaded when an import starts: the GIS library it
// links takes about 0.1 s to load, which no other command of the converter should pay.
#include <cstddef>
#include <ostream>
#include <string>

#include "convert/gis/import_map.h"

namespace convert {

using ImportRunner = int (*)(const std::string& input, std::string output, const gis::ImportOptions& options,
                             std::ostream& out, std::ostream& err);

// What the program hands to the library. `optionsSize` guards against a library of another
// build, whose ImportOptions may be laid out differently.
struct ImportCall {
  std::size_t optionsSize;
  const std::string* input;
  const std::string* output;
  const gis::ImportOptions* options;
  std::ostream* out;
  std::ostream* err;
};
using ImportEntry = int (*)(const ImportCall& call);
inline constexpr const char* kImportEntryName = "zuconv_import_v1";
inline constexpr const char* kImportLibraryName = "zuconv_import.so";

// Loads the library from the program's own folder (a build) or from ../lib/tiruma2 beside it
// (an installation) and runs the import there; 1 with a message when it cannot be loaded.
int RunImportFromLibrary(const std::string& input, std::string output, const gis::ImportOptions& options,
                         std::ostream& out, std::ostream& err);

}  // namespace convert
