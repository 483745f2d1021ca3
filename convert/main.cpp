// ZUCONV: the map-file converter. With options it runs headless; without, it opens its window
// (with the file named on the command line in its field).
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

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (convert::IsCommandLineRun(args)) return convert::RunCommandLine(args, std::cout, std::cerr);
  QApplication app(argc, argv);
  // The toolkit takes the locale from the environment; files write numbers with a point.
  std::setlocale(LC_NUMERIC, "C");
  platform::InstallToolkitTranslations(app);
  platform::InstallFontSubstitutions();
  platform::QtHost host;
  TConvForm form(host);
  if (!args.empty()) form.OpenWith(QString::fromStdString(args.back()));
  form.show();
  return app.exec();
}
