#pragma once
// Small pieces every settings dialog of the frame is built from.
#include <QDialog>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <string>

#include "platform/qt_text.h"

namespace frame {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }
inline std::string Sjis(const QString& text) { return platform::ToSjis(text); }
inline QString Text(const std::string& sjis) { return platform::ToUnicode(sjis); }

// The form's OKBtn and CancelBtn close the dialog with OK and Cancel.
void ConnectButtons(QDialog* dialog);

// Checks `chosen` and clears the other buttons of its row; nullptr leaves none checked.
void SelectOnly(const QList<QRadioButton*>& buttons, QRadioButton* chosen);

}  // namespace frame
