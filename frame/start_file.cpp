#include "frame/start_file.h"

#include "core/idt_file.h"
#include "core/messages.h"

namespace frame {

void OpenStartFile(core::Workspace& ws, platform::Host& host, const StartFileReaders& readers) {
  const std::string file = ws.StartFile;
  if (file.empty()) return;
  auto contains = [&](const std::string& text) { return !text.empty() && file.find(text) != std::string::npos; };
  bool baseOk = true;
  bool loaded = false;

  if (contains(ws.DataExt)) {
    if (readers.ReadDataFile && readers.ReadDataFile(file)) {
      ws.DataFilePath = file;
      if (readers.LoadEditFields) readers.LoadEditFields();
      ws.DataModified = false;
      loaded = true;
    } else {
      baseOk = core::ReadAreaList(ws, ws.BaseMap);
    }
  }
  if (contains(".TRX")) {
    MapImageRead image = readers.ReadMapImage ? readers.ReadMapImage(file) : MapImageRead{};
    if (image.kind == MapImageRead::Choropleth || image.kind == MapImageRead::Circle) {
      if (readers.LoadEditFields) readers.LoadEditFields();
      if (image.kind == MapImageRead::Circle) ws.CircleBase = image.circleBase;
      loaded = true;
    } else if (image.kind == MapImageRead::Blank) {
      loaded = false;
    }
    if (!loaded) baseOk = core::ReadAreaList(ws, ws.BaseMap);
  }
  if (contains(".WMF")) {
    if (readers.LoadMetafile) readers.LoadMetafile(file);
    loaded = false;
    baseOk = core::ReadAreaList(ws, ws.BaseMap);
  }
  if (contains(".IDT")) {
    if (!core::ReadAreaList(ws, file)) return;
    ws.DataMapFile = file;
    baseOk = true;
    loaded = true;
  }
  // A file of none of these kinds opens nothing; the data window still needs the base map's
  // areas, which the start-up left for this step to read.
  if (!contains(ws.DataExt) && !contains(".TRX") && !contains(".WMF") && !contains(".IDT")) {
    baseOk = core::ReadAreaList(ws, ws.BaseMap);
  }
  if (baseOk && !loaded) ws.DataMapFile = ws.BaseMap;
  if (!baseOk) {
    core::ShowMessage(host, 2);
    ws.BaseMap.clear();
  }
}

}  // namespace frame
