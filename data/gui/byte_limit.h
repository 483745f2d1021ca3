#pragma once
// Edit fields hold Shift-JIS byte limits (a value 10 bytes, a title 255): a Qt maximum length
// counts characters, so typing past the limit is cut back here instead.
class QLineEdit;

namespace data {

// Keeps the field's text within maxBytes of Shift-JIS, never splitting a character.
void LimitBytes(QLineEdit* field, int maxBytes);

}  // namespace data
