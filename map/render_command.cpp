#include "map/render_command.h"

#include <clocale>
#include <QBuffer>
#include <QGuiApplication>
#include <iostream>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/idt_file.h"
#include "core/messages.h"
#include "core/start_up.h"
#include "core/text_utils.h"
#include "map/data_map_render.h"
#include "map/drawing_resources.h"
#include "map/map_transform.h"
#include "map/render_pipeline.h"
#include "platform/file_io.h"
#include "platform/fonts.h"
#include "platform/painter_device.h"
#include "platform/paths.h"
#include "platform/svg_device.h"
#include "platform/text_codec.h"

namespace map {
namespace {

// Larger pictures than this are refused rather than allocated.
constexpr std::int32_t MaxSide = 32767;
constexpr std::int64_t MaxPixels = std::int64_t(1) << 28;  // a 1 GiB image

struct RenderRequest {
  std::string program = "tiruma2";
  std::string input;
  std::string output;
  std::string kind;  // for a data file: choropleth (the default), circle or blank
  int classes = 0;   // for a choropleth: 2..8, or 0 for the setting
};

int Usage(const char* problem) {
  std::fprintf(stderr,
               "tiruma2 --render: %s\nusage: tiruma2 --render MAP.IDT -o OUT.png|OUT.pdf|OUT.svg\n"
               "       tiruma2 --render DATA -o OUT.png|OUT.pdf|OUT.svg [--kind choropleth|circle|blank] [--classes K]\n",
               problem);
  return 2;
}

bool ParseRequest(const std::vector<std::string>& args, RenderRequest* req, const char** problem) {
  std::size_t i = 0;
  if (!args.empty() && args[0] != "--render") req->program = args[i++];
  if (i < args.size() && args[i] == "--render") ++i;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--output") {
      if (i + 1 >= args.size()) {
        *problem = "-o needs a file name";
        return false;
      }
      req->output = args[++i];
    } else if (a == "--kind") {
      if (i + 1 >= args.size() || (args[i + 1] != "choropleth" && args[i + 1] != "circle" && args[i + 1] != "blank")) {
        *problem = "--kind takes choropleth, circle or blank";
        return false;
      }
      req->kind = args[++i];
    } else if (a == "--classes") {
      char* end = nullptr;
      long k = i + 1 < args.size() ? std::strtol(args[i + 1].c_str(), &end, 10) : 0;
      if (i + 1 >= args.size() || *end != '\0' || k < 2 || k > 8) {
        *problem = "--classes takes a number from 2 to 8";
        return false;
      }
      req->classes = static_cast<int>(k);
      ++i;
    } else if (!a.empty() && a[0] == '-') {
      *problem = "unknown option";
      return false;
    } else if (req->input.empty()) {
      req->input = a;
    } else {
      *problem = "more than one map file";
      return false;
    }
  }
  if (req->input.empty()) *problem = "no map file";
  else if (req->output.empty()) *problem = "no output file (-o)";
  return !req->input.empty() && !req->output.empty();
}

void DrawInto(QPainter& painter, core::Workspace& ws, const DrawingResources& res) {
  platform::PainterDevice dev(painter);
  DrawMapToCanvas(ws, res, dev, 1.0, 0, 0, 0);
}

bool EncodePng(core::Workspace& ws, const DrawingResources& res, Extent extent, QByteArray* out) {
  if (static_cast<std::int64_t>(extent.width) * extent.height > MaxPixels) return false;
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

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args) {
  RenderRequest req;
  const char* problem = "";
  if (!ParseRequest(args, &req, &problem)) return Usage(problem);
  std::string extension = core::AsciiUpper(core::SplitPath(req.output).extension);
  if (extension != ".PNG" && extension != ".PDF" && extension != ".SVG")
    return Usage("the output must end in .png, .pdf or .svg");

  std::unique_ptr<QGuiApplication> app;
  if (!QCoreApplication::instance()) {
    // Headless: no display is needed, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tiruma2";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // numbers in files and texts keep their decimal point
  }
  platform::InstallFontSubstitutions();

  auto ws = std::make_unique<core::Workspace>();
  // A white page with black lines, whatever the desktop's colours.
  core::StartUp(*ws, core::StartUpInputFor({req.program}));

  const bool mapFileGiven = core::AsciiUpper(core::SplitPath(req.input).extension) == ".IDT";
  if (mapFileGiven) {
    if (!req.kind.empty() && req.kind != "blank") return Usage("--kind choropleth and circle need a data file");
    std::string mapFile = platform::AbsolutePath(req.input);
    if (!core::ReadMapFile(*ws, mapFile)) {
      core::PrintMessage(std::cerr, 3, platform::Utf8ToSjis(req.input));
      return 1;
    }
    ws->LoadedMapFile = mapFile;
    ws->MapKind = core::MapBlank;
  } else {
    // A data file: its map drawn as the map commands show it after OK with the proposals.
    DataMapKind kind = req.kind == "circle"  ? DataMapKind::Circle
                       : req.kind == "blank" ? DataMapKind::Blank
                                             : DataMapKind::Choropleth;
    DataMapRefusal refusal = ReadDataFile(*ws, req.input);
    if (refusal.message == 0) refusal = PrepareDataMap(*ws, kind, req.classes);
    if (refusal.message != 0) {
      core::PrintMessage(std::cerr, refusal.message, refusal.arg);
      return 1;
    }
  }

  DrawingResources res;
  CreateDrawingResources(res, *ws);
  Extent extent = MapExtent(*ws);
  if (extent.width < 1 || extent.height < 1 || extent.width > MaxSide || extent.height > MaxSide) {
    std::fprintf(stderr, "tiruma2 --render: the map extent %dx%d cannot be drawn\n", extent.width, extent.height);
    return 1;
  }
  QByteArray bytes;
  bool encoded = extension == ".PDF"   ? EncodePdf(*ws, res, extent, &bytes)
                 : extension == ".SVG" ? EncodeSvg(*ws, res, extent, &bytes)
                                       : EncodePng(*ws, res, extent, &bytes);
  if (!encoded || !platform::SaveAtomically(req.output, bytes.toStdString())) {
    std::fprintf(stderr, "tiruma2 --render: %s could not be written\n", req.output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace map
