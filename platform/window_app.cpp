#include "platform/window_app.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {
namespace {

const char* startingProgram = nullptr;
std::vector<std::pair<QtMsgType, QString>> heldMessages;

// While the application starts, the toolkit's words about the display are held back: a
// failure is said in the program's own words, a success lets them through as they came.
void StartingHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages.emplace_back(type, message);
    return;
  }
  std::fprintf(stderr,
               "%s: 画面に接続できないので窓を開けません。デスクトップの中から起動してください "
               "(DISPLAY か WAYLAND_DISPLAY が要ります)。窓を開かずに使う方法は %s --help にあります。\n",
               startingProgram, startingProgram);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> StartWindowApplication(int& argc, char** argv, const char* program) {
  startingProgram = program;
  const QtMessageHandler previous = qInstallMessageHandler(StartingHandler);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const auto& [type, message] : heldMessages) qt_message_output(type, QMessageLogContext(), message);
  heldMessages.clear();
  return app;
}

}  // namespace platform
