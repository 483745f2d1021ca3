#include "map/render_command.h"


#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/idt_file.h"
#include "core/image_file.h"
#include "core/messages.h"
#include "core/printable_text.h"
#include "core/start_up.h"
#include "core/text_utils.h"
#include "map/area_name_layout.h"
#include "map/background_metafile.h"
#include "map/blank_map_command.h"
#include "map/drawing_resources.h"
#include "map/headless_view.h"
#include "map/installed_fonts.h"
#include "map/legend_text.h"
#include "map/map_transform.h"
#include "map/metafile_export.h"
#include "map/png_file.h"
#include "map/render_pipeline.h"
#include "map/web_page.h"
#include "platform/file_io.h"
#include "platform/fonts.h"
#include "platform/headless_app.h"
#include "platform/null_device.h"
#include "platform/painter_device.h"
#include "platform/pdf_text.h"
#include "platform/paths.h"
#include "platform/printing_host.h"
#include "platform/same_file.h"
#include "platform/serial_fills.h"
#include "platform/text_codec.h"

namespace map {
namespace {

// Larger pictures than this are refused rather than allocated.
constexpr std::int32_t MaxSide = 32767;
constexpr std::int64_t MaxPixels = std::int64_t(1) << 28;  // a 1 GiB image

enum class Format { None, Png, Pdf, Svg, Html, Wmf, Trx };

// The last extension of a path's file name, upper-cased ("map.2020.png" gives ".PNG").
std::string LastExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::string();
  return core::AsciiUpper(path.substr(dot));
}

// The kind of output by the output name's last extension.
Format OutputFormat(const std::string& path) {
  const std::string ext = LastExtension(path);
  return ext == ".PNG"   ? Format::Png
         : ext == ".PDF" ? Format::Pdf
         : ext == ".SVG" ? Format::Svg
         : ext == ".HTML" || ext == ".HTM" ? Format::Html
         : ext == ".WMF" ? Format::Wmf
         : ext == ".TRX" ? Format::Trx
                         : Format::None;
}

// The flags of the request's picture.
std::uint8_t RequestFlags(const RenderRequest& req) {
  return static_cast<std::uint8_t>((req.monochrome ? Monochrome : 0) | (req.noText ? NoText : 0));
}

void DrawInto(QPainter& painter, const core::Workspace& ws, const DrawingResources& res, const RenderRequest& req) {
  platform::PainterDevice dev(painter);
  dev.SetPatternScale(req.scale);
  if (req.smooth) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Lines drawn straight into the image bypass the painter's anti-aliasing; a clip on the
    // whole picture keeps every line in the painter.
    painter.setClipRect(painter.viewport());
  }
  DrawMapToCanvas(ws, res, dev, req.scale, RequestFlags(req), 0, 0);
}

bool EncodePng(const core::Workspace& ws, const DrawingResources& res, Extent extent, const RenderRequest& req,
               QByteArray* out) {
  QImage image(extent.width, extent.height, QImage::Format_RGB32);
  if (image.isNull()) return false;
  image.fill(Qt::white);
  if (req.dpi > 0) {
    const int perMetre = static_cast<int>(std::lround(req.dpi / 0.0254));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
  }
  platform::DrawWithSerialFills([&] {
    QPainter painter(&image);
    DrawInto(painter, ws, res, req);
  });
  QBuffer buffer(out);
  buffer.open(QIODevice::WriteOnly);
  return WritePng(image, &buffer);
}

bool EncodePdf(const core::Workspace& ws, const DrawingResources& res, Extent extent, const RenderRequest& req,
               QByteArray* out) {
  QBuffer buffer(out);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  // One device unit is one screen pixel (96 per inch), as on the window.
  pdf.setResolution(96);
  pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(extent.width * 0.75, extent.height * 0.75), QPageSize::Point),
                                QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  painter.fillRect(QRect(0, 0, extent.width, extent.height), Qt::white);
  DrawInto(painter, ws, res, req);
  return painter.end();
}

bool EncodeWmf(const core::Workspace& ws, DrawingResources& res, const RenderRequest& req, QByteArray* out) {
  // A metafile measures no text: the legend's columns take the screen's widths.
  QImage screen(1, 1, QImage::Format_RGB32);
  QPainter painter(&screen);
  platform::PainterDevice measure(painter);
  platform::Device* before = res.ScreenDevice;
  res.ScreenDevice = &measure;
  const std::string bytes = MetafileFileBytes(ws, res, RequestFlags(req));
  res.ScreenDevice = before;
  *out = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return true;
}

std::string Decimal(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2Lf", v);
  return text;
}

// Why the loaded map cannot become a picture of the format, or "" when it can.
std::string SizeProblem(const core::Workspace& ws, Extent extent, Format format) {
  const MapTransform t = TransformFor(ws, 1.0, 0, 0);
  const std::int32_t mapWidth = t.X(ws.MapResolution.x) - t.X(0);
  const std::int32_t mapHeight = t.Y(ws.MapResolution.y) - t.Y(0);
  const std::string size = std::to_string(extent.width) + "x" + std::to_string(extent.height);
  if (mapWidth < 1 || mapHeight < 1)
    return "地図に描く広さがありません (@RESOLUTION " + std::to_string(ws.MapResolution.x) + "," +
           std::to_string(ws.MapResolution.y) + ", DrawSize " + Decimal(ws.DrawScaleX) + "," +
           Decimal(ws.DrawScaleY) + ")";
  if (extent.width > MaxSide || extent.height > MaxSide)
    return "画像が " + size + " 画素になります。一辺は " + std::to_string(MaxSide) + " 画素までです";
  if (format == Format::Png && static_cast<std::int64_t>(extent.width) * extent.height > MaxPixels)
    return "画像が " + size + " 画素になります。PNG は " + std::to_string(MaxPixels) + " 画素までです";
  return std::string();
}

// Reads a map image as the load command does; a failure prints message 4 and why.
bool OpenImageFile(core::Workspace& ws, platform::Host& host, const std::string& path, std::ostream& err) {
  const core::ImageReadResult read = core::ReadImageFile(ws, platform::AbsolutePath(path));
  for (const std::string& note : read.notes) err << "tiruma2 --render: " << core::PrintableText(note) << '\n';
  if (read.ok()) return true;
  core::ShowMessage(host, core::MsgFileUnreadable, platform::Utf8ToSjis(platform::FileNameOf(path)));
  err << "tiruma2 --render: " << core::PrintableText(read.detail) << '\n';
  return false;
}

// The map image of the shown map, as the save command writes it: the class limits are in the
// form they were accepted in.
int SaveImageFile(const core::Workspace& ws, platform::Host& host, const std::string& path, std::ostream& err) {
  if (!core::ImageFileBytes(ws)) {
    core::ShowUnstorableName(host, core::ImageFileMapName(ws));
    return 1;
  }
  if (std::string reason; !core::WriteImageFile(ws, path, &reason)) {
    err << "tiruma2 --render: " << core::PrintableText(path) << " に書き込めませんでした: " << reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

std::string InputChoiceProblem(const std::string& input, std::optional<DataMapKind> kind, int classes,
                               const MapChoices& choices) {
  const std::string ext = LastExtension(input);
  if (ext == ".IDT" && kind && *kind != DataMapKind::Blank) return "--kind choropleth と circle にはデータファイルが要ります";
  // A map image holds its kind, classes and limits itself.
  if (ext == ".TRX" && (kind || classes != 0)) return "--kind と --classes は地図イメージファイル (.trx) には使えません";
  if (ext == ".TRX" && (choices.method || choices.nice || !choices.limits.empty()))
    return "--method, --nice, --limits は地図イメージファイル (.trx) には使えません (区分値はファイルにあります)";
  if (classes != 0 && (ext == ".IDT" || (kind && *kind != DataMapKind::Choropleth)))
    return "--classes は塗り分け地図 (--kind choropleth) だけに使えます";
  return std::string();
}

bool ShowInputMap(core::Workspace& ws, platform::Host& host, MapView& view, const std::string& input,
                  std::optional<DataMapKind> kind, int classes, const MapChoices& choices, std::ostream& err) {
  const std::string ext = LastExtension(input);
  if (ext == ".TRX") return OpenImageFile(ws, host, input, err);
  if (ext == ".IDT") return ShowBlankMap(ws, host, view, BlankMapSource::ChosenFile, platform::AbsolutePath(input));
  if (!OpenDataFile(ws, host, input)) return false;
  ApplyDataChoices(ws, choices);
  return ShowDataMap(ws, host, view, kind.value_or(DataMapKind::Choropleth), classes, [&](core::Workspace& shown) {
    AnswerDataInfo(shown, choices, err);
    return true;
  });
}

namespace {

// The map of the request in a fresh workspace: the settings file read with the command line's
// choices, the input shown as its command shows it (the menus' commands, their messages printed
// and their dialogs accepted), the drawing resources made and the background picture loaded.
// False with the message printed.
bool ShowRequestedMap(const RenderRequest& req, platform::Host& host, std::ostream& err, core::Workspace& ws,
                      DrawingResources& res) {
  // A white page with black lines, whatever the desktop's colours.
  core::StartUp(ws, core::StartUpInputFor({req.program}));
  ApplySettingChoices(ws, req.choices);
  HeadlessView view;
  if (!ShowInputMap(ws, host, view, req.input, req.kind, req.classes, req.choices, err)) return false;
  CreateDrawingResources(res, ws);
  if (!req.background.empty() && !ReadMetafile(ws, res, req.background)) {
    core::ShowMessage(host, core::MsgFileUnreadable, platform::Utf8ToSjis(platform::FileNameOf(req.background)));
    return false;
  }
  return true;
}

}  // namespace

int RunRenderCommand(const RenderRequest& req, std::ostream& err) {
  const std::string prefix = "tiruma2 --render: ";
  const Format format = OutputFormat(req.output);
  if (format == Format::None) {
    err << prefix << "出力の拡張子は .png, .pdf, .svg, .html, .wmf, .trx のどれかです: " << core::PrintableText(req.output) << '\n';
    return 2;
  }
  if (format != Format::Png && (req.dpi > 0 || req.smooth)) {
    err << prefix << "--dpi と --smooth は PNG の出力だけに使えます\n";
    return 2;
  }
  if (format == Format::Trx && req.scale != 1.0) {
    err << prefix << "--scale は地図イメージファイル (.trx) の出力には使えません\n";
    return 2;
  }
  if (format == Format::Wmf && req.scale != 1.0) {
    err << prefix << "--scale はメタファイル (.wmf) の出力には使えません\n";
    return 2;
  }
  if (std::string problem = InputChoiceProblem(req.input, req.kind, req.classes, req.choices); !problem.empty()) {
    err << prefix << problem << '\n';
    return 2;
  }
  // A metafile is a picture, not a map: it can only lie beneath one.
  if (LastExtension(req.input) == ".WMF") {
    err << prefix << "メタファイル (.WMF) は地図として描けません (背景にするには --background): "
        << core::PrintableText(req.input) << '\n';
    return 1;
  }
  // The inputs are found as the open commands find them, a name in other letter case included.
  for (const std::string* in : {&req.input, &req.background}) {
    if (!in->empty() && platform::SameFile(platform::ExistingPath(*in), req.output)) {
      err << prefix << "出力が入力と同じファイルです: " << core::PrintableText(req.output) << '\n';
      return 1;
    }
  }

  std::unique_ptr<QGuiApplication> app = platform::StartHeadlessApplication();
  platform::InstallFontSubstitutions();
  auto ws = std::make_unique<core::Workspace>();
  platform::PrintingHost host(err);
  DrawingResources res;
  if (!ShowRequestedMap(req, host, err, *ws, res)) return 1;
  if (platform::SameFile(core::MapFilePath(*ws, ws->LoadedMapFile), req.output)) {
    err << prefix << "出力がデータの地図ファイルと同じです: " << core::PrintableText(req.output) << '\n';
    return 1;
  }

  if (format == Format::Trx) return SaveImageFile(*ws, host, req.output, err);
  // The faces' own weight, pitch and family, as the window has them (a metafile records them).
  FillMapFonts(*ws);
  for (int i = 0; i < 4; ++i) CreateMapFont(res, *ws, i);
  // The black thick pens widen with the picture's scale.
  CreatePens(res, *ws, req.scale);
  const Extent unscaled = MapExtent(*ws);
  const Extent extent{RoundHalfEven(unscaled.width * req.scale), RoundHalfEven(unscaled.height * req.scale)};
  if (std::string problem = SizeProblem(*ws, extent, format); !problem.empty()) {
    err << prefix << problem << '\n';
    return 1;
  }
  // Every picture measures its texts as a screen does, so area names keep apart alike in all.
  QImage screen(1, 1, QImage::Format_RGB32);
  QPainter screenPainter(&screen);
  platform::PainterDevice measure(screenPainter);
  res.ScreenDevice = &measure;
  std::string file;
  bool encoded = true;
  // The document runs to megabytes for a large map: it goes to the file as the device made it.
  if (format == Format::Svg) {
    file = SvgPicture(*ws, res, extent, req.scale, RequestFlags(req));
  } else if (format == Format::Html) {
    file = WebPage(*ws, res, extent, req.scale, RequestFlags(req));
  } else {
    QByteArray bytes;
    encoded = format == Format::Pdf   ? EncodePdf(*ws, res, extent, req, &bytes)
              : format == Format::Wmf ? EncodeWmf(*ws, res, req, &bytes)
                                      : EncodePng(*ws, res, extent, req, &bytes);
    file = bytes.toStdString();
    if (format == Format::Pdf) file = platform::MendPdfText(file);
  }
  std::string reason;
  if (!encoded || !platform::SaveAtomically(req.output, file, &reason)) {
    err << prefix << core::PrintableText(req.output) << " に書き込めませんでした" << (reason.empty() ? "" : ": ")
        << reason << '\n';
    return 1;
  }
  if (const int leftOut = LeftOutAreaNames(*ws, res, RequestFlags(req)); leftOut > 0)
    err << prefix << LeftOutNamesNote(leftOut) << '\n';
  return 0;
}

int RunLegendTextCommand(const RenderRequest& req, std::ostream& out, std::ostream& err) {
  if (std::string problem = InputChoiceProblem(req.input, req.kind, req.classes, req.choices); !problem.empty()) {
    err << "tiruma2 --legend-text: " << problem << '\n';
    return 2;
  }
  // A blank map has no legend: an IDT map named here is a mistaken data file.
  if (LastExtension(req.input) == ".IDT") {
    err << "ファイル：" << core::PrintableText(platform::AbsolutePath(req.input))
        << " は地図情報ファイル (IDT) で、データファイルではありません。\n";
    return 1;
  }
  std::unique_ptr<QGuiApplication> app = platform::StartHeadlessApplication();
  auto ws = std::make_unique<core::Workspace>();
  platform::PrintingHost host(err);
  DrawingResources res;
  if (!ShowRequestedMap(req, host, err, *ws, res)) return 1;
  out << platform::SjisToUtf8(LegendText(*ws));
  return out.good() ? 0 : 1;
}

}  // namespace map
