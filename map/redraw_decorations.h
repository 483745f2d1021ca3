#pragma once
// What a map command does with the decorations when it draws its map again. With decorations
// on the map the user is asked first: erase them, keep them (the same map drawn with other
// settings keeps its texts and figures), or draw nothing.
#include "core/decorations.h"
#include "core/workspace.h"
#include "platform/host.h"

namespace map {

class RedrawDecorations {
 public:
  // Asks "修飾を消して描き直しますか？" when a decoration exists; no question otherwise.
  RedrawDecorations(core::Workspace& ws, platform::Host& host);
  // Kept decorations are back in the lists however the command ended: reading another map
  // file on the way empties them.
  ~RedrawDecorations();
  RedrawDecorations(const RedrawDecorations&) = delete;
  RedrawDecorations& operator=(const RedrawDecorations&) = delete;

  // The user chose to draw nothing.
  bool Cancelled() const { return cancelled_; }
  // The new map is shown: the lists are emptied unless the user keeps them.
  void MapShown();

 private:
  core::Workspace& ws_;
  bool cancelled_ = false;
  bool keep_ = false;
  core::FigureList figures_;
  core::TextList texts_;
};

}  // namespace map
