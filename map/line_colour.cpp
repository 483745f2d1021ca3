/*
 * Decides by the rule first and opens the question box only if the colour calls for it; rule 4
 * answers 1 and an unknown rule 0 without asking.
 */
#include "map/line_colour.h"

#include "core/messages.h"
#include "platform/text_codec.h"

namespace map {

int AskLineColour(const core::Workspace& ws, platform::Host& host) {
  const std::uint32_t colour = ws.WindowTextColour;
  bool ask = false;
  switch (ws.ColourChange) {
    case 1:
      // The mask drops the top byte, so 0x02000000 also counts as black and needs no question.
      ask = (colour & 0xFFFFFF) != 0;
      break;
    case 2:
      // White, also as the palette-relative form of white.
      ask = colour == 0xFFFFFF || colour == 0x02FFFFFF;
      break;
    case 4:
      return 1;
    default:
      return 0;
  }
  if (!ask) return 0;
  const platform::Answer a =
      core::ShowBox(host, platform::Utf8ToSjis("境界線の色を黒に変えて保存(複写)しますか？"),
                    platform::Utf8ToSjis("確認"), {platform::Buttons::YesNoCancel, platform::Icon::Question});
  // An answer other than Yes or No cancels.
  return a == platform::Answer::Yes ? 1 : a == platform::Answer::No ? 0 : -1;
}

}  // namespace map
