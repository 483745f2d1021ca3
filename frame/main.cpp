// TIRUMA2: the program entry.
#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPalette>
#include <cstdlib>

#include <string>
#include <vector>

#include "core/start_up.h"
#include "frame/resolve_fonts.h"
#include "map/stats_command.h"
#include "platform/fonts.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  // Headless command lines run before any window exists.
  for (const std::string& a : args)
    if (a == "--stats") return map::RunStatsCommand(args);
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  core::Workspace ws;
  core::StartUpInput input;
  for (int i = 0; i < argc; ++i) input.arguments.emplace_back(argv[i]);
  input.programDir = platform::ProgramDirectory(argv[0]);
  input.settingsDir = platform::SettingsDirectory(input.programDir);
  QPalette palette = app.palette();
  input.windowColour = palette.color(QPalette::Base).rgb() & 0xFFFFFF;
  input.windowTextColour = palette.color(QPalette::Text).rgb() & 0xFFFFFF;

  QMainWindow frame;
  frame.setWindowTitle("TirumaII");
  core::StartUp(ws, input);
  frame::ResolveFonts(ws, QFontMetrics(app.font()).height());
  frame.setGeometry(ws.WindowRect.left, ws.WindowRect.top, ws.WindowRect.width, ws.WindowRect.height);
  frame.show();
  int rc = app.exec();
  core::ShutDown(ws);
  return rc;
}
