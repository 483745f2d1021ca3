// The entries of tiruma2_window.so (window_library.h).
#include "frame/gui/window_program.h"
#include "frame/window_library.h"

// The size is compared before args is used, because a vector laid out differently could not be
// read; on a mismatch the window is not started.
extern "C" __attribute__((visibility("default"))) int tiruma2_window_v1(const frame::WindowCall& call) {
  if (call.argsSize != sizeof(std::vector<std::string>)) {
    *call.err << "tiruma2: 画面の部品が別の版のものです\n";
    return 1;
  }
  return frame::RunWindowProgram(*call.argc, call.argv, *call.args);
}

// request is read only once its size matches; dataList then picks the command.
extern "C" __attribute__((visibility("default"))) int tiruma2_print_v1(const frame::PrintCall& call) {
  if (call.requestSize != sizeof(frame::PrintRequest)) {
    *call.err << "tiruma2: 印刷の部品が別の版のものです\n";
    return 1;
  }
  return call.dataList ? frame::RunPrintDataCommand(*call.request, *call.err)
                       : frame::RunPrintCommand(*call.request, *call.err);
}
