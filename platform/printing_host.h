#pragma once
// The Host of the headless command lines: every message box is written as a line of UTF-8
// text and answered with its default button, as the scripted host answers.
#include <ostream>

#include "platform/scripted_host.h"

namespace platform {

class PrintingHost : public ScriptedHost {
 public:
  explicit PrintingHost(std::ostream& out) : out_(out) {}
  Answer ShowBox(const std::string& text, const std::string& caption, BoxStyle style) override;

 private:
  std::ostream& out_;
};

}  // namespace platform
