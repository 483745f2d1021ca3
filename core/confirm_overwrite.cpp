#include "core/confirm_overwrite.h"

#include "platform/paths.h"
#include "platform/text_codec.h"

namespace core {

bool ConfirmOverwrite(platform::Host& host, const std::string& path) {
  // Outputs are written under exactly the name given: only that name can be replaced.
  if (!platform::FileExists(path)) return true;
  std::string text = platform::Utf8ToSjis(platform::FileNameOf(path) + "...同名ファイルがあります。上書きしますか？");
  return host.ShowBox(text, platform::Utf8ToSjis("確認"), {platform::Buttons::OkCancel, platform::Icon::Question}) ==
         platform::Answer::Ok;
}

}  // namespace core
