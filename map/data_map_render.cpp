#include "map/data_map_render.h"

#include "core/circle_statistics.h"
#include "core/idt_file.h"
#include "core/statistics.h"
#include "data/data_file.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace map {

DataMapRefusal ReadDataFile(core::Workspace& ws, const std::string& path) {
  DataMapRefusal refusal;
  data::DataReadResult read = data::ParseDataFileAt(ws, platform::AbsolutePath(path));
  switch (read.status) {
    case data::DataReadStatus::Ok: return refusal;
    case data::DataReadStatus::CannotOpen: refusal.message = 6; break;
    case data::DataReadStatus::MapUnreadable: refusal.message = 3; break;
    case data::DataReadStatus::ReadFailed: refusal.message = 4; break;
  }
  refusal.arg = read.arg;
  return refusal;
}

DataMapRefusal PrepareDataMap(core::Workspace& ws, DataMapKind kind, int classes) {
  DataMapRefusal refusal;
  std::uint8_t mapKind = core::MapBlank;
  if (kind == DataMapKind::Choropleth) {
    if (classes != 0) ws.ClassCount = static_cast<std::int16_t>(classes);
    int code = core::ComputeStatistics(ws);
    if (code != core::StatisticsReady) {
      refusal.message = core::StatisticsMessage(code);
      return refusal;
    }
    for (int k = 0; k < 7; ++k) ws.ClassLimits[k] = ws.LimitDraft[k];
    mapKind = core::MapChoropleth;
  } else if (kind == DataMapKind::Circle) {
    core::CircleDialogTexts texts;
    if (!core::PrepareCircleDialog(ws, core::ComputeCircleStatistics(ws), &texts)) {
      refusal.message = 10;
      return refusal;
    }
    core::CircleDialogResult accepted{texts.radius, texts.reference, texts.base, ws.PlusColour, ws.MinusColour};
    refusal.message = core::ApplyCircleDialog(ws, accepted);
    if (refusal.message != 0) return refusal;
    mapKind = core::MapCircle;
  }
  if (!core::ReadMapFile(ws, ws.DataMapFile)) {
    ws.LoadedMapFile.clear();
    refusal.message = 3;
    refusal.arg = platform::Utf8ToSjis(ws.DataMapFile);
    return refusal;
  }
  ws.LoadedMapFile = ws.DataMapFile;
  ws.MapKind = mapKind;
  return refusal;
}

}  // namespace map
