#include "data/gui/byte_limit.h"

#include <QLineEdit>

#include "core/text_utils.h"
#include "platform/qt_text.h"

namespace data {

void LimitBytes(QLineEdit* field, int maxBytes) {
  // Only what the user types or pastes is cut: a stored text set into the field (a value of
  // 11 bytes read from a file) must come back unchanged when the field is stored.
  QObject::connect(field, &QLineEdit::textEdited, field, [field, maxBytes](const QString& text) {
    std::string sjis = platform::ToSjis(text);
    if (static_cast<int>(sjis.size()) <= maxBytes) return;
    int cursor = field->cursorPosition();
    field->setText(platform::ToUnicode(core::CutBytes(sjis, static_cast<std::size_t>(maxBytes))));
    field->setCursorPosition(std::min(cursor, static_cast<int>(field->text().size())));
  });
}

}  // namespace data
