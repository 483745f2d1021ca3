/*
 * Draws a circle for each data row that qualifies, sized by the distance of its value from the
 * base value, over the outlines of the map. The command carries the statistics into the dialog,
 * applies the answer to the workspace, loads the data's map and sets the map kind; the drawing
 * later takes its settings from that workspace. CircleOfRow decides whether a row gets a circle,
 * and CircleRadiusOf sizes it and the smaller circles of the nested legend, so map and legend
 * share one scale.
 */
#include "map/circle_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/messages.h"
#include "core/statistics.h"
#include "core/text_utils.h"
#include "map/base_map.h"
#include "map/choropleth.h"
#include "map/circle_legend.h"
#include "map/legend.h"
#include "map/map_state.h"
#include "map/map_texts.h"
#include "map/map_transform.h"
#include "map/redraw_decorations.h"
#include "platform/real48.h"

namespace map {

bool ShowCircleMap(core::Workspace& ws, platform::Host& host, MapView& view,
                   const std::function<void()>& storeEditFields, const CircleDialogRunner& runDialog) {
  core::CircleStatistics stats;
  {
    platform::WaitCursor wait(host);
    if (storeEditFields) storeEditFields();
    stats = core::ComputeCircleStatistics(ws);
  }
  core::CircleDialogTexts texts;
  if (!core::PrepareCircleDialog(ws, stats, &texts)) {
    core::ShowMessage(host, core::MsgNoData);
    return false;
  }
  core::CircleDialogResult result;
  if (!runDialog || !runDialog(texts, ws.PlusColour, ws.MinusColour, &result)) return false;
  RedrawDecorations decorations(ws, host);
  if (decorations.Cancelled()) return false;
  int message = core::ApplyCircleDialog(ws, result);
  if (message != 0) {
    core::ShowMessage(host, message);
    return false;
  }
  if (!LoadDataMapForDrawing(ws, host, view)) return false;
  ShowMapKind(ws, view, decorations, core::MapCircle);
  return true;
}

std::optional<std::int32_t> CircleRadiusOf(long double d, long double refDiff, int radius, double factor) {
  if (refDiff == 0.0L) return std::nullopt;
  // The root makes the area, not the radius, follow the difference: with refDiff 100, radius 20
  // and factor 1, a d of 25 gives the ratio 0.5 and a radius of 10, and a d of -25 gives the same.
  const long double ratio = std::sqrt(std::fabs(d / refDiff));
  // A negative radius typed into the dialog draws the circle of that size.
  return std::abs(RoundHalfEven(static_cast<double>(ratio * radius * factor)));
}

std::optional<RowCircle> CircleOfRow(const core::Workspace& ws, int t, const MapTransform& transform,
                                     long double refDiff, double factor) {
  const long double v = ws.Value[t];
  // The test is on the value itself, before the base is taken off: a stored 0 gets no circle
  // whatever the base is, while any other value equal to the base passes and comes out with radius
  // 0.
  if (v == 0.0L || core::IsInvalidValue(v)) return std::nullopt;
  // Only areas of the loaded map have a label position to centre on.
  if (t > ws.MapAreaCount) return std::nullopt;
  const std::optional<std::int32_t> r = CircleRadiusOf(v - ws.CircleBase, refDiff, ws.CircleRadius, factor);
  if (!r) return std::nullopt;
  const core::LabelPoint& at = ws.MapArea[t].LabelPositions[0];
  if (at.x <= 0) return std::nullopt;
  return RowCircle{transform(at.x, at.y), *r};
}

std::string ReferenceCircleText(const std::string& refText) {
  return (!refText.empty() && refText[0] == ' ' ? "=" : "= ") + refText;
}

void DrawCircleMap(const RenderPass& pass) {
  const core::Workspace& ws = pass.ws;
  platform::Device& dev = pass.dev;
  RenderPass base = pass;
  // The names are held back in a copy of the pass, since DrawBaseMap would write them before the
  // circles, which would then cover them; they are drawn at the very end instead.
  base.flags = static_cast<std::uint8_t>(pass.flags | NoAreaNames);
  DrawBaseMap(base);

  // The legend selects no pen of its own and relies on this one.
  dev.SelectPen(pass.Pen(PenThin));
  dev.SetBackColour(pass.BackColour());
  dev.SetTextColour(pass.TextColour());

  const platform::Real48 refValue = core::ReadReal(ws.CircleRefText);
  // When the reference value equals the base this is 0, and no row gets a circle.
  const platform::Real48 refDiff = refValue - ws.CircleBase;
  const double factor = static_cast<long double>(ws.DrawScaleX) * pass.scale;
  const MapTransform transform = TransformFor(ws, pass.scale, pass.orgX, pass.orgY);
  // Colours come from the dialog (0..8) or from a map image file, which is not checked again.
  const auto& plus = pass.Brush(FirstSolidBrush + std::clamp<int>(ws.PlusColour, 0, 8));
  const auto& minus = pass.Brush(FirstSolidBrush + std::clamp<int>(ws.MinusColour, 0, 8));

  const int rows = core::TableRows(ws);
  bool minusShown = false;
  for (int t = 1; t <= rows; ++t) {
    const long double v = ws.Value[t];
    const long double d = v - ws.CircleBase;
    if (d > 0) dev.SelectBrush(plus);
    if (d < 0) dev.SelectBrush(minus);
    const std::optional<RowCircle> circle = CircleOfRow(ws, t, transform, refDiff, factor);
    if (!circle) continue;
    const platform::DevicePoint c = circle->centre;
    const std::int32_t r = circle->radius;
    dev.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
    // Set only once a circle has been drawn, so a row below the base that was passed over above
    // does not bring the minus colour's row into the legend.
    minusShown = minusShown || d < 0;
  }

  if (!pass.Has(NoText)) DrawTitle(pass);

  DrawCircleLegend(pass, transform, {refValue, refDiff, factor, &plus, &minus, minusShown});
  DrawAreaNames(pass);
}

}  // namespace map
