/*
 * Starts the application, gathers the start-up input, and runs the frame until the event loop
 * ends. The application object must come first, as the palette and the widgets depend on it.
 */
#include "frame/gui/window_program.h"

#include <clocale>
#include <QApplication>
#include <QPalette>

#include "frame/gui/map_main.h"
#include "platform/fonts.h"
#include "platform/qt_host.h"
#include "platform/translations.h"
#include "platform/window_app.h"

namespace frame {

int RunWindowProgram(int& argc, char** argv, const std::vector<std::string>& args) {
  std::unique_ptr<QApplication> started = platform::StartWindowApplication(argc, argv, "tiruma2");
  QApplication& app = *started;
  // The toolkit takes the locale from the environment; files and dialogs write numbers with a point.
  std::setlocale(LC_NUMERIC, "C");
  platform::InstallToolkitTranslations(app);
  platform::InstallFontSubstitutions();
  core::StartUpInput input = core::StartUpInputFor(args);
  QPalette palette = app.palette();
  // The mask drops the alpha byte: 0xFFFFFFFF becomes 0xFFFFFF.
  input.windowColour = palette.color(QPalette::Base).rgb() & 0xFFFFFF;
  input.windowTextColour = palette.color(QPalette::Text).rgb() & 0xFFFFFF;

  // Workspace and host are declared before the frame, which refers to both, so they are destroyed
  // after it.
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
  // Opened once the frame is visible.
  frame.OpenStartFile();
  return app.exec();
}

}  // namespace frame
