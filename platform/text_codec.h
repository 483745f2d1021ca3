#pragma once
// The one place where Shift-JIS (code page 932) meets Unicode. The texts of the programs stay
// in Shift-JIS bytes and are converted only where they meet the toolkit; file-system paths are
// UTF-8 and are converted only where a name is read from or written into a file.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Shift-JIS bytes to UTF-8. A byte sequence that CP932 cannot decode becomes "?".
std::string SjisToUtf8(const std::string& sjis);

// UTF-8 to Shift-JIS bytes. A character that CP932 cannot hold becomes "?".
std::string Utf8ToSjis(const std::string& utf8);

// The same for a text that must be stored as it is: nullopt when a character has no CP932 form.
std::optional<std::string> Utf8ToSjisExactly(const std::string& utf8);

// Appends the UTF-8 bytes of one code point (at most U+10FFFF).
void AppendUtf8(char32_t cp, std::string* out);

// Strictly valid UTF-8 (no overlong forms, no surrogates) with at least one byte above 7Fh:
// a text written in UTF-8, which Shift-JIS text with any double-byte character never is.
bool IsUtf8Text(std::string_view bytes);

}  // namespace platform
