#pragma once
// Libraries of the programs' own, loaded when the command that needs them runs: beside the
// program in a build, in PREFIX/lib/tiruma2 when installed (never from a folder a variable
// names, so no setting picks the code that runs). Each is loaded once per process and never
// unloaded, as the toolkit and GIS libraries it links keep state until exit.
#include <string>

namespace platform {

// The entry `symbol` of the library file `name`, or null with *error saying why.
void* ProgramLibraryEntry(const char* name, const char* symbol, std::string* error);

}  // namespace platform
