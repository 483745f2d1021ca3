#pragma once
// The window and the print commands run in a library of their own, tiruma2_window.so, loaded
// when the window opens or a print command starts: the toolkit's window and printing libraries
// it links take a few milliseconds to load, which no other command should pay.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "frame/print_command.h"

namespace frame {

// What the program hands to the library. The sizes guard against a library of another build.
struct WindowCall {
  std::size_t argsSize;
  int* argc;
  char** argv;
  const std::vector<std::string>* args;
  std::ostream* err;
};
struct PrintCall {
  std::size_t requestSize;
  bool dataList;  // --print-data, else --print
  const PrintRequest* request;
  std::ostream* err;
};
using WindowEntry = int (*)(const WindowCall& call);
using PrintEntry = int (*)(const PrintCall& call);
inline constexpr const char* kWindowLibraryName = "tiruma2_window.so";
inline constexpr const char* kWindowEntryName = "tiruma2_window_v1";
inline constexpr const char* kPrintEntryName = "tiruma2_print_v1";

// The window through the library; 1 with the message on err when it cannot be loaded.
int RunWindowFromLibrary(int& argc, char** argv, const std::vector<std::string>& args, std::ostream& err);

// The print commands through the library, as RunPrintCommand and RunPrintDataCommand.
int RunPrintFromLibrary(const PrintRequest& request, std::ostream& err);
int RunPrintDataFromLibrary(const PrintRequest& request, std::ostream& err);

}  // namespace frame
