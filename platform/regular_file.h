#pragma once
// Input files are opened only when they are regular files: a FIFO, a device or a folder given
// as input is refused at once instead of blocking the program or reading without end.
#include <string>

namespace platform {

enum class InputCheck { Regular, Missing, NotRegular };

// What stands at the path (links followed), without opening it.
InputCheck CheckInputFile(const std::string& nativePath);

// A descriptor open for reading (close-on-exec, blocking reads), or -1 when the path cannot be
// opened or is not a regular file. The open itself never waits for a writer.
int OpenRegularFile(const std::string& nativePath);

}  // namespace platform
