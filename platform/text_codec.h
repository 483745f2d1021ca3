#pragma once
// The one place where Shift-JIS (code page 932) meets Unicode. Everything inside the programs
// stays in Shift-JIS bytes; text is converted only where it meets the toolkit or the file system.
#include <string>

namespace platform {

// Shift-JIS bytes to UTF-8. A byte sequence that CP932 cannot decode becomes "?".
std::string SjisToUtf8(const std::string& sjis);

// UTF-8 to Shift-JIS bytes. A character that CP932 cannot hold becomes "?".
std::string Utf8ToSjis(const std::string& utf8);

}  // namespace platform
