/*
 * Runs the map commands without a window by passing ready answers where a dialog would be.
 * OpenDataFile comes first, since ShowDataMap works on the table already in the workspace.
 */
#include "map/data_map_render.h"

#include "data/data_file.h"
#include "map/blank_map_command.h"
#include "map/choropleth.h"
#include "map/circle_map.h"
#include "platform/paths.h"

namespace map {

bool OpenDataFile(core::Workspace& ws, platform::Host& host, const std::string& path) {
  data::DataReadResult read = data::ParseDataFileAt(ws, platform::AbsolutePath(path));
  data::ReportDataRead(host, read);
  return read.ok();
}

bool ShowDataMap(core::Workspace& ws, platform::Host& host, MapView& view, DataMapKind kind, int classes,
                 const DataInfoDialogRunner& answer) {
  switch (kind) {
    case DataMapKind::Choropleth:
      // The number replaces the workspace's setting and stays there after the call.
      if (classes != 0) ws.ClassCount = static_cast<std::int16_t>(classes);
      // An empty runner would count as a cancel, so the default one answers OK and the proposed
      // limits are used.
      return ShowChoropleth(ws, host, view, nullptr, answer ? answer : [](core::Workspace&) { return true; });
    case DataMapKind::Circle:
      // The prepared texts go back unchanged as the answer and still pass the command's own
      // checks.
      return ShowCircleMap(ws, host, view, nullptr,
                           [](const core::CircleDialogTexts& texts, int plus, int minus, core::CircleDialogResult* r) {
                             *r = {texts.radius, texts.reference, texts.base, plus, minus};
                             return true;
                           });
    case DataMapKind::Blank:
      return ShowBlankMap(ws, host, view, BlankMapSource::DataMap);
  }
  return false;
}

}  // namespace map
