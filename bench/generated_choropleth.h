#pragma once
// The generated map of generated_map.h as an 8-class choropleth with its drawing resources:
// the scene of the benchmarks that draw or export a large map.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/generated_map.h"
#include "core/class_limits.h"
#include "core/idt_file.h"
#include "core/number_text.h"
#include "core/statistics.h"
#include "map/drawing_resources.h"
#include "tests/support/load_map.h"

namespace bench {

struct ChoroplethScene {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  map::DrawingResources res;
  bool ok = false;

  explicit ChoroplethScene(const std::string& name) {
    std::string path = WriteGeneratedMap(name, "1100,600");
    ok = testing_support::LoadMapFile(*ws, path);
    std::remove(path.c_str());
    ws->AreaCount = ws->MapAreaCount;
    for (int i = 1; i <= ws->AreaCount; ++i) ws->ValueText[i] = core::FixedText((i * 7919) % 10007 / 10.0L, 0, 1);
    ws->ClassCount = 8;
    ok = ok && core::ComputeStatistics(*ws) == core::StatisticsReady;
    ws->ClassLimits = ws->LimitDraft;
    core::TidyClassLimits(*ws);
    ws->MapKind = core::MapChoropleth;
    for (core::FontRecord* f : {&ws->TitleFont, &ws->IndexFont, &ws->FancyFont, &ws->AreaFont}) f->FaceName = "Sans";
    ws->IndexFont.Height = -12;
    ws->DataTitle = "generated";
    map::CreateDrawingResources(res, *ws);
  }
};

}  // namespace bench
