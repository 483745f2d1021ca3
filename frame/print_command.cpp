#include "frame/print_command.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "core/idt_file.h"
#include "core/printable_text.h"
#include "core/start_up.h"
#include "core/text_utils.h"
#include "frame/data_print.h"
#include "frame/map_print.h"
#include "frame/pdf_file_job.h"
#include "map/area_name_layout.h"
#include "map/data_map_render.h"
#include "map/drawing_resources.h"
#include "map/headless_view.h"
#include "map/map_transform.h"
#include "map/render_command.h"
#include "platform/fonts.h"
#include "platform/headless_app.h"
#include "platform/painter_device.h"
#include "platform/paths.h"
#include "platform/printing_host.h"
#include "platform/same_file.h"
#include "platform/text_codec.h"

namespace frame {
namespace {

QPageSize PageSizeOf(PaperSize paper) {
  switch (paper) {
    case PaperSize::A3: return QPageSize(QPageSize::A3);
    // The Japanese B5 of 182 by 257 mm; Qt's plain B5 is the smaller ISO size.
    case PaperSize::B5: return QPageSize(QPageSize::JisB5);
    case PaperSize::Letter: return QPageSize(QPageSize::Letter);
    default: return QPageSize(QPageSize::A4);
  }
}

// The last extension of the name, upper-cased: "map.2020.pdf" is a PDF.
std::string LastExtension(const std::string& path) {
  const core::PathParts parts = core::SplitPath(path);
  const std::string name = parts.name + parts.extension;
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : core::AsciiUpper(name.substr(dot));
}

bool IsPdfName(const std::string& path) { return LastExtension(path) == ".PDF"; }

// The checks both commands make before anything is read; "" when the request can go on.
std::string RequestProblem(const PrintRequest& req) {
  if (!IsPdfName(req.output)) return "出力の拡張子は .pdf です: " + core::PrintableText(req.output);
  return map::InputChoiceProblem(req.input, req.kind, req.classes, req.choices);
}

// 0 when the request may run; else its exit status, the reason written to err. The input is
// found as the open commands find it, a name in other letter case included.
int Refusal(const PrintRequest& req, const std::string& prefix, std::ostream& err) {
  if (std::string problem = RequestProblem(req); !problem.empty()) {
    err << prefix << problem << '\n';
    return 2;
  }
  // Printing would otherwise overwrite the file it is to read from.
  if (platform::SameFile(platform::ExistingPath(req.input), req.output)) {
    err << prefix << "出力が入力と同じファイルです: " << core::PrintableText(req.output) << '\n';
    return 1;
  }
  return 0;
}

// The reason comes in Shift-JIS and is converted to UTF-8 before it is made printable. Every
// outcome but Printed gives status 1.
int Finish(PrintOutcome outcome, const std::string& prefix, const std::string& error, std::ostream& err) {
  if (outcome == PrintOutcome::Printed) return 0;
  err << prefix << core::PrintableText(platform::SjisToUtf8(error)) << '\n';
  return 1;
}

// Members are destroyed in reverse order, so the workspace goes before the application. The
// callers declare their printer after the session, so it too is gone before the application ends.
struct Session {
  std::unique_ptr<QGuiApplication> app;
  std::unique_ptr<core::Workspace> ws;
};

// "20", "2.5": the scale as the user typed it, without trailing zeros.
std::string FormatScale(double scale) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", scale);
  return buffer;
}

Session Start(const PrintRequest& req) {
  Session s;
  s.app = platform::StartHeadlessApplication();
  platform::InstallFontSubstitutions();
  s.ws = std::make_unique<core::Workspace>();
  // Start-up gets only the program name, so it sees no file to open. The request's margins and
  // copies follow it, as start-up could otherwise replace them.
  core::StartUp(*s.ws, core::StartUpInputFor({req.program}));
  s.ws->PrintMargins = req.margins;
  s.ws->PrintCopies = req.copies;
  return s;
}

}  // namespace

int RunPrintCommand(const PrintRequest& req, std::ostream& err) {
  const std::string prefix = "tiruma2 --print: ";
  if (int refused = Refusal(req, prefix, err)) return refused;
  Session s = Start(req);
  core::Workspace& ws = *s.ws;
  PdfFileJob job(req.output, PageSizeOf(req.paper), req.landscape, PdfDotsPerInch);
  if (!LeavesPrintableArea(job.Page(), MarginsInDots(PdfDotsPerInch, req.margins))) {
    err << prefix << "余白で印刷できる範囲がありません\n";
    return 2;
  }
  platform::PrintingHost host(err);
  map::HeadlessView view;
  map::ApplySettingChoices(ws, req.choices);
  if (!map::ShowInputMap(ws, host, view, req.input, req.kind, req.classes, req.choices, err)) return 1;
  if (platform::SameFile(core::MapFilePath(ws, ws.LoadedMapFile), req.output)) {
    err << prefix << "出力がデータの地図ファイルと同じです: " << core::PrintableText(req.output) << '\n';
    return 1;
  }
  ws.PrintScale = req.scale;
  // A fixed scale prints what the page holds; what it cuts off is said, as the file looks whole.
  if (const MapPrintLayout layout = LayoutMapPrint(ws, job.Page()); !MapFitsLayout(ws, layout)) {
    const map::Extent extent = map::MapExtent(ws);
    const auto mm = [&](double dots) { return std::to_string(static_cast<long>(dots * 25.4 / PdfDotsPerInch + 0.5)); };
    err << prefix << "倍率 " << core::PrintableText(FormatScale(req.scale)) << " では地図 (" << mm(extent.width * layout.scale)
        << " × " << mm(extent.height * layout.scale) << " mm) が印刷できる範囲 (" << mm(layout.printableWidth) << " × "
        << mm(layout.printableHeight) << " mm) に収まらず、はみ出した部分は印刷されません (--scale auto で用紙に合わせます)\n";
  }
  map::DrawingResources res;
  map::CreateDrawingResources(res, ws);
  // Texts measured as on the screen, so that the area names stand where every picture has them.
  QImage screen(1, 1, QImage::Format_RGB32);
  QPainter screenPainter(&screen);
  platform::PainterDevice measure(screenPainter);
  res.ScreenDevice = &measure;
  std::string error;
  const int result = Finish(PrintMap(ws, res, job, nullptr, &error), prefix, error, err);
  if (result != 0) return result;
  if (const int leftOut = map::LeftOutAreaNames(ws, res, map::Monochrome); leftOut > 0)
    err << prefix << map::LeftOutNamesNote(leftOut) << '\n';
  return result;
}

int RunPrintDataCommand(const PrintRequest& req, std::ostream& err) {
  const std::string prefix = "tiruma2 --print-data: ";
  if (int refused = Refusal(req, prefix, err)) return refused;
  // A map image or a map holds no table to list; --print prints their maps.
  const std::string ext = LastExtension(req.input);
  if (ext == ".TRX" || ext == ".IDT" || ext == ".WMF") {
    err << prefix << "データファイル (.DAT) を指定してください。" << core::PrintableText(req.input)
        << " はデータファイルではありません (地図は --print で印刷します)\n";
    return 2;
  }
  Session s = Start(req);
  core::Workspace& ws = *s.ws;
  ws.DataPrintColumns = req.columns;
  ws.DataPrintLineInterval = req.lineInterval;
  PdfFileJob job(req.output, PageSizeOf(req.paper), req.landscape, PdfDotsPerInch);
  const PageMetrics page = job.Page();
  DataPrintFont font;
  font.points = req.fontSize;
  if (std::string problem = DataLayoutProblem(LayoutDataPrint(ws, page, TextHeightInDots(font.points, page.dotsPerInch)));
      !problem.empty()) {
    err << prefix << core::PrintableText(platform::SjisToUtf8(problem)) << '\n';
    return 2;
  }
  platform::PrintingHost host(err);
  if (!map::OpenDataFile(ws, host, req.input)) return 1;
  std::string error;
  return Finish(PrintData(ws, font, job, nullptr, &error), prefix, error, err);
}

}  // namespace frame
