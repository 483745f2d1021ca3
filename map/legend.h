#pragma once
// The choropleth's legend (the "index"): one box per class with the class's range beside it,
// in ascending or descending order, in the "1.0～2.0" or the "1.0～1.9" notation.
#include <string>
#include <vector>

#include "core/workspace.h"
#include "core/index_mode.h"
#include "map/render_pass.h"

namespace map {

using core::InsideNotation;
using core::LegendOrder;
using core::LegendOrderOf;

// " ～" (full-width tilde) for a legend face with a Japanese name, else " ~". Shift-JIS.
std::string TildeText(const std::string& sjisFaceName);

// The boundary text t moved one unit of its last decimal (FracDigits) down (direction < 0)
// or up, written with NumberWidth and FracDigits and padded on the left to t's length.
std::string StepBoundaryText(const std::string& t, int direction, int numberWidth, int fracDigits);

// The range texts of the legend rows, top row first, for n classes whose boundaries are
// ClassLimits[0..n-2] as the choropleth left them (trimmed, a blank in front).
struct LegendRows {
  std::vector<std::string> lower, upper;
};
LegendRows LegendTexts(const core::Workspace& ws, int n);

// The fill pattern of class k of n. A single class has no row of its own in PatternOrder: it
// takes the first pattern of the two-class row.
int ClassPattern(const core::Workspace& ws, int n, int k);

// Draws the legend for n classes at the legend origin. `sample` is as wide as the widest
// boundary text and lines up the two number columns.
void DrawLegend(const RenderPass& pass, int n, const std::string& sample);

}  // namespace map
