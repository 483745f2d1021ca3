#pragma once
// The commands of the "画像" menu that take the map out of the program or bring a picture in:
// metafile save and load, the web page, the metafile, picture/text and bitmap copies, and the
// line-colour rule. They run without a window: the dialogs and the clipboard are supplied.
#include <QMimeData>
#include <memory>
#include <optional>
#include <string>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "map/map_view.h"
#include "platform/host.h"

namespace map {

// The answers of the export dialogs.
enum class SaveChoice { Cancel, All, PictureOnly };  // TMetaSaveDialog: "全　部　", "画像のみ"
enum class CopyChoice { Cancel, Picture, Text };     // TCopySelDialog: "画像", "文字"

class ExportDialogs {
 public:
  virtual ~ExportDialogs() = default;
  virtual SaveChoice AskSaveOption() = 0;
  virtual CopyChoice AskCopyChoice() = 0;
  // The metafile dialog for saving or reading: the path on OK.
  virtual std::optional<std::string> ChooseMetafile(bool saving) = 0;
  // The file dialog of the web page: the path on OK.
  virtual std::optional<std::string> ChooseWebPage() = 0;
  // TLineColChangeDialog with `current` checked: the checked rule 1..4 on OK.
  virtual std::optional<int> AskColourChange(int current) = 0;
};

class MapClipboard {
 public:
  virtual ~MapClipboard() = default;
  // Empties the clipboard and puts the data there; the clipboard owns it from then on.
  virtual void Put(std::unique_ptr<QMimeData> data) = 0;
};

struct ExportContext {
  core::Workspace& ws;
  platform::Host& host;
  DrawingResources& res;
  MapView& view;
  ExportDialogs& dialogs;
  MapClipboard& clipboard;
};

void WMetaSaveClick(ExportContext& ctx);
void WMetaLoadClick(ExportContext& ctx);
// The shown map as a web page (web_page.h), after AskLineColour, written atomically.
void WebPageSaveClick(ExportContext& ctx);
void WMetaCopyClick(ExportContext& ctx);
void WMetaSepCopyClick(ExportContext& ctx);
void BMapCopyClick(ExportContext& ctx);
void LineColorChangeClick(ExportContext& ctx);

// The metafile picture with the extra flags (0 or NoText), after AskLineColour.
void CopyMetafile(ExportContext& ctx, std::uint8_t extraFlags);
void CopyLegendText(ExportContext& ctx);
void CopyBitmap(ExportContext& ctx);

}  // namespace map
