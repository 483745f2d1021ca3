#pragma once
// The legend of the circle graph, its top-left corner at the legend position: the reference
// circle with its value or, with NestedCircleLegend, three circles standing on one bottom
// point (the reference value and two rounded smaller values), each with a leader line to its
// value, and under them, when the map shows circles of the minus colour, a row saying that
// colour stands for values below the base value.
#include <array>
#include <cstdint>
#include <string>

#include "map/map_transform.h"
#include "map/render_pass.h"

namespace map {

struct CircleLegendInput {
  long double refValue = 0, refDiff = 0;
  double factor = 1.0;  // DrawScaleX * Scale
  const platform::BrushSpec* plus = nullptr;
  const platform::BrushSpec* minus = nullptr;
  bool minusShown = false;  // a circle of the minus colour was drawn
};

// The largest of 1, 2 and 5 times a power of ten that is not above x (x > 0).
long double RoundedDown(long double x);

// The differences from the base value of the nested legend's three circles, largest first:
// |refDiff|, then RoundedDown of a half and of an eighth of it.
std::array<long double, 3> NestedLegendSteps(long double refDiff);

// Draws the legend when the legend is shown (IndexMode); the device's pen is the thin pen.
void DrawCircleLegend(const RenderPass& pass, const MapTransform& transform, const CircleLegendInput& in);

}  // namespace map
