#include "map/circle_legend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/index_mode.h"
#include "core/text_utils.h"
#include "map/circle_map.h"
#include "platform/text_codec.h"

namespace map {
namespace {

// Digits after the point of the reference value as typed: the legend's other values take as many.
int Decimals(const std::string& refText) {
  const std::string t = core::TrimmedField(refText);
  const std::size_t dot = t.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(std::min<std::size_t>(t.size() - dot - 1, 6));
}

std::string NumberText(long double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, v);
  return text;
}

}  // namespace

long double RoundedDown(long double x) {
  const long double power = std::pow(10.0L, std::floor(std::log10(x)));
  for (long double m : {5.0L, 2.0L, 1.0L})
    if (m * power <= x * (1 + 1e-12L)) return m * power;
  return power;
}

std::array<long double, 3> NestedLegendSteps(long double refDiff) {
  const long double d = std::fabs(refDiff);
  return {d, RoundedDown(d / 2), RoundedDown(d / 8)};
}

void DrawCircleLegend(const RenderPass& pass, const MapTransform& transform, const CircleLegendInput& in) {
  const core::Workspace& ws = pass.ws;
  if (core::LegendOrderOf(ws.IndexMode) == core::LegendOrder::Hidden) return;
  platform::Device& dev = pass.dev;
  const std::int32_t x0 = transform.X(ws.IndexPosition.x + ws.IndexOffsetX);
  const std::int32_t y0 = transform.Y(ws.IndexPosition.y + ws.IndexOffsetY);
  const std::int32_t r = std::abs(RoundHalfEven(ws.CircleRadius * in.factor));
  const auto brushFor = [&](long double v) {
    if (v > 0) dev.SelectBrush(*in.plus);
    if (v < 0) dev.SelectBrush(*in.minus);
  };
  const platform::FontSpec font = PassFont(pass.res, ws, FontLegend, pass.scale);
  const bool text = !pass.Has(NoText);
  if (text) {
    dev.SelectFont(font);
    dev.SetTextAlign(platform::TextAlign::LeftTop);
  }
  // Half a font height; negative with the usual negative heights.
  const std::int32_t m = font.height / 2;
  const std::int32_t half = std::abs(m), line = 2 * half;
  std::int32_t bottom = y0 + 2 * r;  // of what the legend has drawn so far

  if (!ws.NestedCircleLegend) {
    brushFor(in.refValue);
    dev.Ellipse(x0, y0, x0 + 2 * r, y0 + 2 * r);
    // Right of the circle by half a font height, centred on it.
    if (text) dev.TextOut(x0 + 2 * r - m, y0 + r + m, ReferenceCircleText(ws.CircleRefText));
  } else {
    const std::array<long double, 3> steps = NestedLegendSteps(in.refDiff);
    const long double sign = in.refDiff < 0 ? -1 : 1;
    const int decimals = Decimals(ws.CircleRefText);
    std::int32_t textTop = y0 - half - line;
    for (int k = 0; k < 3; ++k) {
      const std::int32_t rk = k == 0 ? r : CircleRadiusOf(steps[k], in.refDiff, ws.CircleRadius, in.factor).value_or(0);
      if (rk < 1) continue;
      const long double value = k == 0 ? in.refValue : static_cast<long double>(ws.CircleBase) + sign * steps[k];
      const std::int32_t top = y0 + 2 * r - 2 * rk;
      brushFor(value);
      dev.Ellipse(x0 + r - rk, top, x0 + r + rk, y0 + 2 * r);
      if (!text) continue;
      // Each value at the height of its circle's top, or just below the value above it.
      textTop = std::max(top - half, textTop + line);
      const std::int32_t textX = x0 + 2 * r + line;
      dev.MoveTo(x0 + r, top);
      dev.LineTo(x0 + 2 * r + half, top);
      dev.LineTo(textX - 1, textTop + half);
      const std::string shown = k == 0 ? core::TrimmedField(ws.CircleRefText) : NumberText(value, decimals);
      dev.TextOut(textX, textTop, shown);
      bottom = std::max(bottom, textTop + line);
    }
  }

  // With the choice off the legend stays the one circle the map always had.
  if (!in.minusShown || !ws.NestedCircleLegend) return;
  // What the minus colour stands for: a small circle of it and its meaning beside it.
  const std::int32_t rm = std::clamp<std::int32_t>(half, 2, std::max<std::int32_t>(r, 2));
  const std::int32_t top = bottom + std::max<std::int32_t>(half, 3);
  dev.SelectBrush(*in.minus);
  dev.Ellipse(x0 + r - rm, top, x0 + r + rm, top + 2 * rm);
  if (text) {
    const std::string meaning = "基底値 " + NumberText(ws.CircleBase, Decimals(ws.CircleRefText)) + " 未満";
    dev.TextOut(x0 + 2 * r + line, top + rm - half, platform::Utf8ToSjis(meaning));
  }
}

}  // namespace map
