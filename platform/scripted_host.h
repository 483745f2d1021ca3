#pragma once
// A Host that answers from a script and records what it was asked: for tests and for the
// headless command lines (which answer every question with the default button).
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

class ScriptedHost : public Host {
 public:
  struct Box {
    std::string text;     // Shift-JIS, as shown
    std::string caption;  // Shift-JIS
    BoxStyle style;
  };

  // Answers given in order; when they run out, the first button of the box is pressed.
  std::deque<Answer> answers;
  std::vector<Box> boxes;
  std::vector<std::string> notices;  // "title|comment"
  std::vector<std::string> statuses;
  int waitDepth = 0;
  int waitCalls = 0;

  Answer ShowBox(const std::string& text, const std::string& caption, BoxStyle style) override;
  void SetWaitCursor(bool on) override;
  void ShowNotice(const std::string& title, const std::string& comment) override;
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
};

}  // namespace platform
