// TIRUMA2: the program entry.
#include <clocale>
#include <QApplication>
#include <QPalette>
#include <iostream>
#include <string>
#include <vector>

#include "frame/command_line.h"
#include "frame/gui/map_main.h"
#include "platform/fonts.h"
#include "platform/qt_host.h"
#include "platform/translations.h"

int main(int argc, char** argv) {
  // The command line is checked, and the headless modes run, before any window exists.
  std::vector<std::string> args(argv, argv + argc);
  if (int status = frame::RunCommandLine(args, std::cout, std::cerr); status >= 0) return status;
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
