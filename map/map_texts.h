#pragma once
// The texts written on a map: the title, the area names and the user's text decorations.
// Each routine leaves the text alignment at left/top.
#include <string>

#include "map/render_pass.h"

namespace map {

// Bits of AreaNameFlags.
enum AreaNameFlag : std::int16_t {
  NamesShown = 1,
  NamesAtEveryPosition = 2,  // also at the enclaves
  NamesTransparent = 4,
  NamesShortened = 8,
  NamesFromLast = 16,
  NamesOnlyWithData = 32,  // only while the data and the map are of the same file
};

// The data title centred at (MapResolution.X div 2 + TitleX, TitleY); the caller sets the
// text colours and background mode. Offsets do not move it.
void DrawTitle(const RenderPass& pass);

void DrawAreaNames(const RenderPass& pass);

// Cut at the first "(" and then at the first "（", then one of the suffixes 都府県市町村
// removed from the end (東京都 -> 東京, 府中市(東京) -> 府中). Shift-JIS.
std::string ShortenAreaName(const std::string& name);

// The last layer of a pass.
void DrawTextDecorations(const RenderPass& pass);

}  // namespace map
