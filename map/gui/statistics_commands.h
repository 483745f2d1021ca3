#pragma once
// The choropleth and circle-graph menu commands with their two dialogs, created once and
// reused, placed against the main window.
#include <QWidget>
#include <functional>

#include "core/workspace.h"
#include "map/gui/circle_info_dialog.h"
#include "map/gui/data_info_dialog.h"
#include "map/map_view.h"
#include "platform/host.h"

namespace map {

class StatisticsCommands {
 public:
  // `storeEditFields` commits the data grid's pending edit into the table.
  StatisticsCommands(QWidget& mainWindow, core::Workspace& ws, platform::Host& host, MapView& view,
                     std::function<void()> storeEditFields);

  // "塗り分け地図 (&M)": true when the choropleth is shown.
  bool PaintMapClick();
  // "円(面積)グラフ (&E)": true when the circle graph is shown.
  bool CircleMapClick();

  TDataInfoDialog& DataInfoDialog() { return dataInfo_; }
  TCircleInfoDialog& CircleInfoDialog() { return circleInfo_; }

 private:
  QWidget& mainWindow_;
  core::Workspace& ws_;
  platform::Host& host_;
  MapView& view_;
  std::function<void()> storeEditFields_;
  TDataInfoDialog dataInfo_;
  TCircleInfoDialog circleInfo_;
};

}  // namespace map
