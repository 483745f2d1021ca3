// The entry of zuconv_window.so (window_library.h).
#include "convert/gui/window_program.h"
#include "convert/window_library.h"

// C linkage and default visibility keep the plain name findable for the lookup by
// kWindowEntryName.
extern "C" __attribute__((visibility("default"))) int zuconv_window_v1(const convert::WindowCall& call) {
  // Compared before call.file is dereferenced.
  if (call.fileSize != sizeof(std::string)) {
    *call.err << "zuconv: 画面の部品が別の版のものです\n";
    return 1;
  }
  return convert::RunWindowProgram(*call.argc, call.argv, *call.file);
}
