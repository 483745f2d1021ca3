/*
 * Reads a help page from disk, decodes it and shows it in a text browser whose own navigation is
 * switched off. Link clicks come back through Open, which remembers the current page so that
 * relative links resolve against its folder.
 */
#include "frame/gui/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "frame/gui/dialog_parts.h"
#include "platform/file_io.h"

namespace frame {

QString DecodeHelpPage(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // Decoding runs while this QString is built, so hasError has no answer before this line.
  QString text = utf8(QByteArray::fromStdString(bytes));
  if (!utf8.hasError()) return text;
  return platform::ToUnicode(bytes);
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(U("ヘルプ"));
  resize(640, 560);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Browser = new QTextBrowser(this);
  Browser->setOpenLinks(false);
  layout->addWidget(Browser);
  // Links between the pages open the other file; in-page anchors scroll.
  connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // A link such as "#top" has an empty path and would otherwise be looked up as a file.
    if (url.isRelative() && url.path().isEmpty()) {
      Browser->scrollToAnchor(url.fragment());
      return;
    }
    QString target = QFileInfo(QFileInfo(page_).dir(), url.path()).filePath();
    if (Open(target) && url.hasFragment()) Browser->scrollToAnchor(url.fragment());
  });
}

bool THelpWindow::Open(const QString& path) {
  std::optional<std::string> bytes = platform::ReadFileBytes(path.toStdString());
  if (!bytes) return false;
  // Set after the read succeeded, so a failed link keeps the old page as the base for later links.
  page_ = path;
  Browser->setHtml(DecodeHelpPage(*bytes));
  if (!Browser->documentTitle().isEmpty()) setWindowTitle(Browser->documentTitle());
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace frame
