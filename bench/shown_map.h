#pragma once
// A data file's map shown as the render command shows it (settings read, map drawn by its
// kind), headless, with the drawing resources made: the scene of a benchmark that draws it.
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/start_up.h"
#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "map/headless_view.h"
#include "map/render_command.h"
#include "platform/fonts.h"
#include "platform/printing_host.h"

namespace bench {

struct ShownMap {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  map::DrawingResources res;
  std::string failure;  // empty when the map is shown

  explicit ShownMap(const std::string& data) {
    platform::InstallFontSubstitutions();
    core::StartUp(*ws, core::StartUpInputFor({"tiruma2"}));
    std::ostringstream err;
    platform::PrintingHost host(err);
    map::HeadlessView view;
    if (!map::ShowInputMap(*ws, host, view, data, std::nullopt, 0, {}, err)) {
      failure = "map not shown: " + err.str();
      return;
    }
    map::CreateDrawingResources(res, *ws);
  }
};

}  // namespace bench
