#pragma once
// The map window's stand-in when the map commands run without a window: there is nothing to
// forget or to repaint; the drawing is done afterwards from the workspace.
#include "map/map_view.h"

namespace map {

class HeadlessView : public MapView {
 public:
  void ResetForNewMap() override {}
  void InvalidateMap() override {}
};

}  // namespace map
