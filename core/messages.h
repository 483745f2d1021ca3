#pragma once
// The numbered message table through which commands report their common failures, the
// overwrite question, and the self-closing notice. Texts are Shift-JIS.
#include <ostream>
#include <string>

#include "core/confirm_overwrite.h"
#include "platform/host.h"

namespace core {

struct Message {
  std::string text;     // Shift-JIS, with the argument joined in
  std::string caption;  // Shift-JIS
  platform::Icon icon = platform::Icon::None;
};

// Entry id (1..18) with arg joined in; false for any other id.
bool MessageFor(int id, const std::string& arg, Message* out);

// Shows entry id in a message box with an OK button; ids outside 1..18 show nothing.
void ShowMessage(platform::Host& host, int id, const std::string& arg = std::string());

// The headless command lines' form of ShowMessage: the text in UTF-8 on a line of its own.
void PrintMessage(std::ostream& out, int id, const std::string& arg = std::string());

platform::Answer ShowBox(platform::Host& host, const std::string& text, const std::string& caption,
                         platform::BoxStyle style);

// A path or file name that would have to be stored in a file has a character that Shift-JIS
// cannot hold; the box shows "?" where it stands.
void ShowUnstorableName(platform::Host& host, const std::string& path);

// A file named by the user does not exist (missing) or cannot be opened: the box names it.
void ShowFileNotFound(platform::Host& host, const std::string& path, bool missing = true);

// The "保存しました。" notice that closes itself after a second.
void ShowSavedNotice(platform::Host& host);

// The status line's "クリップボードにコピーしました".
void ShowCopiedStatus(platform::Host& host);

// The status line's "保存しました：" with the file's name (a path, UTF-8).
void ShowSavedStatus(platform::Host& host, const std::string& path);

}  // namespace core
