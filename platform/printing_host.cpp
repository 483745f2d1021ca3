/*
 * Prints the message text as UTF-8, then leaves the answer to ScriptedHost; the caption is not
 * printed here.
 */
#include "platform/printing_host.h"

#include "platform/text_codec.h"

namespace platform {

Answer PrintingHost::ShowBox(const std::string& text, const std::string& caption, BoxStyle style) {
  out_ << SjisToUtf8(text) << '\n';
  return ScriptedHost::ShowBox(text, caption, style);
}

}  // namespace platform
