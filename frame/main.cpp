// TIRUMA2: the program entry.
#include <clocale>
#include <QApplication>
#include <QPalette>
#include <string>
#include <vector>

#include "frame/gui/map_main.h"
#include "map/render_command.h"
#include "map/stats_command.h"
#include "platform/fonts.h"
#include "platform/qt_host.h"
#include "platform/translations.h"

int main(int argc, char** argv) {
  // Headless command lines run before any window exists.
  std::vector<std::string> args(argv, argv + argc);
  if (args.size() > 1 && args[1] == "--render") return map::RunRenderCommand(args);
  if (args.size() > 1 && args[1] == "--stats") return map::RunStatsCommand(args);
  QApplication app(argc, argv);
  // The toolkit takes the locale from the environment; files and dialogs write numbers with a point.
  std::setlocale(LC_NUMERIC, "C");
  platform::InstallToolkitTranslations(app);
  platform::InstallFontSubstitutions();
  core::StartUpInput input = core::StartUpInputFor(args);
  QPalette palette = app.palette();
  input.windowColour = palette.color(QPalette::Base).rgb() & 0xFFFFFF;
  input.windowTextColour = palette.color(QPalette::Text).rgb() & 0xFFFFFF;

  core::Workspace ws;
  platform::QtHost host;
  frame::TMapMain frame(ws, host);
  host.SetOwner(&frame);
  frame.Init(input);
  if (frame.StartMaximized()) {
    frame.showMaximized();
  } else {
    frame.show();
  }
  frame.OpenStartFile();
  return app.exec();
}
