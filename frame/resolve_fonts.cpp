/*
 * Fills the grid and map font records, then overrides the grid font's height and width.
 */
#include "frame/resolve_fonts.h"

namespace frame {

// 14 gives -14, but 15 gives -12 (150 / 12, truncated).
int GridFontHeight(int h) { return -(h <= 14 ? h : h * 10 / 12); }

void ResolveFonts(core::Workspace& ws, int characterHeight) {
  FillFromInstalled(ws.GridFont);
  map::FillMapFonts(ws);
  ws.GridFont.Height = GridFontHeight(characterHeight);
  ws.GridFont.Width = 0;
}

}  // namespace frame
