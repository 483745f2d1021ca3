/*
 * Builds the range texts of the choropleth legend and draws them beside the class boxes.
 * DrawLegend takes the texts from LegendTexts with the top row first, so it must pick its brushes
 * in the same order. Positions come from the pass's transform and sizes from the legend font's
 * height times the scale.
 */
#include "map/legend.h"

#include <cmath>
#include <cstdlib>

#include "core/number_text.h"
#include "core/text_utils.h"
#include "map/class_fill.h"
#include "map/map_transform.h"
#include "platform/real48.h"

namespace map {

using platform::DevicePoint;
using platform::TextSize;

std::string TildeText(const std::string& sjisFaceName) {
  // The bytes are read as unsigned, since a signed char would never exceed 0x80.
  for (unsigned char c : sjisFaceName)
    if (c > 0x80) return " \x81\x60";  // blank and "～"
  return " ~";
}

std::string StepBoundaryText(const std::string& t, int direction, int numberWidth, int fracDigits) {
  long double unit = 1.0L;
  for (int i = 0; i < fracDigits; ++i) unit *= 0.1L;
  const platform::Real48 v = core::ReadReal(t) + (direction < 0 ? -unit : unit);
  std::string text = core::FixedText(v, numberWidth, fracDigits);
  // Keeps the length when a digit is lost: "10.0" stepped down with one decimal is 9.9, and a
  // three-character result gets one blank in front. A longer result is not cut.
  if (text.size() < t.size()) text.insert(0, t.size() - text.size(), ' ');
  return text;
}

LegendRows LegendTexts(const core::Workspace& ws, int n) {
  LegendRows rows;
  rows.lower.assign(n, " ");
  rows.upper.assign(n, " ");
  const bool descending = LegendOrderOf(ws.IndexMode) == LegendOrder::Descending;
  const bool inside = InsideNotation(ws.IndexMode);
  // Limit k is the upper end of class k and the lower end of class k + 1, which sits in row i + s.
  // Limits 1.0 and 2.0, ascending, inside notation, ClassMethod 1 and one decimal give up to 0.9,
  // 1.0 to 1.9, and from 2.0. The two open ends keep their blank, as does a single class.
  for (int k = 0; k <= n - 2; ++k) {
    const std::string& t = ws.ClassLimits[k];
    const int i = descending ? n - 1 - k : k;
    const int s = descending ? -1 : 1;
    rows.upper[i] = inside && ws.ClassMethod == 1 ? StepBoundaryText(t, -1, ws.NumberWidth, ws.FracDigits) : t;
    rows.lower[i + s] = inside && ws.ClassMethod == 2 ? StepBoundaryText(t, +1, ws.NumberWidth, ws.FracDigits) : t;
  }
  return rows;
}

int ClassPattern(const core::Workspace& ws, int n, int k) {
  const int row = n < 2 ? 2 : (n > 8 ? 8 : n);
  int pattern = ws.PatternOrder[row][k < 0 || k > 7 ? 0 : k];
  // A hand-edited settings file may name a pattern beyond the table.
  return pattern < BrushCount ? pattern : 0;
}

void DrawLegend(const RenderPass& pass, int n, const std::string& sample) {
  const core::Workspace& ws = pass.ws;
  const LegendOrder order = LegendOrderOf(ws.IndexMode);
  if (order == LegendOrder::Hidden) return;
  platform::Device& dev = pass.dev;

  const std::string tilde = TildeText(ws.IndexFont.FaceName);
  const LegendRows rows = LegendTexts(ws, n);

  dev.SelectPen(pass.Pen(PenThin));
  const MapTransform transform = TransformFor(ws, pass.scale, pass.orgX, pass.orgY);
  const std::int32_t x0 = transform.X(ws.IndexPosition.x + ws.IndexOffsetX);
  std::int32_t y = transform.Y(ws.IndexPosition.y + ws.IndexOffsetY);

  const double h = ws.IndexFont.Height * pass.scale;
  const std::int32_t hr = RoundHalfEven(h);
  const std::int32_t boxWidth = std::abs(2 * hr);
  const std::int32_t boxHeight = std::abs(hr);
  // The height may be negative, hence abs: -16 at scale 1 gives boxes 32 by 16 and a row step of
  // 19.
  const std::int32_t rowStep = std::abs(RoundHalfEven(h * 1.2));
  const platform::FontSpec font = PassFont(pass.res, ws, FontLegend, pass.scale);

  const std::array<platform::BrushSpec, 8> brushes = ClassBrushes(ws, pass.res, n);
  for (int k = 0; k < n; ++k) {
    // Descending order puts the highest class on top, as LegendTexts does. There are 8 brushes, so
    // n must not exceed 8.
    const int cls = order == LegendOrder::Ascending ? k : n - 1 - k;
    dev.SelectBrush(brushes[cls]);
    const DevicePoint box[5] = {{x0, y}, {x0 + boxWidth, y}, {x0 + boxWidth, y + boxHeight - 1},
                                {x0, y + boxHeight - 1}, {x0, y}};
    dev.Polygon(box, 5);

    if (!pass.Has(NoText)) {
      dev.SelectFont(font);
      std::int32_t wS = dev.GetTextExtent(sample).width;
      std::int32_t wT = dev.GetTextExtent(tilde).width;
      std::int32_t wL = dev.GetTextExtent(rows.lower[k]).width;
      std::int32_t wU = dev.GetTextExtent(rows.upper[k]).width;
      if (wS == 0 && pass.res.ScreenDevice) {
        // A metafile measures nothing: the columns are lined up with the screen's widths.
        platform::Device& screen = *pass.res.ScreenDevice;
        screen.SelectFont(pass.res.FontSet[FontLegend]);
        wS = screen.GetTextExtent(sample).width;
        wT = screen.GetTextExtent(tilde).width;
        wL = screen.GetTextExtent(rows.lower[k]).width;
        wU = screen.GetTextExtent(rows.upper[k]).width;
      }
      const std::int32_t tx = x0 + boxWidth + 3;
      dev.SetTextAlign(platform::TextAlign::LeftTop);
      // Both number columns are wS wide and right-aligned around the tilde. With wS 30, wT 12 and
      // wL and wU 24, the texts start at tx + 6, tx + 30 and tx + 48.
      dev.TextOut(tx + wS - wL, y, rows.lower[k]);
      dev.TextOut(tx + wS, y, tilde);
      dev.TextOut(tx + wS + wT + wS - wU, y, rows.upper[k]);
    }
    y += rowStep;
  }
}

}  // namespace map
