/*
 * Carries out the user's commands to save the map as a metafile or web page, load a background
 * metafile, copy the map or its legend, and change the line colour rule. Those that produce a file
 * or picture ask their questions first, work under a wait cursor, then report the outcome.
 * Cancelling a question returns before anything is written or put on the clipboard. The workspace,
 * resources, dialogs, host, view and clipboard all arrive in the ExportContext.
 */
#include "map/export_commands.h"

#include "core/messages.h"
#include "data/data_commands.h"
#include "map/background_metafile.h"
#include "map/legend_text.h"
#include "map/line_colour.h"
#include "map/map_clipboard.h"
#include "map/metafile_export.h"
#include "map/render_pass.h"
#include "map/web_page.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace map {
namespace {

// A picture larger than an image can hold (only a huge background makes one).
void ReportTooLarge(platform::Host& host) {
  core::ShowBox(host, platform::Utf8ToSjis("地図が大きすぎるのでコピーできません。"), platform::Utf8ToSjis("注意"),
                {platform::Buttons::Ok, platform::Icon::Exclamation});
}

}  // namespace

void WMetaSaveClick(ExportContext& ctx) {
  if (ctx.ws.MapKind == core::MapNone) {
    core::ShowMessage(ctx.host, core::MsgNoMapToSave);
    return;
  }
  const int a = AskLineColour(ctx.ws, ctx.host);
  // A negative answer means the question was cancelled; otherwise the value holds flag bits for
  // the export, so it must be tested before it is combined or narrowed to 8 bits.
  if (a < 0) return;
  const SaveChoice choice = ctx.dialogs.AskSaveOption();
  if (choice == SaveChoice::Cancel) return;
  const std::uint8_t flags = static_cast<std::uint8_t>(a | (choice == SaveChoice::PictureOnly ? NoText : 0));
  std::optional<std::string> path = ctx.dialogs.ChooseMetafile(true);
  // A cancelled dialog gives no path; a name with wildcards ends the command just as quietly,
  // before the overwrite question.
  if (!path || data::HasWildcard(*path)) return;
  if (!core::ConfirmOverwrite(ctx.host, *path)) return;
  bool ok;
  {
    // The inner block ends the wait cursor's life before a failure message or the status is shown.
    platform::WaitCursor wait(ctx.host);
    ok = WriteMetafile(ctx.ws, ctx.res, *path, flags);
  }
  if (!ok) {
    core::ShowMessage(ctx.host, core::MsgSaveFailed);
    return;
  }
  core::ShowSavedStatus(ctx.host, *path);
}

void WebPageSaveClick(ExportContext& ctx) {
  if (ctx.ws.MapKind == core::MapNone) {
    core::ShowMessage(ctx.host, core::MsgNoMapToSave);
    return;
  }
  const int a = AskLineColour(ctx.ws, ctx.host);
  if (a < 0) return;
  std::optional<std::string> path = ctx.dialogs.ChooseWebPage();
  if (!path || data::HasWildcard(*path)) return;
  if (!core::ConfirmOverwrite(ctx.host, *path)) return;
  bool ok;
  {
    platform::WaitCursor wait(ctx.host);
    // The whole page is built at scale 1 before the save begins, as the call's arguments are
    // evaluated first.
    ok = platform::SaveAtomically(*path, WebPage(ctx.ws, ctx.res, MapExtent(ctx.ws), 1.0, static_cast<std::uint8_t>(a)));
  }
  if (!ok) {
    core::ShowMessage(ctx.host, core::MsgSaveFailed);
    return;
  }
  core::ShowSavedStatus(ctx.host, *path);
}

void WMetaLoadClick(ExportContext& ctx) {
  std::optional<std::string> path = ctx.dialogs.ChooseMetafile(false);
  if (!path || data::HasWildcard(*path)) return;
  bool ok, nothingVisible = false;
  {
    platform::WaitCursor wait(ctx.host);
    ok = ReadMetafile(ctx.ws, ctx.res, *path, &nothingVisible);
  }
  // Tested before ok, so this case gets its own explanation whatever ReadMetafile returned, and
  // the general unreadable message does not follow.
  if (nothingVisible) {
    // A picture that would show nothing under the map is left out, and the user told why.
    core::ShowBox(ctx.host,
                  platform::Utf8ToSjis("ファイル：" + platform::FileNameOf(*path) + " には表示できる図形がありません。"),
                  platform::Utf8ToSjis("注意"), {platform::Buttons::Ok, platform::Icon::Exclamation});
    return;
  }
  if (!ok) {
    core::ShowMessage(ctx.host, core::MsgFileUnreadable, platform::Utf8ToSjis(platform::FileNameOf(*path)));
    return;
  }
  // Reached only after a successful read, so a failed one does not trigger a repaint.
  ctx.view.InvalidateMap();
}

// extraFlags is added to the line colour bits: 0 copies the map with its texts, NoText the picture
// alone.
void CopyMetafile(ExportContext& ctx, std::uint8_t extraFlags) {
  const int a = AskLineColour(ctx.ws, ctx.host);
  if (a < 0) return;
  std::unique_ptr<QMimeData> mime;
  {
    platform::WaitCursor wait(ctx.host);
    mime = MetafileMime(ctx.ws, ctx.res, static_cast<std::uint8_t>(a | extraFlags));
  }
  // A null result means the picture could not be made; returning here leaves the clipboard's
  // present content in place.
  if (!mime) {
    ReportTooLarge(ctx.host);
    return;
  }
  // Ownership goes to the clipboard, so mime must not be used after this.
  ctx.clipboard.Put(std::move(mime));
  core::ShowCopiedStatus(ctx.host);
}

void CopyLegendText(ExportContext& ctx) {
  ctx.clipboard.Put(TextMime(LegendText(ctx.ws)));
  core::ShowCopiedStatus(ctx.host);
}

void CopyBitmap(ExportContext& ctx) {
  const int a = AskLineColour(ctx.ws, ctx.host);
  if (a < 0) return;
  QImage image;
  {
    platform::WaitCursor wait(ctx.host);
    image = MapBitmap(ctx.ws, ctx.res, static_cast<std::uint8_t>(a));
  }
  // A null QImage is the failure sign here, and it is caught before BitmapMime would wrap it.
  if (image.isNull()) {
    ReportTooLarge(ctx.host);
    return;
  }
  ctx.clipboard.Put(BitmapMime(image));
  core::ShowCopiedStatus(ctx.host);
}

void WMetaCopyClick(ExportContext& ctx) { CopyMetafile(ctx, 0); }

void WMetaSepCopyClick(ExportContext& ctx) {
  switch (ctx.dialogs.AskCopyChoice()) {
    case CopyChoice::Picture:
      CopyMetafile(ctx, NoText);
      break;
    case CopyChoice::Text:
      CopyLegendText(ctx);
      break;
    case CopyChoice::Cancel:
      break;
  }
}

void BMapCopyClick(ExportContext& ctx) { CopyBitmap(ctx); }

void LineColorChangeClick(ExportContext& ctx) {
  std::optional<int> rule = ctx.dialogs.AskColourChange(ctx.ws.ColourChange);
  // Cancelling leaves both the rule and the changed mark alone.
  if (!rule) return;
  ctx.ws.ColourChange = static_cast<std::int16_t>(*rule);
  // The bit is OR-ed in so that marks set for other settings survive.
  ctx.ws.ChangedSettings |= core::SetColorChange;
}

}  // namespace map
