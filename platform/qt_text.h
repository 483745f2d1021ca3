#pragma once
// Shift-JIS bytes where they meet Qt.
#include <QString>
#include <string>

namespace platform {

QString ToUnicode(const std::string& sjis);
std::string ToSjis(const QString& text);

}  // namespace platform
