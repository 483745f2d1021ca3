#pragma once
// What the programs ask of the desktop: message boxes, the wait cursor and the self-closing
// notice. Commands call the Host, never a toolkit dialog directly, so a test can answer for
// the user. Every text is Shift-JIS.
#include <string>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Question, Stop };
enum class Answer { Ok, Cancel, Yes, No };

struct BoxStyle {
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
};

class Host {
 public:
  virtual ~Host() = default;
  // A modal message box owned by the main window; returns the button pressed.
  virtual Answer ShowBox(const std::string& text, const std::string& caption, BoxStyle style) = 0;
  // Shows or hides the wait cursor; calls nest.
  virtual void SetWaitCursor(bool on) = 0;
  // A small window with a title and one comment line that closes itself after a second.
  virtual void ShowNotice(const std::string& title, const std::string& comment) = 0;
  // A line in the main window's status line that goes away by itself (a copy made, a file
  // saved); nothing where there is no window.
  virtual void ShowStatus(const std::string& text) { (void)text; }
};

// Shows the wait cursor for the lifetime of the object.
class WaitCursor {
 public:
  explicit WaitCursor(Host& host) : host_(host) { host_.SetWaitCursor(true); }
  ~WaitCursor() { host_.SetWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Host& host_;
};

}  // namespace platform
