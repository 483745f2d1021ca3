#pragma once
// Hatches and pattern tiles for targets that store drawings instead of pixels (PDF, printers,
// recorded pictures). Such targets keep a texture brush as a compressed picture, which bleeds
// colours and is smoothed by viewers, so the set bits of the tile are drawn as lines instead:
// each row (or column) of the tile repeats every 8 cells and becomes one dashed line per
// repetition, in the brush colour, clipped to the shape. The cells land on the same device
// pixels as the texture brush on an image.
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cstdint>
#include <vector>

namespace platform {

// One line of the tile repeated across the plane: row `index` (or column, when vertical)
// from cell `start` on, with alternating on and off lengths in cells; no dashes: solid.
struct TileLine {
  bool vertical = false;
  int index = 0;
  int start = 0;
  QList<qreal> dashes;
};

// Lines that cover every set bit of the tile (row 0 on top, bit 7 the leftmost cell), few
// of them: full rows and columns first, then the rest in the direction that needs fewer.
std::vector<TileLine> TileLines(const std::array<std::uint8_t, 8>& rows);

// Draws the lines over the part of `shape` that the page can show, clipped to the shape. Tile
// cells are `cell` units wide, and a tile's top-left corner sits at the painter's brush
// origin. The painter's pen, brush and clip are left as they were.
void DrawTileLines(QPainter& painter, const QPainterPath& shape, const std::vector<TileLine>& lines, const QColor& colour,
                   double cell);

}  // namespace platform
