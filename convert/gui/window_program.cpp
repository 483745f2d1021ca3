#include "convert/gui/window_program.h"

#include <clocale>
#include <QApplication>
#include <memory>

#include "convert/gui/conv_form.h"
#include "platform/fonts.h"
#include "platform/qt_host.h"
#include "platform/translations.h"
#include "platform/window_app.h"

namespace convert {

int RunWindowProgram(int& argc, char** argv, const std::string& file) {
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

}  // namespace convert
