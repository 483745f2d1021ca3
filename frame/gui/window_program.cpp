/*
 * Builds the window in the order its parts depend on each other, then runs the event loop until
 * the program ends.
 */
#include "frame/gui/window_program.h"

#include <clocale>
#include <QApplication>
#include <QPalette>

#include "frame/gui/map_main.h"
#include "platform/fonts.h"
#include "platform/qt_host.h"
#include "platform/translations.h"

namespace frame {

int RunWindowProgram(int& argc, char** argv, const std::vector<std::string>& args) {
  QApplication app(argc, argv);
  // The toolkit takes the locale from the environment; files and dialogs write numbers with a point.
  std::setlocale(LC_NUMERIC, "C");
  platform::InstallToolkitTranslations(app);
  platform::InstallFontSubstitutions();
  core::StartUpInput input = core::StartUpInputFor(args);
  QPalette palette = app.palette();
  // The mask removes the alpha byte Qt puts on top: opaque white 0xFFFFFFFF becomes 0xFFFFFF.
  input.windowColour = palette.color(QPalette::Base).rgb() & 0xFFFFFF;
  input.windowTextColour = palette.color(QPalette::Text).rgb() & 0xFFFFFF;

  // The frame refers to the workspace and the host, so they are declared first and destroyed after
  // it.
  core::Workspace ws;
  platform::QtHost host;
  TMapMain frame(ws, host);
  host.SetOwner(&frame);
  frame.Init(input);
  if (frame.StartMaximized()) {
    frame.showMaximized();
  } else {
    frame.show();
  }
  // Opened once the frame has been shown, but before the event loop starts.
  frame.OpenStartFile();
  return app.exec();
}

}  // namespace frame
