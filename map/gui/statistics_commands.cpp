/*
 * Passes each menu command on to the function that does its work, together with a runner for that
 * command's dialog, and returns the function's result unchanged.
 */
#include "map/gui/statistics_commands.h"

#include "map/choropleth.h"
#include "map/circle_map.h"

namespace map {

// The window, workspace, host and view are kept as references and must outlive this object.
StatisticsCommands::StatisticsCommands(QWidget& mainWindow, core::Workspace& ws, platform::Host& host,
                                       MapView& view, std::function<void()> storeEditFields)
    : mainWindow_(mainWindow),
      ws_(ws),
      host_(host),
      view_(view),
      storeEditFields_(std::move(storeEditFields)),
      dataInfo_(&mainWindow),
      circleInfo_(&mainWindow) {}

bool StatisticsCommands::PaintMapClick() {
  return ShowChoropleth(ws_, host_, view_, storeEditFields_, dataInfo_.Runner(mainWindow_));
}

bool StatisticsCommands::CircleMapClick() {
  return ShowCircleMap(ws_, host_, view_, storeEditFields_, circleInfo_.Runner(mainWindow_, ws_));
}

}  // namespace map
