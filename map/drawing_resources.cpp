/*
 * Fills the brush, pen and font tables that drawing code picks from by index.
 * CreateDrawingResources fills all three with pens for scale 1, and CreatePens can be run again
 * alone for another scale, line style or text colour. Brushes come from constants, pens and fonts
 * from the workspace, and the tables do not follow later workspace changes by themselves. PassFont
 * takes the stored font at scale 1 but reads the workspace record at other scales, so a changed
 * record needs CreateMapFont before both agree.
 */
#include "map/drawing_resources.h"

#include <algorithm>
#include <cmath>

#include "map/map_transform.h"

namespace map {
namespace {

using platform::BrushKind;
using platform::BrushSpec;
using platform::HatchStyle;
using platform::PenSpec;
using platform::PenStyle;

struct TileRow {
  platform::Rgb set, clear;
  std::array<std::uint8_t, 8> rows;
};

constexpr platform::Rgb White = 0xFFFFFF;
constexpr std::array<std::uint8_t, 8> Checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// The position is the tile number: tile j is entry j - 1, so moving a row changes which pattern j
// draws.
const TileRow Tiles[20] = {
    {0x000080, White, {0x18, 0x30, 0x70, 0xD8, 0x8D, 0x07, 0x06, 0x0C}},
    {0x00BF00, White, {0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33}},
    {0xBFBF00, White, {0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99, 0x99}},
    {0xBF00BF, White, {0x00, 0x7F, 0x7F, 0x7F, 0x00, 0xF7, 0xF7, 0xF7}},
    {0xFF0000, White, Checker},
    {0xFF0000, White, {0x87, 0x78, 0x78, 0x78, 0x78, 0x87, 0x87, 0x87}},
    {0x0000FF, White, {0x08, 0x1C, 0x3E, 0x7F, 0xFE, 0x7C, 0x38, 0x10}},
    {0x808080, White, {0xCC, 0x66, 0x22, 0x22, 0x66, 0xCC, 0x88, 0x88}},
    {0x00BF00, White, {0x78, 0xCC, 0x87, 0x00, 0x78, 0xCC, 0x87, 0x00}},
    {0x00BFBF, White, {0xE0, 0xE0, 0xE0, 0x00, 0x0E, 0x0E, 0x0E, 0x00}},
    {0xFF0000, White, {0x30, 0x18, 0x0C, 0x06, 0x06, 0x0C, 0x18, 0x30}},
    {0x000000, White, {0xFF, 0x20, 0x20, 0x20, 0xFF, 0x02, 0x02, 0x02}},
    {0xBFBF00, White, {0x00, 0x00, 0x18, 0x3C, 0x66, 0xC3, 0x81, 0x00}},
    {0xBF00BF, White, {0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0x00, 0x00}},
    {0x00BFBF, White, {0xFC, 0x84, 0x84, 0x84, 0x84, 0xFC, 0x00, 0x00}},
    {0x00FF00, White, Checker},
    {0x00BF00, White, Checker},
    {0x00BF00, 0x00FF00, Checker},
    {0x00BF00, 0x00BF00, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {0x00BF00, 0x000000, Checker},
};

BrushSpec Hatch(HatchStyle style, platform::Rgb colour) {
  BrushSpec b;
  b.kind = BrushKind::Hatch;
  b.hatch = style;
  b.colour = colour;
  return b;
}

BrushSpec Solid(platform::Rgb colour) {
  BrushSpec b;
  b.kind = BrushKind::Solid;
  b.colour = colour;
  return b;
}

PenSpec Pen(PenStyle style, std::int32_t width, platform::Rgb colour) { return PenSpec{style, width, colour}; }

}  // namespace

// Numbers out of range are clamped, not rejected: 0 gives tile 1 and 25 gives tile 20.
BrushSpec PatternTile(int j) {
  const TileRow& t = Tiles[std::clamp(j, 1, 20) - 1];
  BrushSpec b;
  b.kind = BrushKind::Pattern;
  b.colour = t.set;
  b.clearColour = t.clear;
  b.rows = t.rows;
  return b;
}

// Assigns all 36 slots: hatches 0 to 5, solids 6 to 14, tiles 15 to 34 and the hollow brush 35.
void CreateBrushTable(DrawingResources& res) {
  auto& t = res.BrushTable;
  t[0] = Hatch(HatchStyle::Horizontal, 0xFF0000);
  t[1] = Hatch(HatchStyle::Vertical, 0x0000FF);
  t[2] = Hatch(HatchStyle::FDiagonal, 0x008000);
  t[3] = Hatch(HatchStyle::BDiagonal, 0x800080);
  t[4] = Hatch(HatchStyle::Cross, 0x808000);
  t[5] = Hatch(HatchStyle::DiagCross, 0x008080);
  const platform::Rgb solids[9] = {0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00, 0x808080,
                                   0xFF00FF, 0xFF0000, 0x0000FF, 0x000000};
  for (int c = 0; c < 9; ++c) t[FirstSolidBrush + c] = Solid(solids[c]);
  for (int j = 1; j <= 20; ++j) t[14 + j] = PatternTile(j);
  t[HollowBrush] = BrushSpec{};
}

void CreatePens(DrawingResources& res, const core::Workspace& ws, double scale) {
  platform::Rgb text = ws.WindowTextColour;
  // The black thick pens grow with the picture's scale; a negative width draws as its magnitude.
  long double wide = 2.0L * std::trunc(static_cast<long double>(scale));
  // Only the whole part of the scale counts: 2.7 gives width 4, and 0.5 gives 0, the width of the
  // thin pens. The clamp must come before the cast, because converting a floating value that does
  // not fit the integer type is undefined.
  std::int32_t monoThick = static_cast<std::int32_t>(std::clamp(wide, -32768.0L, 32767.0L));
  struct Line {
    PenStyle style;
    bool thick;
  };
  // first becomes pens 0 and 1, second becomes pens 6 and 7. A LineStyle not listed below leaves
  // both solid and thin, and no style makes one line both dotted and thick.
  Line first{PenStyle::Solid, false}, second{PenStyle::Solid, false};
  switch (ws.LineStyle) {
    case 1: second.thick = true; break;
    case 2: first.thick = second.thick = true; break;
    case 3: first.style = PenStyle::Dot; break;
    case 4: first.style = PenStyle::Dot; second.thick = true; break;
    default: break;
  }
  auto& p = res.PenSet;
  // Thick pens in the text colour stay 2 wide at every scale; only their black twins take
  // monoThick.
  p[0] = Pen(first.style, first.thick ? 2 : 0, text);
  p[1] = Pen(first.style, first.thick ? monoThick : 0, 0x000000);
  p[2] = Pen(PenStyle::Solid, 0, text);
  p[3] = Pen(PenStyle::Solid, 0, 0x000000);
  p[4] = Pen(PenStyle::Dot, 0, text);
  p[5] = Pen(PenStyle::Dot, 0, 0x000000);
  p[6] = Pen(second.style, second.thick ? 2 : 0, text);
  p[7] = Pen(second.style, second.thick ? monoThick : 0, 0x000000);
}

// The slots remain but hold null pens, so CreatePens has to run before lines are drawn from this
// set again.
void DeletePens(DrawingResources& res) { res.PenSet.fill(PenSpec{PenStyle::Null, 0, 0}); }

const core::FontRecord& FontRecordOf(const core::Workspace& ws, int i) {
  switch (i) {
    case FontTitle: return ws.TitleFont;
    case FontLegend: return ws.IndexFont;
    case FontDecoration: return ws.FancyFont;
    // Any index other than the three above ends here, so there is a record to refer to for every
    // i. The reference points into ws and must not outlive it.
    default: return ws.AreaFont;
  }
}

platform::FontSpec FontFromRecord(const core::FontRecord& record) {
  platform::FontSpec f;
  f.face = record.FaceName;
  f.height = record.Height;
  f.weight = record.Weight;
  f.italic = record.Italic != 0;
  f.underline = record.Underline != 0;
  f.strikeOut = record.StrikeOut != 0;
  f.pitchAndFamily = record.PitchAndFamily;
  return f;
}

// The range check protects FontSet, which has four slots; FontRecordOf alone would accept any
// index.
void CreateMapFont(DrawingResources& res, const core::Workspace& ws, int i) {
  if (i < 0 || i > 3) return;
  res.FontSet[i] = FontFromRecord(FontRecordOf(ws, i));
}

void CreateDrawingResources(DrawingResources& res, const core::Workspace& ws) {
  CreateBrushTable(res);
  CreatePens(res, ws, 1.0);
  for (int i = 0; i < 4; ++i) CreateMapFont(res, ws, i);
}

platform::FontSpec PassFont(const DrawingResources& res, const core::Workspace& ws, int i, double scale) {
  if (scale == 1.0) return res.FontSet[i];
  // The font is rebuilt from the record and FontSet stays as it is: a height of 12 at scale 1.5
  // becomes 18 in the returned copy only.
  platform::FontSpec f = FontFromRecord(FontRecordOf(ws, i));
  f.height = RoundHalfEven(f.height * scale);
  return f;
}

}  // namespace map
