#include "platform/headless_app.h"

#include <clocale>
#include <cstdio>

namespace platform {
namespace {

// The toolkit's notices (a missing XDG_RUNTIME_DIR, font fallbacks) mean nothing to the user
// of a command line; only its critical errors are shown.
void QuietToolkit(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

std::unique_ptr<QGuiApplication> StartHeadlessApplication() {
  if (QCoreApplication::instance()) return nullptr;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietToolkit);
  static int argc = 1;
  static char name[] = "tiruma2";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return app;
}

}  // namespace platform
