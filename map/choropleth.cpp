/*
 * Fills each area of the data's map by the class its value falls in. The command computes the
 * statistics, has the dialog edit a draft of the limits and copies the draft to ClassLimits before
 * it loads the map and sets the map kind; the drawing reads ClassLimits and not the draft. Areas
 * and data rows share one 1-based index, so the value of row a picks the brush just before the
 * ring walk draws area a.
 */
#include "map/choropleth.h"

#include <algorithm>

#include "core/class_limits.h"
#include "core/idt_file.h"
#include "core/messages.h"
#include "core/statistics.h"
#include "core/text_utils.h"
#include "map/base_map.h"
#include "map/class_fill.h"
#include "map/legend.h"
#include "map/map_state.h"
#include "map/map_texts.h"
#include "map/redraw_decorations.h"
#include "platform/text_codec.h"

namespace map {

bool LimitsInOrder(const core::ClassBounds& bounds) {
  // A count of 5 compares bounds 1 with 2, 2 with 3 and 3 with 4; a count of 1 or 2 leaves no pair
  // to compare and passes. Equal neighbours pass too.
  for (int k = 1; k + 1 < bounds.count; ++k) {
    if (bounds.bound[k + 1] < bounds.bound[k]) return false;
  }
  return true;
}

bool LoadDataMapForDrawing(core::Workspace& ws, platform::Host& host, MapView& view) {
  if (ws.LoadedMapFile == ws.DataMapFile) return true;
  view.ResetForNewMap();
  core::MapFileRead read;
  {
    platform::WaitCursor wait(host);
    read = core::ReadMapFile(ws, ws.DataMapFile);
  }
  if (!read.ok) {
    ws.LoadedMapFile.clear();
    core::ShowMessage(host, core::MsgMapFileUnreadable, platform::Utf8ToSjis(ws.DataMapFile));
    return false;
  }
  core::AcceptMap(ws, std::move(read.map));
  return true;
}

bool ShowChoropleth(core::Workspace& ws, platform::Host& host, MapView& view,
                    const std::function<void()>& storeEditFields, const DataInfoDialogRunner& runDialog) {
  int code;
  {
    // The wait cursor lives only as long as this block, so it is gone before a message or the
    // dialog appears.
    platform::WaitCursor wait(host);
    if (storeEditFields) storeEditFields();
    code = core::ComputeStatistics(ws);
  }
  if (code != core::StatisticsReady) {
    core::ShowMessage(host, core::StatisticsMessage(code));
    return false;
  }
  // Limits out of order leave classes that no value can reach: the user is told, and may
  // still draw them or go back to the dialog.
  for (;;) {
    if (!runDialog || !runDialog(ws)) return false;
    if (LimitsInOrder(core::ReadClassBounds(ws.LimitDraft))) break;
    const platform::Answer answer = core::ShowBox(
        host, platform::Utf8ToSjis("区分の境界値が小さい順に並んでいません。このまま描きますか？"),
        platform::Utf8ToSjis("警告"), {platform::Buttons::YesNo, platform::Icon::Exclamation});
    if (answer == platform::Answer::Yes) break;
  }
  RedrawDecorations decorations(ws, host);
  if (decorations.Cancelled()) return false;
  // The draft replaces the limits in use only after the last point where the user can cancel. If
  // the map then fails to load, the old limits are not put back here.
  for (int k = 0; k < 7; ++k) ws.ClassLimits[k] = ws.LimitDraft[k];
  core::TidyClassLimits(ws);
  if (!LoadDataMapForDrawing(ws, host, view)) return false;
  ShowMapKind(ws, view, decorations, core::MapChoropleth);
  return true;
}

void DrawChoropleth(const RenderPass& pass) {
  const core::Workspace& ws = pass.ws;
  platform::Device& dev = pass.dev;
  dev.SelectPen(pass.Pen(PenOutline));
  dev.SetBackColour(pass.BackColour());
  dev.SetTextColour(pass.TextColour());

  const core::ClassBounds bounds = core::ReadClassBounds(ws.ClassLimits);
  const int n = bounds.count;
  const std::string sample = core::ClassTextSample(ws.ClassLimits, n);

  // Hatches leave their gaps unpainted, so what lies under the map shows through them.
  dev.SetBackMode(platform::BackMode::Transparent);
  dev.SetFillMode(platform::FillMode::Winding);

  const std::array<platform::BrushSpec, 8> brushes = ClassBrushes(ws, pass.res, n);
  RingWalk walk(pass);
  const int areas = std::clamp<int>(ws.MapAreaCount, 0, core::MaxAreas);
  const int rows = core::TableRows(ws);
  if (ws.LastPoint >= 0) {
    // No area may be skipped, not even one without a value: the walk keeps its place in the point
    // store, so the rings of a skipped area would be drawn as those of the next.
    for (int a = 1; a <= areas; ++a) {
      // Rows past the data table's end have no value: such areas are outlined only.
      const long double v = a <= rows ? static_cast<long double>(ws.Value[a]) : core::StoredInvalidValue();
      if (core::IsInvalidValue(v)) {
        dev.SelectBrush(pass.Brush(HollowBrush));
      } else {
        const int cls = core::ClassOf(bounds, ws.ClassMethod, v);
        // A value that fits no class keeps the previous area's brush.
        if (cls != core::NoClass) dev.SelectBrush(brushes[cls]);
      }
      walk.DrawArea(a);
    }
    walk.DrawFreeLines();
  }
  if (!pass.Has(NoText)) DrawTitle(pass);
  DrawLegend(pass, n, sample);
  // The flag is complete only after the walk has passed the areas and the free lines. Stroking
  // waits until then also because the fill of a later area would cover a line drawn earlier.
  if (walk.SpecialSeen()) DrawSpecialLines(pass);
  DrawAreaNames(pass);
}

}  // namespace map
