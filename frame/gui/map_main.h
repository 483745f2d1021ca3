#pragma once
// TMapMain: the frame window of TIRUMA2. It owns the menus, the tool bar, the data window and
// the map window side by side, the command enabling and the settings dialogs; nearly every
// command forwards to the window or module that does the work.
#include <QAction>
#include <QHash>
#include <QSet>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/start_up.h"
#include "core/workspace.h"
#include "frame/menu_state.h"
#include "frame/print_job.h"
#include "frame/tools_menu.h"
#include "frame/zoom.h"
#include "frame/gui/status_line.h"
#include "frame/window_metrics.h"
#include "platform/host.h"

class QDialog;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPainter;
class QPrinter;
class QToolButton;

namespace map {
class TDrawWindow;
class StatisticsCommands;
class DesktopExportDialogs;
class QtMapClipboard;
struct ExportContext;
}  // namespace map

namespace data {
class TDataWindow;
class DataMenuHandlers;
class MapWindowLink;
}  // namespace data

namespace frame {

class THelpWindow;
class TDrawSizeDialog;
class TDrawPosDialog;
class TSepNumDialog;
class TPatternDialog;
class TTitlePosDialog;
class TIndexPosDialog;
class TDecorFontDialog;
class TAreaDispDialog;
class TBorderStyleDialog;
class TFillColorDialog;
class TDirSelectDialog;
class TDataExtDialog;
class TItemLenDialog;
class TAboutBaseMapDialog;
class TIniEmbDialog;
class TMapPrintDialog;
class TDataPrintDialog;
class TAbortForm;
class TPreviewDialog;
struct MapPrintLayout;
struct PrintFieldTexts;

class TMapMain : public QMainWindow {
  Q_OBJECT

 public:
  TMapMain(core::Workspace& ws, platform::Host& host, QWidget* parent = nullptr);
  ~TMapMain() override;

  // The creation steps: StartUp, tools menu, metrics, placement, fonts, then the children
  // and the dialogs.
  void Init(const core::StartUpInput& input);
  // Whether the settings ask for a maximised frame at start.
  bool StartMaximized() const;
  // Opens the command-line file by its kind; run once every window exists.
  void OpenStartFile();

  const WindowMetrics& Metrics() const { return metrics_; }
  QAction* Item(const QString& name) const { return items_.value(name); }
  QMenu* Menu(const QString& name) const;
  QToolButton* Button(const QString& name) const;
  QMdiSubWindow* DataChild() const { return dataChild_; }
  QMdiSubWindow* MapChild() const { return mapChild_; }
  map::TDrawWindow* DrawWindow() const { return drawWindow_; }
  data::TDataWindow* DataWindow() const { return dataWindow_; }
  data::DataMenuHandlers* DataCommands() const { return dataCommands_.get(); }
  map::StatisticsCommands* StatisticsCommands() const { return statistics_.get(); }
  map::DesktopExportDialogs* ExportDialogs() const { return exportDialogs_.get(); }
  StatusLine& Status() { return statusLine_; }
  THelpWindow* HelpWindow() const { return help_; }

  // Shows a dialog modally; tests replace it to fill the fields and answer for the user.
  std::function<int(QDialog&)> RunDialog;
  // Starts a tools-menu program; tests replace it to record what would start.
  std::function<void(const ToolEntry&)> StartTool;

  // Places a dialog at the frame's top-left corner plus the given pixels.
  void PlaceDialog(QWidget& dialog, int right, int down) const;
  // Items whose command this build does not offer yet: shown, never enabled.
  bool Offered(const QString& item) const;

  // The enabling table applied to the items.
  void MenuCheck();
  // Lays out the two children side by side (the layout timer's event).
  void DoneResize();
  // Whether a resize waits for the layout timer to lay the children out.
  bool LayoutPending() const { return timer1_.isActive(); }

  // Decoration arming, zoom, help, tools.
  void ArmDecorationClick(int mode);
  void SpeedExLarge();
  void SpeedExSmall();
  void FitToWindowClick();
  void MapHelpClick();
  void TechHelpClick();
  void NewMenuClick(int index);
  void AboutTirumaClick();

  // Settings dialogs of the "条件" menu.
  void DefDrawSizeClick();
  void DefDrawPositionClick();
  void DefSepNumberClick();
  void DefPaintStyleClick();
  void DefTitleClick();
  void DefIndexClick();
  void DefDecorClick();
  void DefAreaNameClick();
  void LineWidthClick();

  // Map image file commands of the 画像 menu.
  void TRXSaveClick();
  void TRXLoadClick();

  // Environment dialogs.
  void DefDataDirClick();
  void DefDataExtClick();
  void DefAreaLengthClick();
  void AboutBaseMapClick();
  void SelectBaseClick();
  void WhiteSelMapClick();
  void DefINIFileClick();

  // Printing, preview and full screen.
  void PrintMapClick();
  void PrintDataClick();
  void FullScreenClick();
  // The printer the print commands use; the printer set-up button chooses it (or a PDF file).
  QPrinter& Printer();
  TMapPrintDialog* MapPrintDialog() const { return mapPrint_; }
  TDataPrintDialog* DataPrintDialog() const { return dataPrint_; }
  TPreviewDialog* PreviewDialog() const { return preview_; }
  TAbortForm* AbortForm() const { return abortForm_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;  // WindowSize
  void closeEvent(QCloseEvent* event) override;    // CanQuit, then QuitProg
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The tool-bar panel's font, which also gives the window metrics.
  static constexpr int kPanelFontHeight = -12;
  void PlaceFrame();
  // The zoom buttons show the magnification they set at its own size.
  void EndFit();
  void BuildMenus();
  void BuildToolBar();
  void BuildChildren();
  void InsertTools();
  void UpdateWindowList();
  // The key is the shortcut of a menu item.
  bool IsShortcut(const QKeyEvent& key) const;
  void Connect(const QString& item, std::function<void()> handler);
  void SetEnabled(const QString& item, bool enabled);
  void RefreshOffered();
  bool CanQuit();
  void QuitProg();
  void RepaintMap();
  void MapFontChanged(int which);
  void PaintSwatch(QPainter& painter, const QRect& rect, int pattern);
  bool ClipboardHasText() const;
  void OpenHelp(const char* extension);
  // The map-selection dialog with a caption, placed right and down in pixels: the chosen
  // name on OK.
  std::optional<std::string> ChooseIdt(const char* caption, int right, int down);
  void PrinterSetupClick(QWidget* dialog);
  // With no printer and no PDF file chosen, the set-up dialog first; false when still none.
  bool PrinterReady(QWidget* parent);
  // A job on the printer with the abort form shown; its failure in a box captioned "エラー".
  void RunPrintJob(const std::function<PrintOutcome(PrintJob&, const AbortCheck&, std::string*)>& print);
  // The preview of the page at the print layout, drawn with the window's pens.
  void ShowPrintPreview(const MapPrintLayout& layout);
  // The fields of a print dialog, stored when they are good; else their message is shown.
  bool StorePrintFields(const PrintFieldTexts& texts);

  core::Workspace& ws_;
  StatusLine statusLine_;  // passes everything on to the host it was given
  platform::Host& host_;   // the status line: the commands' reports reach it
  WindowMetrics metrics_;
  QHash<QString, QAction*> items_;
  QHash<QString, QMenu*> menus_;
  QHash<QString, QToolButton*> buttons_;
  QHash<QString, std::function<void()>> handlers_;
  QSet<QString> pending_;  // commands whose window support is not in this build
  QWidget* panel_ = nullptr;  // Panel1
  QMdiArea* mdi_ = nullptr;
  QMdiSubWindow* dataChild_ = nullptr;
  QMdiSubWindow* mapChild_ = nullptr;
  map::TDrawWindow* drawWindow_ = nullptr;
  data::TDataWindow* dataWindow_ = nullptr;
  std::unique_ptr<data::MapWindowLink> mapLink_;
  std::unique_ptr<data::DataMenuHandlers> dataCommands_;
  std::unique_ptr<map::StatisticsCommands> statistics_;
  std::unique_ptr<map::DesktopExportDialogs> exportDialogs_;
  std::unique_ptr<map::QtMapClipboard> mapClipboard_;
  std::unique_ptr<map::ExportContext> export_;
  QLabel* rowIndicator_ = nullptr;
  QTimer timer1_;
  std::vector<ToolEntry> tools_;
  std::vector<QAction*> toolItems_;
  std::vector<QAction*> windowItems_;
  std::vector<QAction*> shortcutItems_;
  bool closing_ = false;
  bool shutDown_ = false;
  QDialog* about_ = nullptr;

  THelpWindow* help_ = nullptr;
  TDrawSizeDialog* drawSize_ = nullptr;
  TDrawPosDialog* drawPos_ = nullptr;
  TSepNumDialog* sepNum_ = nullptr;
  TPatternDialog* pattern_ = nullptr;
  TTitlePosDialog* titlePos_ = nullptr;
  TIndexPosDialog* indexPos_ = nullptr;
  TDecorFontDialog* decorFont_ = nullptr;
  TAreaDispDialog* areaDisp_ = nullptr;
  TBorderStyleDialog* borderStyle_ = nullptr;
  TFillColorDialog* fillColor_ = nullptr;
  TDirSelectDialog* dirSelect_ = nullptr;
  TDataExtDialog* dataExt_ = nullptr;
  TItemLenDialog* itemLen_ = nullptr;
  TAboutBaseMapDialog* aboutBaseMap_ = nullptr;
  TIniEmbDialog* iniEmb_ = nullptr;
  TMapPrintDialog* mapPrint_ = nullptr;
  TDataPrintDialog* dataPrint_ = nullptr;
  TAbortForm* abortForm_ = nullptr;
  TPreviewDialog* preview_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace frame
