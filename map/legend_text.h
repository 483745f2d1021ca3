#pragma once
// The title and legend of the map as plain text ("コピー (WMF/TEXT分離)" → "文字").
#include <string>

#include "core/workspace.h"

namespace map {

// DataTitle, then for a choropleth one line per class range ("下限 ～ 上限", the open ends as
// blanks) in the legend's order, for a circle graph the reference value line; lines end in
// CR LF. Shift-JIS. The limit texts as accepted (TidyClassLimits), as the legend draws them.
std::string LegendText(const core::Workspace& ws);

}  // namespace map
