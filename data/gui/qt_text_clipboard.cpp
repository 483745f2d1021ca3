/*
 * Passes plain text between the desktop clipboard, which holds Unicode, and the data commands,
 * which work in Shift-JIS.
 */
#include "data/gui/qt_text_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt_text.h"

namespace data {

bool QtTextClipboard::HasText() const {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  // Qt may return no MIME data at all, so the pointer is tested first.
  return mime != nullptr && mime->hasText();
}

std::string QtTextClipboard::Text() const { return platform::ToSjis(QGuiApplication::clipboard()->text()); }

void QtTextClipboard::SetText(const std::string& sjisText) {
  QString text = platform::ToUnicode(sjisText);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QGuiApplication::clipboard()->setText(text);
}

}  // namespace data
