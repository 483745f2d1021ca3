#include "data/gui/byte_limit.h"

#include <QLineEdit>

#include "core/text_utils.h"
#include "platform/qt_text.h"

namespace data {

void LimitBytes(QLineEdit* field, int maxBytes) {
  QObject::connect(field, &QLineEdit::textChanged, field, [field, maxBytes](const QString& text) {
    std::string sjis = platform::ToSjis(text);
    if (static_cast<int>(sjis.size()) <= maxBytes) return;
    int cursor = field->cursorPosition();
    field->setText(platform::ToUnicode(core::CutBytes(sjis, static_cast<std::size_t>(maxBytes))));
    field->setCursorPosition(std::min(cursor, static_cast<int>(field->text().size())));
  });
}

}  // namespace data
