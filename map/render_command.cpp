#include "map/render_command.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <memory>

#include "core/idt_file.h"
#include "core/image_file.h"
#include "core/messages.h"
#include "core/printable_text.h"
#include "core/start_up.h"
#include "core/text_utils.h"
#include "map/blank_map_command.h"
#include "map/drawing_resources.h"
#include "map/headless_view.h"
#include "map/map_transform.h"
#include "map/render_pipeline.h"
#include "platform/file_io.h"
#include "platform/fonts.h"
#include "platform/headless_app.h"
#include "platform/null_device.h"
#include "platform/painter_device.h"
#include "platform/paths.h"
#include "platform/printing_host.h"
#include "platform/same_file.h"
#include "platform/svg_device.h"
#include "platform/text_codec.h"

namespace map {
namespace {

// Larger pictures than this are refused rather than allocated.
constexpr std::int32_t MaxSide = 32767;
constexpr std::int64_t MaxPixels = std::int64_t(1) << 28;  // a 1 GiB image

enum class Format { None, Png, Pdf, Svg, Trx };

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
         : ext == ".TRX" ? Format::Trx
                         : Format::None;
}

void DrawInto(QPainter& painter, core::Workspace& ws, const DrawingResources& res) {
  platform::PainterDevice dev(painter);
  DrawMapToCanvas(ws, res, dev, 1.0, 0, 0, 0);
}

bool EncodePng(core::Workspace& ws, const DrawingResources& res, Extent extent, QByteArray* out) {
  QImage image(extent.width, extent.height, QImage::Format_RGB32);
  if (image.isNull()) return false;
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawInto(painter, ws, res);
  }
  QBuffer buffer(out);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "PNG");
}

bool EncodePdf(core::Workspace& ws, const DrawingResources& res, Extent extent, QByteArray* out) {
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
  DrawInto(painter, ws, res);
  return painter.end();
}

bool EncodeSvg(core::Workspace& ws, const DrawingResources& res, Extent extent, QByteArray* out) {
  platform::SvgDevice dev;
  DrawMapToCanvas(ws, res, dev, 1.0, 0, 0, 0);
  std::string doc = dev.Finish(extent.width, extent.height);
  *out = QByteArray(doc.data(), static_cast<qsizetype>(doc.size()));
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
  if (read.ok()) return true;
  core::ShowMessage(host, 4, platform::Utf8ToSjis(platform::FileNameOf(path)));
  err << "tiruma2 --render: " << core::PrintableText(read.detail) << '\n';
  return false;
}

// The map image of the shown map, with its texts in the form a drawing leaves them (the
// class limits tidied), as the save command would write it after the window showed the map.
int SaveImageFile(core::Workspace& ws, platform::Host& host, const DrawingResources& res, const std::string& path,
                  std::ostream& err) {
  platform::NullDevice dev;
  DrawMapToCanvas(ws, res, dev, 1.0, 0, 0, 0);
  if (!core::ImageFileBytes(ws)) {
    core::ShowUnstorableName(host, core::ImageFileMapName(ws));
    return 1;
  }
  if (!core::WriteImageFile(ws, path)) {
    err << "tiruma2 --render: " << core::PrintableText(path) << " に書き込めませんでした\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunRenderCommand(const RenderRequest& req, std::ostream& err) {
  const std::string prefix = "tiruma2 --render: ";
  const Format format = OutputFormat(req.output);
  if (format == Format::None) {
    err << prefix << "出力の拡張子は .png, .pdf, .svg, .trx のどれかです: " << core::PrintableText(req.output) << '\n';
    return 2;
  }
  const bool mapFileGiven = LastExtension(req.input) == ".IDT";
  const bool imageGiven = LastExtension(req.input) == ".TRX";
  if (mapFileGiven && req.kind && *req.kind != DataMapKind::Blank) {
    err << prefix << "--kind choropleth と circle にはデータファイルが要ります\n";
    return 2;
  }
  // A map image holds its kind and classes itself.
  if (imageGiven && (req.kind || req.classes != 0)) {
    err << prefix << "--kind と --classes は地図イメージファイル (.trx) には使えません\n";
    return 2;
  }
  // The input is found as the open commands find it, a name in other letter case included.
  if (LastExtension(req.input) == ".WMF") {
    err << prefix << "メタファイル (.WMF) はまだ開けません: " << core::PrintableText(req.input) << '\n';
    return 1;
  }
  if (platform::SameFile(platform::ExistingPath(req.input), req.output)) {
    err << prefix << "出力が入力と同じファイルです: " << core::PrintableText(req.output) << '\n';
    return 1;
  }

  std::unique_ptr<QGuiApplication> app = platform::StartHeadlessApplication();
  platform::InstallFontSubstitutions();
  auto ws = std::make_unique<core::Workspace>();
  // A white page with black lines, whatever the desktop's colours.
  core::StartUp(*ws, core::StartUpInputFor({req.program}));

  // The commands of the menus, their messages printed and their dialogs accepted.
  platform::PrintingHost host(err);
  HeadlessView view;
  const bool shown =
      imageGiven     ? OpenImageFile(*ws, host, req.input, err)
      : mapFileGiven ? ShowBlankMap(*ws, host, view, BlankMapSource::ChosenFile, platform::AbsolutePath(req.input))
                     : OpenDataFile(*ws, host, req.input) &&
                           ShowDataMap(*ws, host, view, req.kind.value_or(DataMapKind::Choropleth), req.classes);
  if (!shown) return 1;
  if (platform::SameFile(core::MapFilePath(*ws, ws->LoadedMapFile), req.output)) {
    err << prefix << "出力がデータの地図ファイルと同じです: " << core::PrintableText(req.output) << '\n';
    return 1;
  }

  DrawingResources res;
  CreateDrawingResources(res, *ws);
  if (format == Format::Trx) return SaveImageFile(*ws, host, res, req.output, err);
  const Extent extent = MapExtent(*ws);
  if (std::string problem = SizeProblem(*ws, extent, format); !problem.empty()) {
    err << prefix << problem << '\n';
    return 1;
  }
  QByteArray bytes;
  const bool encoded = format == Format::Pdf   ? EncodePdf(*ws, res, extent, &bytes)
                       : format == Format::Svg ? EncodeSvg(*ws, res, extent, &bytes)
                                               : EncodePng(*ws, res, extent, &bytes);
  if (!encoded || !platform::SaveAtomically(req.output, bytes.toStdString())) {
    err << prefix << core::PrintableText(req.output) << " に書き込めませんでした\n";
    return 1;
  }
  return 0;
}

}  // namespace map
