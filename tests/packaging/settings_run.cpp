// Starts as the window program starts, changes the class count and shuts down, so that a test
// can run it from an installed bin/ folder and see where the settings went. Argument 1 is the
// class count to keep.
#include <cstdlib>
#include <string>

#include "core/start_up.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  core::StartUpInput input = core::StartUpInputFor({platform::ExecutableDirectory() + "tiruma2"});
  core::Workspace ws;
  core::StartUp(ws, input);
  ws.ClassCount = static_cast<std::int16_t>(std::atoi(argv[1]));
  ws.ChangedSettings |= core::SetDivision;
  core::ShutDown(ws);
  return 0;
}
