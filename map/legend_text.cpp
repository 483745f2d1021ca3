/*
 * Writes the map's title and legend as text lines, taking the class limits or the circle reference
 * text straight from the workspace.
 */
#include "map/legend_text.h"

#include <algorithm>

#include "core/index_mode.h"
#include "core/statistics.h"

namespace map {
namespace {

const std::string CrLf = "\r\n";
const std::string Wave = " \x81\x60";  // " ～"

// With n limits there are n + 1 lines, the first and last open at one end. Limits 1.0 and 2.0,
// ascending, give up to 1.0, 1.0 to 2.0, and from 2.0. The open ends are filled with m blanks.
void RangeLines(const core::Workspace& ws, std::string* out) {
  const core::LegendOrder order = core::LegendOrderOf(ws.IndexMode);
  if (order == core::LegendOrder::Hidden) return;
  const int n = core::ReadClassBounds(ws.ClassLimits).count - 1;
  if (n < 1) return;
  std::size_t m = 1;
  for (int k = 0; k <= n; ++k) m = std::max(m, ws.ClassLimits[k].size());
  const std::string b(m, ' ');
  auto l = [&](int i) -> const std::string& { return ws.ClassLimits[i]; };
  if (order == core::LegendOrder::Ascending) {
    *out += b + Wave + l(0) + CrLf;
    for (int k = 2; k <= n; ++k) *out += l(k - 2) + Wave + l(k - 1) + CrLf;
    *out += l(n - 1) + Wave + b + CrLf;
  } else {
    *out += l(n - 1) + Wave + b + CrLf;
    for (int k = 2; k <= n; ++k) *out += l(n - k) + Wave + l(n - k + 1) + CrLf;
    *out += b + Wave + l(0) + CrLf;
  }
}

}  // namespace

std::string LegendText(const core::Workspace& ws) {
  std::string text = ws.DataTitle + CrLf;
  if (ws.MapKind == core::MapChoropleth) RangeLines(ws, &text);
  if (ws.MapKind == core::MapCircle && core::LegendOrderOf(ws.IndexMode) != core::LegendOrder::Hidden) {
    const std::string& ref = ws.CircleRefText;
    // A reference text that brings its own leading blank gets no second one: " 500" and "500" both
    // become "= 500".
    text += (!ref.empty() && ref[0] == ' ' ? "=" : "= ") + ref + CrLf;
  }
  return text;
}

}  // namespace map
