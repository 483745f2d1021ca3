/*
 * Logs each box and notice in public containers and takes its replies from a queue the caller
 * fills.
 */
#include "platform/scripted_host.h"

namespace platform {

Answer ScriptedHost::ShowBox(const std::string& text, const std::string& caption, BoxStyle style) {
  boxes.push_back({text, caption, style});
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  // Reached only with the script used up: YesNoCancel gives Yes, OkCancel gives Ok.
  switch (style.buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
      return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
      return Answer::Yes;
  }
  return Answer::Ok;
}

void ScriptedHost::SetWaitCursor(bool on) {
  // Balanced on/off pairs, nested or not, bring this back to 0.
  waitDepth += on ? 1 : -1;
  if (on) ++waitCalls;
}

void ScriptedHost::ShowNotice(const std::string& title, const std::string& comment) {
  notices.push_back(title + "|" + comment);
}

}  // namespace platform
