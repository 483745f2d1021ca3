#pragma once
// The toolkit's own texts (file dialogs, context menus) in Japanese, like every other text the
// user sees.
class QCoreApplication;

namespace platform {

void InstallToolkitTranslations(QCoreApplication& app);

}  // namespace platform
