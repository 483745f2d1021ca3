// The print commands, the preview and the full-screen view of the frame.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "data/gui/data_window.h"
#include "frame/data_print.h"
#include "frame/gui/dialog_parts.h"
#include "frame/gui/full_screen.h"
#include "frame/gui/map_main.h"
#include "frame/gui/print_dialogs.h"
#include "frame/map_print.h"
#include "frame/print_fields.h"
#include "frame/print_preview.h"
#include "frame/printer_job.h"
#include "map/gui/draw_window.h"
#include "map/render_pipeline.h"
#include "platform/fonts.h"
#include "platform/painter_device.h"
#include "platform/print_server.h"

namespace frame {
namespace {

const platform::BoxStyle kRefused{platform::Buttons::Ok, platform::Icon::Exclamation};
constexpr int kPrintServerWaitMs = 5000;

// The faces a printer can print with: the installed ones and the configured Japanese faces
// that stand for installed ones.
std::vector<std::string> PrinterFaces() {
  // Configured faces come first, then the installed families not yet in the list. The comparison
  // is made on the Shift-JIS form, the one the dialog and the print font use.
  std::vector<std::string> faces;
  for (const QString& face : platform::SubstitutedFaces()) faces.push_back(Sjis(face));
  for (const QString& family : QFontDatabase::families()) {
    const std::string face = Sjis(family);
    if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
  }
  return faces;
}

}  // namespace

// Gives the one printer that both print commands, the setup dialog and the preview share, created
// on first use. The resolution is checked on each call, because the setup dialog can switch
// between a real printer and PDF at any time; callers therefore ask again instead of keeping page
// metrics across a dialog.
QPrinter& TMapMain::Printer() {
  if (!printer_) {
    // The printer asks the print server for its printers, and waits as long as the server
    // keeps silent: a server that does not answer in time is left out for this run.
    if (platform::AskPrintServer(kPrintServerWaitMs) == platform::PrintServer::Silent) {
      // This has to come before the QPrinter is constructed, since its construction is what would
      // wait for the silent server.
      platform::ForgetPrintServer();
      host_.ShowBox(Sjis(U("印刷サーバーが応答しません。プリンタには印刷できません (PDF ファイルには印刷できます)。")),
                    Sjis(U("警告")), kRefused);
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // With the full page set, the painter's origin is the corner of the paper, not of the
    // printable area.
    printer_->setFullPage(true);
  }
  // A real printer prints in its own dots; the PDF printer in those of --print.
  if (printer_->outputFormat() == QPrinter::PdfFormat && printer_->resolution() != PdfDotsPerInch)
    printer_->setResolution(PdfDotsPerInch);
  return *printer_;
}

// The parent is the print dialog the button was pressed in, so the setup opens above it. The
// result is not looked at: the callers read the printer's state afterwards.
void TMapMain::PrinterSetupClick(QWidget* parent) {
  QPrintDialog dialog(&Printer(), parent);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  RunDialog(dialog);
  // The dialogs' copies field counts the copies; each is a page of its own.
  Printer().setCopyCount(1);
}

// The printer is unready only while it prints to PDF and has no file name. The setup dialog is
// offered once; if it is cancelled, the second check still finds no name and the print is dropped.
bool TMapMain::PrinterReady(QWidget* parent) {
  auto unset = [this] { return Printer().outputFormat() == QPrinter::PdfFormat && Printer().outputFileName().isEmpty(); };
  if (unset()) PrinterSetupClick(parent);
  return !unset();
}

// Takes the margins and copies together or not at all: on a problem the user is told and the
// workspace keeps its former values.
bool TMapMain::StorePrintFields(const PrintFieldTexts& texts) {
  PrintFieldValues values;
  const std::string problem = ReadPrintFields(texts, PageMetricsOf(Printer()), &values);
  if (!problem.empty()) {
    host_.ShowBox(problem, Sjis(U("警告")), kRefused);
    return false;
  }
  ws_.PrintMargins = values.margins;
  ws_.PrintCopies = values.copies;
  return true;
}

// Runs the map print dialog until it gives usable fields or is cancelled. A refused field or a
// closed preview leads back to the same dialog with its texts kept, since Fill is called once,
// before the loop.
void TMapMain::PrintMapClick() {
  if (!mapPrint_) {
    mapPrint_ = new TMapPrintDialog(this);
    connect(mapPrint_->PrtSet, &QPushButton::clicked, this, [this] { PrinterSetupClick(mapPrint_); });
  }
  mapPrint_->Fill(ws_);
  PlaceDialog(*mapPrint_, 20 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  for (;;) {
    const int result = RunDialog(*mapPrint_);
    const bool wanted = result == QDialog::Accepted || result == PreviewResult;
    long double scale = 0;
    if (!ReadPrintScale(mapPrint_->ScaleText(), &scale)) {
      // A cancel with an unreadable scale leaves without a message; only OK and preview insist on
      // a correction.
      if (!wanted) return;
      host_.ShowBox(Sjis(U("倍率は「自動調整」か数で指定してください。")), Sjis(U("警告")), kRefused);
      continue;
    }
    PrintFieldValues values;
    if (!wanted) {
      // Cancel keeps what was typed, as far as it can be used.
      StorePrintScale(ws_, scale);
      if (ReadPrintFields(mapPrint_->Texts(), PageMetricsOf(Printer()), &values).empty()) {
        ws_.PrintMargins = values.margins;
        ws_.PrintCopies = values.copies;
      }
      return;
    }
    // The fields go into the workspace before the preview, because the layout is worked out from
    // the workspace.
    if (!StorePrintFields(mapPrint_->Texts())) continue;
    StorePrintScale(ws_, scale);
    if (result == PreviewResult) {
      ShowPrintPreview(LayoutMapPrint(ws_, PageMetricsOf(Printer())));
      continue;
    }
    break;
  }
  // Asked only now, so that looking at the preview never demands a file name.
  if (!PrinterReady(mapPrint_)) return;
  RunPrintJob([this](PrintJob& job, const AbortCheck& aborted, std::string* error) {
    return PrintMap(ws_, drawWindow_->Resources(), job, aborted, error);
  });
}

// Runs a print function for either command, with the abort form shown, and reports its outcome.
// The function gets a check to call between its steps and a string for the text of a failure.
void TMapMain::RunPrintJob(const std::function<PrintOutcome(PrintJob&, const AbortCheck&, std::string*)>& print) {
  if (!abortForm_) abortForm_ = new TAbortForm(this);
  PrinterJob job(Printer());
  std::string error;
  PrintOutcome outcome;
  {
    // The block ends the wait cursor before a message box can open.
    platform::WaitCursor wait(host_);
    abortForm_->show();
    // Lets the abort form appear before printing occupies the event loop.
    QApplication::processEvents();
    // The abort button is seen between copies and pages.
    outcome = print(job,
                    [this] {
                      // A press of the button only reaches the form when events are handled, so
                      // they are handled before the request is read.
                      QApplication::processEvents();
                      return abortForm_->TakeRequest();
                    },
                    &error);
    abortForm_->hide();
  }
  if (outcome == PrintOutcome::Failed)
    host_.ShowBox(error, Sjis(U("エラー")), {platform::Buttons::Ok, platform::Icon::Stop});
  // An outcome that is neither failed nor printed passes without a word.
  if (outcome == PrintOutcome::Printed) {
    const QString file = Printer().outputFileName();
    host_.ShowStatus(Sjis(file.isEmpty() ? U("印刷しました。") : U("印刷しました：") + QFileInfo(file).fileName()));
  }
}

// Draws the page into the preview dialog's own image and shows it until it is closed. The geometry
// counts caption and borders, which the client size must leave out: with a width of 600, a height
// of 800, a caption of 20 and a frame of 2, the client is 596 by 776.
void TMapMain::ShowPrintPreview(const MapPrintLayout& layout) {
  if (!preview_) preview_ = new TPreviewDialog(this);
  const PageMetrics page = PageMetricsOf(Printer());
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const QRect client = rect();
  PreviewGeometry g;
  {
    platform::WaitCursor wait(host_);
    g = PreviewGeometryFor(page, client.right() + 1, client.bottom() + 1, metrics_.CaptionHeight, frame);
    const int clientWidth = g.width - 2 * frame;
    const int clientHeight = g.height - metrics_.CaptionHeight - 2 * frame;
    // Centred over the frame's client area: for a client 1000 wide and a preview of 600 the left
    // edge lies 200 in.
    const QPoint top = mapToGlobal(QPoint((client.width() - g.width) / 2, 0));
    preview_->setGeometry(top.x(), top.y(), clientWidth, clientHeight);
    preview_->setFixedSize(clientWidth, clientHeight);
    QImage& image = preview_->Image();
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterDevice device(painter);
    DrawPrintPreview(ws_, drawWindow_->Resources(), device, g, layout, page, clientWidth, clientHeight);
    // Whatever the device still holds must reach the image while the painter is active.
    device.Flush();
  }
  RunDialog(*preview_);
}

void TMapMain::PrintDataClick() {
  if (!dataPrint_) {
    dataPrint_ = new TDataPrintDialog(this);
    connect(dataPrint_->PrtSet, &QPushButton::clicked, this, [this] { PrinterSetupClick(dataPrint_); });
  }
  // The face and size start from the defaults at each opening; the remaining fields are filled
  // from the workspace.
  const DataPrintFont initial;
  dataPrint_->Fill(ws_, PrinterFaces(), initial.face, initial.points);
  PlaceDialog(*dataPrint_, 20 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  // The grid's edit fields are stored first, so that layout and print, which read the workspace,
  // find them there.
  if (dataWindow_) dataWindow_->Grid().StoreEditFields();
  DataPrintFont font;
  for (;;) {
    if (RunDialog(*dataPrint_) != QDialog::Accepted) return;
    DataPrintValues values;
    std::string problem = ReadDataPrintFields(dataPrint_->DataTexts(), &values);
    PrintFieldValues shared;
    // Read only when the data fields were in order, so one problem is shown at a time.
    if (problem.empty()) problem = ReadPrintFields(dataPrint_->Texts(), PageMetricsOf(Printer()), &shared);
    if (problem.empty()) {
      // OK stores what was typed; a layout with no line to print is refused afterwards.
      ws_.PrintMargins = shared.margins;
      ws_.PrintCopies = shared.copies;
      ws_.DataPrintColumns = values.columns;
      ws_.DataPrintLineInterval = values.lineInterval;
      const PageMetrics page = PageMetricsOf(Printer());
      // The layout reads the columns, interval and margins from the workspace, so it must follow
      // the assignments above.
      problem = DataLayoutProblem(LayoutDataPrint(ws_, page, TextHeightInDots(values.fontSize, page.dotsPerInch)));
    }
    if (!problem.empty()) {
      host_.ShowBox(problem, Sjis(U("警告")), kRefused);
      continue;
    }
    font.face = dataPrint_->Face();
    font.points = values.fontSize;
    break;
  }
  if (!PrinterReady(dataPrint_)) return;
  // The font is captured by value; it is not kept in the workspace.
  RunPrintJob([this, font](PrintJob& job, const AbortCheck& aborted, std::string* error) {
    return PrintData(ws_, font, job, aborted, error);
  });
}

// Draws the map into a picture of the screen's size and shows it under a blank cursor, then puts
// the window back as it was.
void TMapMain::FullScreenClick() {
  // Noted before the window is maximized, or the former state would be lost.
  const bool wasMaximized = isMaximized();
  showMaximized();
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // Without any screen a picture of 1024 by 768 is drawn.
  const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(ws_.WindowColour));
  {
    QPainter painter(&picture);
    platform::PainterDevice device(painter);
    map::DrawMapToDC(ws_, drawWindow_->Resources(), device, 1.0, 0, 0, 0);
    device.Flush();
  }
  QApplication::setOverrideCursor(Qt::BlankCursor);
  {
    // The cover takes over the picture, and is gone before the cursor comes back and the window
    // changes size.
    TFullScreenCover cover(this, std::move(picture));
    cover.Run();
  }
  QApplication::restoreOverrideCursor();
  if (!wasMaximized) showNormal();
  update();
  RepaintMap();
}

}  // namespace frame
