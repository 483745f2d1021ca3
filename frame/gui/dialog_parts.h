#pragma once
// Small pieces every settings dialog of the frame is built from.
#include <QDialog>
#include <QDialogButtonBox>
#include <QString>
#include <string>

#include "platform/qt_text.h"

class QBoxLayout;

namespace frame {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }
inline std::string Sjis(const QString& text) { return platform::ToSjis(text); }
inline QString Text(const std::string& sjis) { return platform::ToUnicode(sjis); }

// OK (and Cancel) buttons named OKBtn and CancelBtn at the bottom of layout.
QDialogButtonBox* AddDialogButtons(QDialog* dialog, QBoxLayout* layout, bool withCancel = true);

}  // namespace frame
