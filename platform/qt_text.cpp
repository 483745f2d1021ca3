/*
 * Converts between Shift-JIS bytes and QString, passing through UTF-8 in both directions.
 */
#include "platform/qt_text.h"

#include "platform/text_codec.h"

namespace platform {

QString ToUnicode(const std::string& sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }

std::string ToSjis(const QString& text) { return Utf8ToSjis(text.toStdString()); }

}  // namespace platform
