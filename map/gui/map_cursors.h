#pragma once
// The four cursors of the map window, drawn for this program (resources/cursors/).
#include <QCursor>

#include "map/map_state.h"

namespace map {

// The cursor a decoration input mode shows; MapCursor::Arrow is the standard arrow.
QCursor CursorOf(MapCursor cursor);

}  // namespace map
