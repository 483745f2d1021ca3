#pragma once
// Small hand-made maps for the drawing tests, and a pass over a recording device.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "map/render_pass.h"
#include "platform/recording_device.h"
#include "platform/text_codec.h"

namespace maptest {

using Points = std::initializer_list<std::pair<int, int>>;

// Replaces the point store; the last point given should be a separator (X 0).
inline void SetPoints(core::Workspace& ws, Points points) {
  std::int32_t i = 0;
  ws.Points.Reserve(static_cast<std::int32_t>(points.size()));
  for (auto [x, y] : points) ws.Points[i++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  ws.LastPoint = i - 1;
}

// Appends an area (UTF-8 name) with its label positions.
inline void AddArea(core::Workspace& ws, const std::string& utf8Name, Points positions) {
  int a = ++ws.MapAreaCount;
  core::MapAreaRecord& area = ws.MapArea[a];
  area.Name = platform::Utf8ToSjis(utf8Name);
  area.LabelPositions = {};
  int j = 0;
  for (auto [x, y] : positions) area.LabelPositions[j++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// A workspace with resources created from it, drawn into a recording device.
struct Scene {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  map::DrawingResources res;
  platform::RecordingDevice dev;

  Scene() {
    ws->WindowTextColour = 0x000000;
    ws->WindowColour = 0xFFFFFF;
    for (core::FontRecord* f : {&ws->TitleFont, &ws->IndexFont, &ws->FancyFont, &ws->AreaFont})
      f->FaceName = platform::Utf8ToSjis("ＭＳ 明朝");
    ws->TitleFont.Height = -16;
    ws->IndexFont.Height = -12;
    ws->FancyFont.Height = -16;
    ws->AreaFont.Height = -8;
    Refresh();
  }
  // Rebuilds pens and fonts after a setting changed.
  void Refresh() { map::CreateDrawingResources(res, *ws); }
  map::RenderPass Pass(double scale = 1.0, std::uint8_t flags = 0, int orgX = 0, int orgY = 0) {
    return map::RenderPass{*ws, res, dev, scale, flags, orgX, orgY};
  }
  std::vector<std::string> Drawn() const {  // the drawing calls only, without state changes
    std::vector<std::string> out;
    for (const std::string& l : dev.Log())
      for (const char* p : {"Polygon", "MoveTo", "LineTo", "Ellipse", "Rectangle", "TextOut", "Polyline"})
        if (l.rfind(p, 0) == 0) out.push_back(l);
    return out;
  }
};

}  // namespace maptest
