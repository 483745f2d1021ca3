#pragma once
// ZUCONV's window runs in a library of its own, zuconv_window.so, loaded when the window opens:
// the toolkit's window libraries it links take longer to load than a conversion takes, which
// no command-line conversion should pay.
#include <cstddef>
#include <ostream>
#include <string>

namespace convert {

// What the program hands to the library. The size guards against a library of another build.
struct WindowCall {
  std::size_t fileSize;
  int* argc;
  char** argv;
  const std::string* file;  // the file named on the command line, or empty
  std::ostream* err;
};
using WindowEntry = int (*)(const WindowCall& call);
inline constexpr const char* kWindowLibraryName = "zuconv_window.so";
inline constexpr const char* kWindowEntryName = "zuconv_window_v1";

// The window through the library; 1 with the message on err when it cannot be loaded.
int RunWindowFromLibrary(int& argc, char** argv, const std::string& file, std::ostream& err);

}  // namespace convert
