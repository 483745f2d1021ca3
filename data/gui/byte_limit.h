#pragma once
// Edit fields hold Shift-JIS byte limits (a value 10 bytes, a title 255): a Qt maximum length
// counts characters, so typing past the limit is cut back here instead.
class QLineEdit;

namespace data {

// Keeps what the user types into the field within maxBytes of Shift-JIS, never splitting a
// character; texts set by the program are left whole.
void LimitBytes(QLineEdit* field, int maxBytes);

}  // namespace data
