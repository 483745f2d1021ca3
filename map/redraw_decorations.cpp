/*
 * The question is put once, at construction, and its answer decides whether showing the map
 * empties the lists and whether destruction writes the copies back.
 */
#include "map/redraw_decorations.h"

#include "core/messages.h"
#include "platform/text_codec.h"

namespace map {

RedrawDecorations::RedrawDecorations(core::Workspace& ws, platform::Host& host) : ws_(ws) {
  if (ws.Figures.Count <= 0 && ws.Texts.Count <= 0) return;
  const platform::Answer answer = core::ShowBox(
      host, platform::Utf8ToSjis("修飾を消して描き直しますか？\n「いいえ」では修飾を残して描き直します。"),
      platform::Utf8ToSjis("確認"), {platform::Buttons::YesNoCancel, platform::Icon::Question});
  if (answer == platform::Answer::Cancel) {
    cancelled_ = true;
  } else if (answer == platform::Answer::No) {
    keep_ = true;
    figures_ = ws.Figures;
    texts_ = ws.Texts;
  }
}

RedrawDecorations::~RedrawDecorations() {
  if (!keep_) return;
  ws_.Figures = figures_;
  ws_.Texts = texts_;
}

// Cancel leaves keep_ false too, so a call after it would empty the lists.
void RedrawDecorations::MapShown() {
  if (keep_) return;
  ws_.Figures.Count = 0;
  ws_.Texts.Count = 0;
}

}  // namespace map
