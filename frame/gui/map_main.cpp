/*
 * Builds and runs the program's frame window: it loads the settings, places the frame, creates the
 * data window and the map window side by side, and ties command names to the code that carries
 * them out. The constructor makes the menus and the tool bar, Init creates the children and the
 * dialogs, and OpenStartFile may follow once those exist. Menu items and buttons look their
 * command up by name in a handler table, and MenuCheck decides from the workspace which items are
 * enabled. Resizes go through a short timer to DoneResize, which divides the area between the
 * children. Closing asks CanQuit first, then QuitProg stores the window position in the workspace
 * and shuts the core down once.
 */
#include "frame/gui/map_main.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include "core/messages.h"
#include "core/settings_file.h"
#include "core/statistics.h"
#include "core/text_utils.h"
#include "data/data_file.h"
#include "data/gui/data_menu_handlers.h"
#include "data/gui/data_window.h"
#include "frame/command_table.h"
#include "frame/decoration_arming.h"
#include "frame/gui/caption_fit.h"
#include "frame/gui/dialog_parts.h"
#include "frame/gui/glyph.h"
#include "frame/gui/environment_dialogs.h"
#include "frame/gui/font_dialogs.h"
#include "frame/gui/help_window.h"
#include "frame/gui/number_dialogs.h"
#include "frame/gui/option_dialogs.h"
#include "frame/gui/pattern_dialog.h"
#include "frame/gui/print_dialogs.h"
#include "frame/image_file_commands.h"
#include "frame/resolve_fonts.h"
#include "frame/start_file.h"
#include "map/blank_map_command.h"
#include "map/background_metafile.h"
#include "map/drawing_resources.h"
#include "map/export_commands.h"
#include "map/gui/draw_window.h"
#include "map/gui/export_dialogs.h"
#include "map/gui/statistics_commands.h"
#include "platform/painter_device.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "platform/window_place.h"

// The icons live in this static library; the resource must be registered by name.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace frame {

namespace {

constexpr int kLeftMaximum = 32767;  // "Position = MAXIMUM"
constexpr int kLeftIcon = 32766;     // "Position = ICON"

}  // namespace

// host_ is bound to the statusLine_ member, not to the host parameter, so whatever is later given
// host_ talks to the status line. The data and map windows do not exist until Init has run; until
// then their pointers are null.
TMapMain::TMapMain(core::Workspace& ws, platform::Host& host, QWidget* parent)
    : QMainWindow(parent), ws_(ws), statusLine_(host), host_(statusLine_) {
  InitIconResources();
  setObjectName("MapMain");
  setWindowTitle(QStringLiteral("TirumaII"));
  setWindowIcon(Glyph("tiruma2"));
  RunDialog = [](QDialog& dialog) { return dialog.exec(); };
  // Every dialog of the program shows its whole caption.
  qApp->installEventFilter(new CaptionFitter(this));
  StartTool = [](const ToolEntry& tool) {
    QStringList arguments;
    for (const std::string& a : tool.arguments) arguments << QString::fromStdString(a);
    // The tools file is the user's own; its programs start without a shell.
    QProcess::startDetached(QString::fromStdString(platform::ExistingPath(tool.program)), arguments);
  };
  timer1_.setObjectName("Timer1");
  // Each resize event restarts this single-shot timer, so a burst of events ends in one layout, 10
  // ms after the last of them.
  timer1_.setInterval(10);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, &TMapMain::DoneResize);
  // The menus come first: the tool bar takes its tool tips from the menu items and its enabled
  // state from the handlers connected there. BuildChildren later needs the row label made by the
  // one and the MDI area made by the other.
  BuildMenus();
  BuildToolBar();
}

// Defined here, where the types are complete: the header only forward-declares several classes
// held in unique_ptr, and their deletion could not be compiled there.
TMapMain::~TMapMain() = default;

// Each step uses what earlier ones left: PlaceFrame needs the caption height from metrics_ and the
// rectangle in the workspace, and BuildChildren needs the metrics and the panel. It is meant to
// run once, since it creates new children and dialogs each time.
void TMapMain::Init(const core::StartUpInput& input) {
  {
    // The inner block limits the wait cursor's lifetime to the start-up work.
    platform::WaitCursor wait(host_);
    core::StartUp(ws_, input);
  }
  tools_ = ReadToolsMenu(ws_);
  InsertTools();
  metrics_ = ComputeWindowMetrics(style()->pixelMetric(QStyle::PM_TitleBarHeight), kPanelFontHeight);
  PlaceFrame();
  ResolveFonts(ws_, metrics_.FontHeight);
  BuildChildren();

  // The frame is the parent of these dialogs, so Qt deletes them with it. They are kept between
  // uses rather than created for each command.
  help_ = new THelpWindow(this);
  drawSize_ = new TDrawSizeDialog(this);
  drawPos_ = new TDrawPosDialog(this);
  sepNum_ = new TSepNumDialog(this);
  // The pattern dialog has no brushes of its own; it calls back into PaintSwatch, which takes them
  // from the map window. That window must therefore exist before a swatch is painted.
  pattern_ = new TPatternDialog(this, [this](QPainter& p, const QRect& r, int pattern) { PaintSwatch(p, r, pattern); });
  titlePos_ = new TTitlePosDialog(this);
  indexPos_ = new TIndexPosDialog(this);
  decorFont_ = new TDecorFontDialog(this);
  areaDisp_ = new TAreaDispDialog(this);
  borderStyle_ = new TBorderStyleDialog(this);
  fillColor_ = new TFillColorDialog(this);
  dirSelect_ = new TDirSelectDialog(this);
  dataExt_ = new TDataExtDialog(this);
  itemLen_ = new TItemLenDialog(this);
  aboutBaseMap_ = new TAboutBaseMapDialog(this);
  iniEmb_ = new TIniEmbDialog(this);
}

// Either mark is enough: the state text "MAX", compared exactly, or a left edge of 32767.
// PlaceFrame replaces that left edge in its own copy only, so the answer is the same before and
// after it.
bool TMapMain::StartMaximized() const { return ws_.WindowState == "MAX" || ws_.WindowRect.left == kLeftMaximum; }

void TMapMain::PlaceFrame() {
  // Left and top place the frame's corner, width and height are those of the window inside it.
  QRect r(ws_.WindowRect.left, ws_.WindowRect.top, ws_.WindowRect.width, ws_.WindowRect.height);
  // The settings file may name the maximised or minimised state by a left edge of its own.
  if (r.left() == kLeftMaximum || r.left() == kLeftIcon) r.moveLeft(core::WindowRectangle().left);
  // One side under 100 discards both: a stored 80 by 600 gives way to the default width and height
  // together, not to a mix of the two.
  if (r.width() < 100 || r.height() < 100) r.setSize(QSize(core::WindowRectangle().width, core::WindowRectangle().height));
  // A place remembered on a screen that is gone would open the window out of reach; on the
  // screen it shares most with, its title bar stays where the mouse can take it.
  QScreen* best = nullptr;
  // The largest shared area wins, and the strict comparison below keeps the first screen on a tie.
  // With two 1920-pixel-wide screens side by side, a frame at x 1800 that is 400 wide and 600 high
  // shares 120 x 600 = 72000 with the first and 280 x 600 = 168000 with the second, so the second
  // is chosen.
  long long most = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->availableGeometry().intersected(r);
    const long long area = static_cast<long long>(shared.width()) * shared.height();
    if (!shared.isEmpty() && area > most) {
      best = screen;
      most = area;
    }
  }
  // With no overlap anywhere the size is kept and only the corner returns to the default, on the
  // primary screen. If Qt reports no screens, best stays null and the rectangle is used
  // unadjusted.
  if (!best && !QGuiApplication::screens().isEmpty()) {
    r.moveTopLeft(QPoint(core::WindowRectangle().left, core::WindowRectangle().top));
    best = QGuiApplication::primaryScreen();
  }
  if (best) r = platform::KeepTitleBarOnScreen(r, best->availableGeometry(), metrics_.CaptionHeight);
  // For a top-level window, move counts from the frame's corner while resize sets the size without
  // the frame. QuitProg saves the same pair, so a window does not creep or grow from run to run.
  move(r.topLeft());
  resize(r.size());
}

// ---------------------------------------------------------------- menus and tool bar

void TMapMain::BuildChildren() {
  const data::GridMetrics grid = data::GridMetrics::FromFontHeight(metrics_.FontHeight, metrics_.CaptionHeight);
  // Created without a parent because addSubWindow takes ownership of the widget through the
  // subwindow wrapped around it. The map window below is handled the same way.
  dataWindow_ = new data::TDataWindow(ws_, grid);
  dataWindow_->setObjectName("DataWindow");
  dataWindow_->SetRowLabel(rowIndicator_);
  statusLine_.PointerLabel()->setFont(rowIndicator_->font());
  // Neither child can be closed (see eventFilter), so neither offers a close box or menu.
  dataChild_ = mdi_->addSubWindow(dataWindow_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowMinMaxButtonsHint);
  drawWindow_ = new map::TDrawWindow(ws_, host_);
  drawWindow_->setObjectName("DrawWindow");
  // Lets the map window ask whether a layout is still due, in which case its present size is about
  // to change.
  drawWindow_->SetLayoutPending([this] { return timer1_.isActive(); });
  // The pointer position stands in the status line where the map window begins.
  drawWindow_->SetPositionDisplay([this](const QString& text) { statusLine_.PointerLabel()->setText(text); });
  // The panel's rectangle is worked out in screen coordinates at each call, so it stays right
  // after the frame has been moved.
  drawWindow_->SetStripPlace([this] { return QRect(panel_->mapToGlobal(QPoint(0, 0)), panel_->size()); },
                             metrics_.CharWidth);
  mapChild_ = mdi_->addSubWindow(drawWindow_, map::TDrawWindow::SubWindowFlags());
  mapChild_->setWindowTitle(U("地図"));
  dataChild_->show();
  mapChild_->show();
  dataChild_->installEventFilter(this);
  mapChild_->installEventFilter(this);
  // Text still being edited in the grid is stored first; otherwise the values would be refreshed
  // from the workspace without the latest typing.
  drawWindow_->SetRefreshValues([this] {
    dataWindow_->Grid().StoreEditFields();
    core::RefreshValues(ws_);
  });
  // mapLink_ is declared before dataCommands_ in the class, so it is destroyed after the handlers
  // that were given a reference to it. Keep that order.
  mapLink_ = std::make_unique<data::CallbackMapLink>([this] { drawWindow_->ClearMap(); });
  // After new or read data the data window is in front with its title field focused, whichever
  // child was active before: stepping to the "next" child would leave typing in the map window.
  dataCommands_ = std::make_unique<data::DataMenuHandlers>(ws_, host_, *dataWindow_, this, grid, *mapLink_, [this] {
    mdi_->setActiveSubWindow(dataChild_);
    dataWindow_->Grid().FocusTitle();
  });
  statistics_ = std::make_unique<map::StatisticsCommands>(*this, ws_, host_, *drawWindow_,
                                                          [this] { dataWindow_->Grid().StoreEditFields(); });
  // The handlers below keep this plain pointer. Replacing dataCommands_ later would leave them
  // pointing at a deleted object unless they were connected again.
  data::DataMenuHandlers* d = dataCommands_.get();
  Connect("NewDataBas", [d] { d->NewDataBasClick(); });
  Connect("NewDataSel", [d] { d->NewDataSelClick(); });
  Connect("ReadDataFile", [d] { d->ReadDataFileClick(); });
  Connect("SaveData", [d] { d->SaveDataClick(); });
  Connect("SaveOver", [d] { d->SaveOverClick(); });
  Connect("CopyData", [d] { d->CopyDataClick(); });
  Connect("PasteData", [d] { d->PasteDataClick(); });
  Connect("FindArea", [d] { d->FindAreaClick(); });
  Connect("JoinTable", [d] { d->JoinTableClick(); });
  Connect("PasteJoin", [d] { d->PasteJoinClick(); });
  Connect("MePaintMap", [this] { statistics_->PaintMapClick(); });
  Connect("MeCircleMap", [this] { statistics_->CircleMapClick(); });
  Connect("WhiteSelMap", [this] { WhiteSelMapClick(); });
  Connect("SelectBase", [this] { SelectBaseClick(); });
  Connect("RedrawMap", [this] { drawWindow_->RedrawMap(); });
  Connect("ClearMap", [this] { drawWindow_->ClearMap(); });
  Connect("DecUndo", [this] { drawWindow_->UndoDecoration(); });
  // Copy and paste of the table belong to the data window: elsewhere the keys keep their
  // own meaning.
  for (const char* name : {"CopyData", "PasteData"}) {
    QAction* action = items_.value(name);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // With this shortcut context a key fires only while the focus is in a widget the action was
    // added to, or in one of its children. Without this call the keys would do nothing in the
    // table.
    dataWindow_->addAction(action);
  }
  Connect("WhiteBaseMap", [this] { map::ShowBlankMap(ws_, host_, *drawWindow_, map::BlankMapSource::BaseMap); });
  Connect("WhiteDataMap", [this] { map::ShowBlankMap(ws_, host_, *drawWindow_, map::BlankMapSource::DataMap); });
  Connect("TRXSave", [this] { TRXSaveClick(); });
  Connect("TRXLoad", [this] { TRXLoadClick(); });
  Connect("PrintMap", [this] { PrintMapClick(); });
  Connect("PrintData", [this] { PrintDataClick(); });
  Connect("FullScreen", [this] { FullScreenClick(); });
  // The callback captures the frame and not a copy of RunDialog, so a function assigned to
  // RunDialog later is used by the export dialogs too.
  exportDialogs_ = std::make_unique<map::DesktopExportDialogs>(
      ws_, this, [this](QDialog& d) { return RunDialog(d); }, [this] { return frameGeometry().topLeft(); },
      metrics_.CharWidth, metrics_.FontHeight, metrics_.CaptionHeight);
  mapClipboard_ = std::make_unique<map::QtMapClipboard>();
  // Built after the map window, the export dialogs and the clipboard object, because it is put
  // together from them. The handlers below dereference export_ when they run, so it must stay set.
  export_ = std::make_unique<map::ExportContext>(
      map::ExportContext{ws_, host_, drawWindow_->Resources(), *drawWindow_, *exportDialogs_, *mapClipboard_});
  Connect("WMetaSave", [this] { map::WMetaSaveClick(*export_); });
  Connect("WMetaLoad", [this] { map::WMetaLoadClick(*export_); });
  Connect("WebPageSave", [this] { map::WebPageSaveClick(*export_); });
  Connect("WMetaCopy", [this] { map::WMetaCopyClick(*export_); });
  Connect("WMetaSepCopy", [this] { map::WMetaSepCopyClick(*export_); });
  Connect("BMapCopy", [this] { map::BMapCopyClick(*export_); });
  Connect("LineColorChange", [this] { map::LineColorChangeClick(*export_); });
  // The menus and the tool bar worked out their enabled state before the handlers above were
  // connected, so those commands are still greyed. This pass corrects them.
  RefreshOffered();
  // The first layout is made directly: until dataChild_ was set, resize events did not start the
  // timer.
  DoneResize();
}

// A second handler under the same name replaces the first. Items and buttons search the table when
// they are used, so connecting after they were built works, but their enabled state then needs
// RefreshOffered.
void TMapMain::Connect(const QString& item, std::function<void()> handler) { handlers_.insert(item, std::move(handler)); }

void TMapMain::RefreshOffered() {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    // Separators and submenu entries have no handler of their own, so Offered would be false for
    // them. Disabling a submenu entry would shut off the items inside it.
    if (!it.value()->isSeparator() && !it.value()->menu()) it.value()->setEnabled(Offered(it.key()));
  }
  for (const ToolButtonSpec& spec : ToolBarButtons()) buttons_.value(spec.name)->setEnabled(Offered(spec.runs));
}

// A command counts as offered when it has a handler and its name is not in pending_. The menu and
// button callbacks test this again before they run anything.
bool TMapMain::Offered(const QString& item) const { return handlers_.contains(item) && !pending_.contains(item); }

QMenu* TMapMain::Menu(const QString& name) const { return menus_.value(name); }

QToolButton* TMapMain::Button(const QString& name) const { return buttons_.value(name); }

// The state table can only narrow what is offered: passing true for a name without a handler
// leaves the item disabled. An unknown name is ignored, and a tool-bar button with the same
// command is not touched.
void TMapMain::SetEnabled(const QString& item, bool enabled) {
  if (QAction* action = items_.value(item)) action->setEnabled(enabled && Offered(item));
}

void TMapMain::PlaceDialog(QWidget& dialog, int right, int down) const {
  QPoint corner = frameGeometry().topLeft();
  platform::PlaceWindowFrameAt(dialog, corner + QPoint(right, down));
}

// ---------------------------------------------------------------- state and layout

bool TMapMain::ClipboardHasText() const {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->hasText();
}

void TMapMain::MenuCheck() {
  // Stored first so that the enabling is judged on what the user has typed, not on the fields as
  // last saved.
  if (dataWindow_) dataWindow_->Grid().StoreEditFields();
  const std::uint8_t armed = ws_.DecorationMode;
  // The namespace is needed because the plain name would find this member function. The call works
  // on the workspace itself and may change the armed decoration, hence the comparison with the
  // earlier mode and the new cursor.
  MenuState s = frame::MenuCheck(ws_, ClipboardHasText());
  if (ws_.DecorationMode != armed && drawWindow_) drawWindow_->UpdateCursor();
  SetEnabled("CopyData", s.CopyData);
  SetEnabled("PasteData", s.PasteData);
  SetEnabled("PasteJoin", s.PasteData);
  SetEnabled("TRXSave", s.TRXSave);
  SetEnabled("WMetaSepCopy", s.TRXSave);
  for (const char* name : {"WMetaSave", "WebPageSave", "WMetaCopy", "BMapCopy", "PrintMap", "FullScreen", "RedrawMap"}) {
    SetEnabled(name, s.MapShown);
  }
  SetEnabled("MePaintMap", s.MePaintMap);
  SetEnabled("MeCircleMap", s.MeCircleMap);
  SetEnabled("WhiteBaseMap", s.WhiteBaseMap);
  SetEnabled("WhiteDataMap", s.WhiteDataMap);
  // Read after the check above, so a mode it has changed is marked correctly. marks[0] goes to
  // DecChar1 and marks[8] to DecCross; the order of the names below must keep to that. DecFree
  // gets no mark.
  std::array<bool, 9> marks = DecorationChecks(ws_.DecorationMode);
  static const char* const kArming[] = {"DecChar1", "DecChar2", "DecLine", "DecDot", "DecRect",
                                        "DecCircle", "DecSquare", "DecTri", "DecCross"};
  for (int i = 0; i < 9; ++i) {
    SetEnabled(kArming[i], s.Decorations);
    items_.value(kArming[i])->setChecked(marks[i]);
  }
  SetEnabled("DecFree", s.DecFree);
  SetEnabled("DecUndo", s.DecUndo);
}

void TMapMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Before the children exist there is nothing to lay out, and during closing no new layout may be
  // started.
  if (dataChild_ && !closing_) timer1_.start();
}

void TMapMain::DoneResize() {
  // BuildChildren calls this directly, so a timeout still waiting is dropped rather than repeating
  // the layout.
  timer1_.stop();
  if (!dataChild_ || !mapChild_) return;
  // Changing the children's states below can move the activation, so the map window's claim to it
  // is noted now and restored at the end.
  const bool mapHadFocus = mdi_->activeSubWindow() == mapChild_;
  const QSize client = mdi_->viewport()->size();
  const int frameWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The data window's width follows from the item length and the character width, not from the
  // frame's size. Enlarging the frame therefore benefits the map window.
  const int w = DataWindowWidth(ws_.ItemLength, metrics_.CharWidth, frameWidth, scrollWidth);
  const int h = client.height();
  // A maximised or minimised child is laid out in its normal state and given its state back:
  // the geometry set on a minimised one would turn it into a tall empty panel.
  const Qt::WindowStates dataState = dataChild_->windowState();
  const Qt::WindowStates mapState = mapChild_->windowState();
  if (dataState & (Qt::WindowMaximized | Qt::WindowMinimized)) dataChild_->showNormal();
  if (mapState & (Qt::WindowMaximized | Qt::WindowMinimized)) mapChild_->showNormal();
  dataChild_->setGeometry(0, 0, w, h);
  statusLine_.SetRowWidth(w);
  // The map takes what is left over: with a client width of 1000 and w at 300 it starts at x 300
  // and is 700 wide.
  mapChild_->setGeometry(w, 0, client.width() - w, h);
  for (auto [child, state] : {std::pair{dataChild_, dataState}, std::pair{mapChild_, mapState}}) {
    // Minimising comes second, so a child with both flags ends up minimised.
    if (state & Qt::WindowMaximized) child->showMaximized();
    if (state & Qt::WindowMinimized) child->showMinimized();
  }
  if (mapHadFocus) mdi_->setActiveSubWindow(mapChild_);
  dataChild_->update();
  mapChild_->update();
  dataWindow_->update();
  drawWindow_->InvalidateMap();
}

void TMapMain::RepaintMap() {
  if (drawWindow_) drawWindow_->InvalidateMap();
}

void TMapMain::MapFontChanged(int which) {
  // The font is rebuilt from the workspace before the repaint; in the other order the map could be
  // drawn with the old one.
  map::CreateMapFont(drawWindow_->Resources(), ws_, which);
  RepaintMap();
}

// Uses the map window's own brush table, so the sample in the dialog matches the map. The pattern
// is used directly as an index, so callers must pass one that the table holds.
void TMapMain::PaintSwatch(QPainter& painter, const QRect& rect, int pattern) {
  const map::DrawingResources& res = drawWindow_->Resources();
  platform::PainterDevice device(painter);
  // An opaque white background fills the gaps of a hatched brush, which would otherwise show
  // whatever lies beneath.
  device.SetBackMode(platform::BackMode::Opaque);
  device.SetBackColour(0xFFFFFF);
  device.SelectPen(platform::PenSpec{platform::PenStyle::Null, 0, 0});
  device.SelectBrush(res.BrushTable[pattern]);
  // QRect::right() is the last column inside: left 10 and width 20 give 29, so 31 is passed, one
  // more than the exclusive edge of 30. The height is treated alike.
  device.Rectangle(rect.left(), rect.top(), rect.right() + 2, rect.bottom() + 2);
  device.Flush();
}

// ---------------------------------------------------------------- start and close

void TMapMain::OpenStartFile() {
  // The choice by file kind is made in frame::OpenStartFile; this method only supplies the readers
  // that need the windows. Init must have run, since the callbacks use the data commands and both
  // windows.
  StartFileReaders readers;
  readers.ReadDataFile = [this](const std::string& path) { return data::ParseDataFile(dataCommands_->Context(), path); };
  readers.LoadEditFields = [this] { dataWindow_->Grid().LoadEditFields(); };
  readers.LoadMetafile = [this](const std::string& path) {
    if (map::ReadMetafile(ws_, drawWindow_->Resources(), path)) return true;
    core::ShowMessage(host_, core::MsgFileUnreadable, platform::Utf8ToSjis(platform::FileNameOf(path)));
    return false;
  };
  readers.ReadMapImage = [this](const std::string& path) {
    const MapImageRead read = ReadStartImage(ws_, host_, path);
    // The file name goes into the map window's title only when the read did not fail; a failed
    // read leaves the old title standing.
    if (read.kind != MapImageRead::Failed) drawWindow_->setWindowTitle(QString::fromStdString("地図 " + platform::FileNameOf(path)));
    return read;
  };
  frame::OpenStartFile(ws_, host_, readers);
  dataWindow_->Grid().ResetView();
}

// Without data commands, that is before Init, there is no data to ask about and the answer is yes.
bool TMapMain::CanQuit() { return !dataCommands_ || dataCommands_->CanQuit(); }

void TMapMain::QuitProg() {
  if (shutDown_) return;
  // Set before any other work, so a further call returns at once and the core is shut down a
  // single time. closing_ then lets the children close and keeps resize events from starting the
  // timer again.
  shutDown_ = true;
  closing_ = true;
  timer1_.stop();
  if (help_) help_->close();
  const bool maximized = isMaximized();
  // The frame's corner and the size inside it, as the next start places them.
  const QPoint frame = geometry().topLeft() - frameGeometry().topLeft();
  // normalGeometry has no frame, so the frame's offset is taken off. With the window's inside at
  // (108,130) and its frame at (100,100) the offset is (8,30); a normal position of (208,230) is
  // then stored as (200,200). An unmaximised frame gives its corner directly.
  const QRect r = maximized ? QRect(normalGeometry().topLeft() - frame, normalGeometry().size())
                            : QRect(frameGeometry().topLeft(), geometry().size());
  // The position goes into the workspace before ShutDown is handed that same workspace.
  core::CaptureWindowPosition(ws_, maximized, {r.x(), r.y(), r.width(), r.height()});
  core::ShutDown(ws_);
}

bool TMapMain::eventFilter(QObject* watched, QEvent* event) {
  // The children's close boxes would leave the frame without its windows for the rest of
  // the run; only the frame's own close ends them.
  if (event->type() == QEvent::Close && (watched == dataChild_ || watched == mapChild_) && !closing_) {
    event->ignore();
    return true;
  }
  // Qt sends this event before it matches the key to a shortcut, and a disabled action is not
  // triggered. Updating the items here makes the key obey the present state even if no menu was
  // opened. Keys pressed in other windows, such as dialogs, are left out, and the event itself is
  // passed on.
  if (event->type() == QEvent::ShortcutOverride && !closing_) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this && IsShortcut(*static_cast<QKeyEvent*>(event))) MenuCheck();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMapMain::closeEvent(QCloseEvent* event) {
  // After QuitProg has run, the question is not asked a second time. A refusal ignores the event,
  // which keeps the frame open with nothing shut down. The Quit command calls close() and so takes
  // this same path.
  if (!shutDown_ && !CanQuit()) {
    event->ignore();
    return;
  }
  QuitProg();
  event->accept();
}

}  // namespace frame
