#include "frame/start_file.h"

#include "core/idt_file.h"
#include "core/messages.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace frame {
namespace {

// A kind of file this build has no reader for: said as such, so that the file is not taken
// for a broken one.
void ReportKindNotReadable(platform::Host& host, const std::string& path, const char* kind) {
  core::ShowBox(host,
                platform::Utf8ToSjis("ファイル：" + platform::FileNameOf(path) + " は" + kind +
                                     "です。この種類のファイルはまだ開けません。基本地図で始めます。"),
                platform::Utf8ToSjis("注意"), {platform::Buttons::Ok, platform::Icon::Information});
}

}  // namespace

void OpenStartFile(core::Workspace& ws, platform::Host& host, const StartFileReaders& readers) {
  const std::string file = ws.StartFile;
  if (file.empty()) return;
  auto contains = [&](const std::string& text) { return !text.empty() && file.find(text) != std::string::npos; };
  bool baseOk = true;
  bool loaded = false;

  if (contains(platform::SjisToUtf8(ws.DataExt))) {
    if (readers.ReadDataFile && readers.ReadDataFile(file)) {
      ws.DataFilePath = platform::ExistingPath(file);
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
    if (readers.LoadMetafile) {
      readers.LoadMetafile(file);
    } else {
      ReportKindNotReadable(host, file, "メタファイル（.WMF）");
    }
    loaded = false;
    baseOk = core::ReadAreaList(ws, ws.BaseMap);
  }
  if (contains(".IDT")) {
    if (!core::ReadAreaList(ws, file)) {
      if (platform::FileExists(platform::ExistingPath(file))) core::ShowMessage(host, core::MsgMapFileUnreadable, platform::Utf8ToSjis(file));
      else core::ShowFileNotFound(host, file);
      return;
    }
    ws.DataMapFile = file;
    baseOk = true;
    loaded = true;
  }
  // A file of none of these kinds opens nothing; the data window still needs the base map's
  // areas, which the start-up left for this step to read.
  if (!contains(platform::SjisToUtf8(ws.DataExt)) && !contains(".TRX") && !contains(".WMF") && !contains(".IDT")) {
    if (!platform::FileExists(platform::ExistingPath(file))) core::ShowFileNotFound(host, file);
    baseOk = core::ReadAreaList(ws, ws.BaseMap);
  }
  if (baseOk && !loaded) ws.DataMapFile = ws.BaseMap;
  if (!baseOk) {
    core::ShowMessage(host, core::MsgNoBaseMap);
    ws.BaseMap.clear();
  }
}

}  // namespace frame
