// ZUCONV: the map-file converter. With a mode option it runs headless; without, it opens its
// window (with the file named on the command line in its field).
#include <clocale>
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "convert/command_line.h"
#include "convert/gui/conv_form.h"
#include "platform/fonts.h"
#include "platform/qt_host.h"
#include "platform/translations.h"
#include "platform/window_app.h"

int main(int argc, char** argv) {
  // The command line is checked, and the headless modes run, before any window exists.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string file;
  if (int status = convert::RunCommandLine(args, std::cout, std::cerr, &file); status >= 0) return status;
  std::unique_ptr<QApplication> started = platform::StartWindowApplication(argc, argv, "zuconv");
  QApplication& app = *started;
  // The toolkit takes the locale from the environment; files write numbers with a point.
  std::setlocale(LC_NUMERIC, "C");
  platform::InstallToolkitTranslations(app);
  platform::InstallFontSubstitutions();
  platform::QtHost host;
  TConvForm form(host);
  if (!file.empty()) form.OpenWith(QString::fromStdString(file));
  form.show();
  return app.exec();
}
