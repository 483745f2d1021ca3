#include "frame/gui/map_main.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/settings_file.h"
#include "core/statistics.h"
#include "core/text_utils.h"
#include "data/data_file.h"
#include "data/gui/data_menu_handlers.h"
#include "data/gui/data_window.h"
#include "frame/command_table.h"
#include "frame/decoration_arming.h"
#include "frame/gui/dialog_parts.h"
#include "frame/gui/environment_dialogs.h"
#include "frame/gui/font_dialogs.h"
#include "frame/gui/help_window.h"
#include "frame/gui/number_dialogs.h"
#include "frame/gui/option_dialogs.h"
#include "frame/gui/pattern_dialog.h"
#include "frame/resolve_fonts.h"
#include "frame/start_file.h"
#include "map/blank_map_command.h"
#include "map/drawing_resources.h"
#include "map/gui/draw_window.h"
#include "map/gui/statistics_commands.h"
#include "platform/painter_device.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

// The icons live in this static library; the resource must be registered by name.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace frame {

namespace {

constexpr int kPanelHeight = 30;
constexpr int kPanelFontHeight = -12;
constexpr int kButtonSize = 25;
constexpr int kLeftMaximum = 32767;  // "Position = MAXIMUM"
constexpr int kLeftIcon = 32766;     // "Position = ICON"

QIcon Glyph(const char* name) {
  QSvgRenderer renderer(QString(":/icons/%1.svg").arg(name));
  QPixmap pixmap(21, 21);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  return QIcon(pixmap);
}

QString WithoutMnemonic(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("\\s*\\(&.\\)$")));
  return caption.trimmed();
}

}  // namespace

TMapMain::TMapMain(core::Workspace& ws, platform::Host& host, QWidget* parent)
    : QMainWindow(parent), ws_(ws), host_(host) {
  InitIconResources();
  setObjectName("MapMain");
  setWindowTitle(QStringLiteral("TirumaII"));
  setWindowIcon(Glyph("tiruma2"));
  RunDialog = [](QDialog& dialog) { return dialog.exec(); };
  StartTool = [](const ToolEntry& tool) {
    QStringList arguments;
    for (const std::string& a : tool.arguments) arguments << platform::ToUnicode(a);
    // The tools file is the user's own; its programs start without a shell.
    QProcess::startDetached(QString::fromStdString(platform::NativePath(tool.program)), arguments);
  };
  timer1_.setObjectName("Timer1");
  timer1_.setInterval(10);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, &TMapMain::DoneResize);
  BuildMenus();
  BuildToolBar();
}

TMapMain::~TMapMain() = default;

void TMapMain::Init(const core::StartUpInput& input) {
  {
    platform::WaitCursor wait(host_);
    core::StartUp(ws_, input);
  }
  tools_ = ReadToolsMenu(ws_);
  InsertTools();
  metrics_ = ComputeWindowMetrics(style()->pixelMetric(QStyle::PM_TitleBarHeight), kPanelFontHeight);
  PlaceFrame();
  ResolveFonts(ws_, metrics_.FontHeight);
  BuildChildren();

  help_ = new THelpWindow(this);
  drawSize_ = new TDrawSizeDialog(this);
  drawPos_ = new TDrawPosDialog(this);
  sepNum_ = new TSepNumDialog(this);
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

bool TMapMain::StartMaximized() const { return ws_.WindowState == "MAX" || ws_.WindowRect.left == kLeftMaximum; }

void TMapMain::PlaceFrame() {
  QRect r(ws_.WindowRect.left, ws_.WindowRect.top, ws_.WindowRect.width, ws_.WindowRect.height);
  // The settings file may name the maximised or minimised state by a left edge of its own.
  if (r.left() == kLeftMaximum || r.left() == kLeftIcon) r.moveLeft(core::WindowRectangle().left);
  if (r.width() < 100 || r.height() < 100) r.setSize(QSize(core::WindowRectangle().width, core::WindowRectangle().height));
  // A place remembered on a screen that is gone would open the window out of reach.
  bool visible = false;
  for (QScreen* screen : QGuiApplication::screens()) visible = visible || screen->availableGeometry().intersects(r);
  if (!visible && !QGuiApplication::screens().isEmpty()) r.moveTopLeft(QPoint(core::WindowRectangle().left, core::WindowRectangle().top));
  setGeometry(r);
}

// ---------------------------------------------------------------- menus and tool bar

void TMapMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  Connect("Quit", [this] { close(); });
  Connect("DefDrawSize", [this] { DefDrawSizeClick(); });
  Connect("DefDrawPosition", [this] { DefDrawPositionClick(); });
  Connect("DefSepNumber", [this] { DefSepNumberClick(); });
  Connect("DefPaintStyle", [this] { DefPaintStyleClick(); });
  Connect("DefTitle", [this] { DefTitleClick(); });
  Connect("DefIndex", [this] { DefIndexClick(); });
  Connect("DefDecor", [this] { DefDecorClick(); });
  Connect("DefAreaName", [this] { DefAreaNameClick(); });
  Connect("LineWidth", [this] { LineWidthClick(); });
  Connect("DefDataDir", [this] { DefDataDirClick(); });
  Connect("DefDataExt", [this] { DefDataExtClick(); });
  Connect("DefAreaLength", [this] { DefAreaLengthClick(); });
  Connect("AboutBaseMap", [this] { AboutBaseMapClick(); });
  Connect("DefINIFile", [this] { DefINIFileClick(); });
  Connect("MapHelp", [this] { MapHelpClick(); });
  Connect("TechHelp", [this] { TechHelpClick(); });
  Connect("AboutTiruma", [this] { AboutTirumaClick(); });
  Connect("ExLarge", [this] { SpeedExLarge(); });
  Connect("ExSmall", [this] { SpeedExSmall(); });
  static const char* const kArming[] = {"DecFree", "DecChar1", "DecChar2", "DecLine", "DecDot",
                                        "DecRect", "DecCircle", "DecSquare", "DecTri", "DecCross"};
  for (int mode = 0; mode <= 9; ++mode) Connect(kArming[mode], [this, mode] { ArmDecorationClick(mode); });
  // The map window does not take decorations from the mouse yet: arming would do nothing.
  for (const char* name : kArming) pending_.insert(name);

  for (const MenuSpec& spec : MainMenuTree()) {
    QMenu* menu = bar->addMenu(U(spec.caption));
    menu->setObjectName(spec.name);
    menus_.insert(spec.name, menu);
    if (spec.checksState) connect(menu, &QMenu::aboutToShow, this, &TMapMain::MenuCheck);
    QMenu* target = menu;
    for (const MenuItemSpec& item : spec.items) {
      if (!item.caption) {
        target = menu;
        continue;
      }
      if (item.submenu) {
        target = menu->addMenu(U(item.caption));
        target->setObjectName(item.name);
        target->menuAction()->setObjectName(item.name);
        items_.insert(item.name, target->menuAction());
        menus_.insert(item.name, target);
        continue;
      }
      QAction* action = nullptr;
      if (std::string(item.caption) == "-") {
        action = target->addSeparator();
      } else {
        action = target->addAction(U(item.caption));
        const QString name = item.name;
        connect(action, &QAction::triggered, this, [this, name] {
          auto h = handlers_.find(name);
          if (h != handlers_.end() && Offered(name)) (*h)();
        });
        action->setEnabled(Offered(name));
      }
      action->setObjectName(item.name);
      items_.insert(item.name, action);
    }
  }
  for (const char* name : {"DecChar1", "DecChar2", "DecLine", "DecDot", "DecRect", "DecCircle", "DecSquare",
                           "DecTri", "DecCross"}) {
    items_.value(name)->setCheckable(true);
  }
  connect(menus_.value("menu7"), &QMenu::aboutToShow, this, &TMapMain::UpdateWindowList);
  rowIndicator_ = new QLabel(bar);
  rowIndicator_->setObjectName("RowIndicator");
  rowIndicator_->setContentsMargins(4, 0, 8, 0);
  // Not the bar's corner widget: a maximised child puts its buttons there and would hide
  // the indicator; it is placed to the left of whatever stands in that corner instead.
  bar->installEventFilter(this);
}

void TMapMain::PlaceRowIndicator() {
  QMenuBar* bar = menuBar();
  if (!rowIndicator_ || !bar) return;
  int right = bar->width();
  QWidget* corner = bar->cornerWidget(Qt::TopRightCorner);
  if (corner && corner->isVisible()) right = std::min(right, corner->geometry().left());
  QRect line(0, 0, bar->width(), bar->height());
  const QList<QAction*> actions = bar->actions();
  if (!actions.isEmpty()) line = bar->actionGeometry(actions.back());  // the last line of the bar
  const int width = std::max(rowIndicator_->minimumWidth(), rowIndicator_->sizeHint().width());
  rowIndicator_->setGeometry(std::max(0, right - width), line.top(), width, std::max(1, line.height()));
  rowIndicator_->raise();
  rowIndicator_->show();
}

void TMapMain::BuildToolBar() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  panel_ = new QWidget(central);
  panel_->setObjectName("Panel1");
  panel_->setFixedHeight(kPanelHeight);
  QFont font(U("ＭＳ 明朝"));
  font.setPixelSize(-kPanelFontHeight);
  panel_->setFont(font);
  for (const ToolButtonSpec& spec : ToolBarButtons()) {
    auto* button = new QToolButton(panel_);
    button->setObjectName(spec.name);
    button->setGeometry(spec.x, 2, kButtonSize, kButtonSize);
    button->setIcon(Glyph(spec.glyph));
    button->setIconSize(QSize(21, 21));
    button->setAutoRaise(true);
    const QString runs = spec.runs;
    QAction* item = items_.value(runs);
    if (item) {
      button->setToolTip(WithoutMnemonic(item->text()));
    } else {
      button->setToolTip(runs == "ExLarge" ? U("拡大") : U("縮小"));
    }
    button->setEnabled(Offered(runs));
    connect(button, &QToolButton::clicked, this, [this, runs] {
      auto h = handlers_.find(runs);
      if (h != handlers_.end() && Offered(runs)) (*h)();
    });
    buttons_.insert(spec.name, button);
  }
  layout->addWidget(panel_);
  mdi_ = new QMdiArea(central);
  mdi_->setObjectName("ClientArea");
  mdi_->setBackground(Qt::white);
  layout->addWidget(mdi_);
  setCentralWidget(central);
}

void TMapMain::BuildChildren() {
  const data::GridMetrics grid = data::GridMetrics::FromFontHeight(metrics_.FontHeight, metrics_.CaptionHeight);
  dataWindow_ = new data::TDataWindow(ws_, grid);
  dataWindow_->setObjectName("DataWindow");
  dataWindow_->SetRowLabel(rowIndicator_);
  // Room for the nine cells of the indicator, as the blank menu keeps it on the menu bar.
  rowIndicator_->setMinimumWidth(rowIndicator_->fontMetrics().horizontalAdvance(QString(10, QChar('0'))));
  dataChild_ = mdi_->addSubWindow(dataWindow_, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                   Qt::WindowMinMaxButtonsHint);
  drawWindow_ = new map::TDrawWindow(ws_, host_);
  drawWindow_->setObjectName("DrawWindow");
  drawWindow_->SetLayoutPending([this] { return timer1_.isActive(); });
  mapChild_ = mdi_->addSubWindow(drawWindow_, map::TDrawWindow::SubWindowFlags());
  mapChild_->setWindowTitle(U("地図"));
  dataChild_->show();
  mapChild_->show();
  dataChild_->installEventFilter(this);
  mapChild_->installEventFilter(this);
  for (QMdiSubWindow* child : {dataChild_, mapChild_}) {
    // The child's buttons enter or leave the menu bar after the state change itself.
    connect(child, &QMdiSubWindow::windowStateChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { PlaceRowIndicator(); }); });
  }
  drawWindow_->SetRefreshValues([this] {
    dataWindow_->Grid().StoreEditFields();
    core::RefreshValues(ws_);
  });
  mapLink_ = std::make_unique<data::CallbackMapLink>([this] { drawWindow_->ClearMap(); });
  dataCommands_ = std::make_unique<data::DataMenuHandlers>(ws_, host_, *dataWindow_, this, grid, *mapLink_,
                                                           [this] { mdi_->activateNextSubWindow(); });
  statistics_ = std::make_unique<map::StatisticsCommands>(*this, ws_, host_, *drawWindow_,
                                                          [this] { dataWindow_->Grid().StoreEditFields(); });
  data::DataMenuHandlers* d = dataCommands_.get();
  Connect("NewDataBas", [d] { d->NewDataBasClick(); });
  Connect("NewDataSel", [d] { d->NewDataSelClick(); });
  Connect("ReadDataFile", [d] { d->ReadDataFileClick(); });
  Connect("SaveData", [d] { d->SaveDataClick(); });
  Connect("SaveOver", [d] { d->SaveOverClick(); });
  Connect("CopyData", [d] { d->CopyDataClick(); });
  Connect("PasteData", [d] { d->PasteDataClick(); });
  Connect("FindArea", [d] { d->FindAreaClick(); });
  Connect("MePaintMap", [this] { statistics_->PaintMapClick(); });
  Connect("MeCircleMap", [this] { statistics_->CircleMapClick(); });
  Connect("WhiteSelMap", [this] { WhiteSelMapClick(); });
  Connect("SelectBase", [this] { SelectBaseClick(); });
  Connect("RedrawMap", [this] { drawWindow_->RedrawMap(); });
  Connect("ClearMap", [this] { drawWindow_->ClearMap(); });
  Connect("WhiteBaseMap", [this] { map::ShowBlankMap(ws_, host_, *drawWindow_, map::BlankMapSource::BaseMap); });
  Connect("WhiteDataMap", [this] { map::ShowBlankMap(ws_, host_, *drawWindow_, map::BlankMapSource::DataMap); });
  RefreshOffered();
  DoneResize();
}

void TMapMain::InsertTools() {
  QMenu* menu7 = menus_.value("menu7");
  QAction* about = items_.value("AboutTiruma");
  for (QAction* a : toolItems_) delete a;
  toolItems_.clear();
  for (std::size_t i = 0; i < tools_.size(); ++i) {
    auto* action = new QAction(platform::ToUnicode(tools_[i].caption), menu7);
    action->setObjectName(QString("Tool%1").arg(i));
    const int index = static_cast<int>(i);
    connect(action, &QAction::triggered, this, [this, index] { NewMenuClick(index); });
    menu7->insertAction(about, action);
    toolItems_.push_back(action);
  }
}

void TMapMain::UpdateWindowList() {
  QMenu* menu7 = menus_.value("menu7");
  for (QAction* a : windowItems_) delete a;
  windowItems_.clear();
  windowItems_.push_back(menu7->addSeparator());
  int n = 1;
  for (QMdiSubWindow* child : {dataChild_, mapChild_}) {
    if (!child) continue;
    QAction* action = menu7->addAction(QString("&%1 %2").arg(n++).arg(child->windowTitle()));
    action->setCheckable(true);
    action->setChecked(mdi_->activeSubWindow() == child);
    connect(action, &QAction::triggered, this, [this, child] { mdi_->setActiveSubWindow(child); });
    windowItems_.push_back(action);
  }
}

void TMapMain::Connect(const QString& item, std::function<void()> handler) { handlers_.insert(item, std::move(handler)); }

void TMapMain::RefreshOffered() {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if (!it.value()->isSeparator() && !it.value()->menu()) it.value()->setEnabled(Offered(it.key()));
  }
  for (const ToolButtonSpec& spec : ToolBarButtons()) buttons_.value(spec.name)->setEnabled(Offered(spec.runs));
}

bool TMapMain::Offered(const QString& item) const { return handlers_.contains(item) && !pending_.contains(item); }

QMenu* TMapMain::Menu(const QString& name) const { return menus_.value(name); }

QToolButton* TMapMain::Button(const QString& name) const { return buttons_.value(name); }

void TMapMain::SetEnabled(const QString& item, bool enabled) {
  if (QAction* action = items_.value(item)) action->setEnabled(enabled && Offered(item));
}

void TMapMain::PlaceDialog(QWidget& dialog, int right, int down) const {
  QPoint corner = frameGeometry().topLeft();
  dialog.move(corner.x() + right, corner.y() + down);
}

// ---------------------------------------------------------------- state and layout

bool TMapMain::ClipboardHasText() const {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->hasText();
}

void TMapMain::MenuCheck() {
  if (dataWindow_) dataWindow_->Grid().StoreEditFields();
  const std::uint8_t armed = ws_.DecorationMode;
  MenuState s = frame::MenuCheck(ws_, ClipboardHasText());
  if (ws_.DecorationMode != armed && drawWindow_) drawWindow_->UpdateCursor();
  SetEnabled("CopyData", s.CopyData);
  SetEnabled("PasteData", s.PasteData);
  SetEnabled("TRXSave", s.TRXSave);
  SetEnabled("WMetaSepCopy", s.TRXSave);
  for (const char* name : {"WMetaSave", "WMetaCopy", "BMapCopy", "PrintMap", "FullScreen", "RedrawMap"}) {
    SetEnabled(name, s.MapShown);
  }
  SetEnabled("MePaintMap", s.MePaintMap);
  SetEnabled("MeCircleMap", s.MeCircleMap);
  SetEnabled("WhiteBaseMap", s.WhiteBaseMap);
  SetEnabled("WhiteDataMap", s.WhiteDataMap);
  std::array<bool, 9> marks = DecorationChecks(ws_.DecorationMode);
  static const char* const kArming[] = {"DecChar1", "DecChar2", "DecLine", "DecDot", "DecRect",
                                        "DecCircle", "DecSquare", "DecTri", "DecCross"};
  for (int i = 0; i < 9; ++i) {
    SetEnabled(kArming[i], s.Decorations);
    items_.value(kArming[i])->setChecked(marks[i]);
  }
  SetEnabled("DecFree", s.DecFree);
}

void TMapMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (dataChild_ && !closing_) timer1_.start();
}

void TMapMain::DoneResize() {
  timer1_.stop();
  if (!dataChild_ || !mapChild_) return;
  const bool mapHadFocus = mdi_->activeSubWindow() == mapChild_;
  const QSize client = mdi_->viewport()->size();
  const int frameWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int w = DataWindowWidth(ws_.ItemLength, metrics_.CharWidth, frameWidth, scrollWidth);
  const int h = client.height();
  const bool dataMax = dataChild_->isMaximized();
  const bool mapMax = mapChild_->isMaximized();
  if (dataMax) dataChild_->showNormal();
  if (mapMax) mapChild_->showNormal();
  dataChild_->setGeometry(0, 0, w, h);
  mapChild_->setGeometry(w, 0, client.width() - w, h);
  if (dataMax) dataChild_->showMaximized();
  if (mapMax) mapChild_->showMaximized();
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
  map::CreateMapFont(drawWindow_->Resources(), ws_, which);
  RepaintMap();
}

void TMapMain::PaintSwatch(QPainter& painter, const QRect& rect, int pattern) {
  const map::DrawingResources& res = drawWindow_->Resources();
  platform::PainterDevice device(painter);
  device.SetBackMode(platform::BackMode::Opaque);
  device.SetBackColour(0xFFFFFF);
  device.SelectPen(platform::PenSpec{platform::PenStyle::Null, 0, 0});
  device.SelectBrush(res.BrushTable[pattern]);
  device.Rectangle(rect.left(), rect.top(), rect.right() + 2, rect.bottom() + 2);
  device.Flush();
}

// ---------------------------------------------------------------- start and close

void TMapMain::OpenStartFile() {
  StartFileReaders readers;
  readers.ReadDataFile = [this](const std::string& path) { return data::ParseDataFile(dataCommands_->Context(), path); };
  readers.LoadEditFields = [this] { dataWindow_->Grid().LoadEditFields(); };
  // Map images and metafiles cannot be read by this build: say so rather than open nothing.
  auto unreadable = [this](const std::string& path) {
    core::PathParts parts = core::SplitPath(path);
    core::ShowMessage(host_, 4, parts.name + parts.extension);
  };
  readers.ReadMapImage = [unreadable](const std::string& path) {
    unreadable(path);
    return MapImageRead{};
  };
  readers.LoadMetafile = [unreadable](const std::string& path) {
    unreadable(path);
    return false;
  };
  frame::OpenStartFile(ws_, host_, readers);
  dataWindow_->Grid().ResetView();
}

bool TMapMain::CanQuit() { return !dataCommands_ || dataCommands_->CanQuit(); }

void TMapMain::QuitProg() {
  if (shutDown_) return;
  shutDown_ = true;
  closing_ = true;
  timer1_.stop();
  if (help_) help_->close();
  const bool maximized = isMaximized();
  const QRect r = maximized ? normalGeometry() : geometry();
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
  if (watched == menuBar() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
    PlaceRowIndicator();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMapMain::closeEvent(QCloseEvent* event) {
  if (!shutDown_ && !CanQuit()) {
    event->ignore();
    return;
  }
  QuitProg();
  event->accept();
}

}  // namespace frame
