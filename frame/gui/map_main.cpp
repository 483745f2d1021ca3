#include "frame/gui/map_main.h"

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
#include <QStyle>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/settings_file.h"
#include "frame/appearance_settings.h"
#include "frame/command_table.h"
#include "frame/decoration_arming.h"
#include "frame/environment_settings.h"
#include "frame/gui/dialog_parts.h"
#include "frame/gui/environment_dialogs.h"
#include "frame/gui/font_dialogs.h"
#include "frame/gui/help_window.h"
#include "frame/gui/number_dialogs.h"
#include "frame/gui/option_dialogs.h"
#include "frame/gui/pattern_dialog.h"
#include "frame/resolve_fonts.h"
#include "frame/start_file.h"
#include "frame/zoom.h"
#include "map/blank_map_command.h"
#include "map/drawing_resources.h"
#include "map/gui/draw_window.h"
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

FontLookup InstalledFontLookup() {
  return [](core::FontRecord* record) { return FillFromInstalled(*record); };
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
  setGeometry(ws_.WindowRect.left, ws_.WindowRect.top, ws_.WindowRect.width, ws_.WindowRect.height);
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
  bar->setCornerWidget(rowIndicator_, Qt::TopRightCorner);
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
  auto* data = new QWidget;
  data->setObjectName("DataWindow");
  dataChild_ = mdi_->addSubWindow(data);
  dataChild_->setWindowTitle(U("データ"));
  // The two children live for the whole run: they can be minimised or maximised, not closed.
  dataChild_->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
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
  MenuState s = frame::MenuCheck(ws_, ClipboardHasText());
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

// ---------------------------------------------------------------- commands of the frame

void TMapMain::ArmDecorationClick(int mode) {
  ColourChooser choose = [this](const std::string& caption, std::uint8_t* colour) {
    fillColor_->setWindowTitle(platform::ToUnicode(caption));
    fillColor_->SetValue(*colour);
    PlaceDialog(*fillColor_, 28 * metrics_.CharWidth, 7 * metrics_.FontHeight);
    if (RunDialog(*fillColor_) != QDialog::Accepted) return false;
    *colour = fillColor_->Value();
    return true;
  };
  if (!ArmDecoration(ws_, mode, choose)) return;
  drawWindow_->UpdateCursor();
  std::array<bool, 9> marks = DecorationChecks(ws_.DecorationMode);
  static const char* const kArming[] = {"DecChar1", "DecChar2", "DecLine", "DecDot", "DecRect",
                                        "DecCircle", "DecSquare", "DecTri", "DecCross"};
  for (int i = 0; i < 9; ++i) items_.value(kArming[i])->setChecked(marks[i]);
}

void TMapMain::SpeedExLarge() {
  ZoomIn(ws_);
  RepaintMap();
}

void TMapMain::SpeedExSmall() {
  ZoomOut(ws_);
  RepaintMap();
}

void TMapMain::OpenHelp(const char* extension) {
  const std::string name = ws_.ProgramName + extension;
  const QString path = QString::fromStdString(platform::NativePath(ws_.ProgramDir + name));
  if (!help_->Open(path)) core::ShowMessage(host_, 4, name);
}

void TMapMain::MapHelpClick() { OpenHelp(".HLP"); }

void TMapMain::TechHelpClick() { OpenHelp(".HL2"); }

void TMapMain::NewMenuClick(int index) {
  if (index >= 0 && index < static_cast<int>(tools_.size())) StartTool(tools_[index]);
}

void TMapMain::AboutTirumaClick() {
  if (!about_) {
    about_ = new QDialog(this);
    about_->setObjectName("AboutBox");
    about_->setWindowTitle(U("Tiruma について"));
    auto* layout = new QVBoxLayout(about_);
    auto* icon = new QLabel(about_);
    QSvgRenderer renderer(QStringLiteral(":/icons/tiruma2.svg"));
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon->setPixmap(pixmap);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    for (const char* line : {"TirumaII", "塗り分け地図作成 for Windows", "Version 2.0"}) {
      auto* label = new QLabel(U(line), about_);
      label->setAlignment(Qt::AlignCenter);
      layout->addWidget(label);
    }
    AddDialogButtons(about_, layout, false);
  }
  PlaceDialog(*about_, 20 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  RunDialog(*about_);
}

// ---------------------------------------------------------------- map appearance

void TMapMain::DefDrawSizeClick() {
  drawSize_->Fill(ws_);
  PlaceDialog(*drawSize_, 18 * metrics_.CharWidth, 3 * metrics_.FontHeight);
  if (RunDialog(*drawSize_) != QDialog::Accepted) return;
  drawSize_->Apply(ws_);
  RepaintMap();
}

void TMapMain::DefDrawPositionClick() {
  drawPos_->Fill(ws_);
  PlaceDialog(*drawPos_, 18 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  if (RunDialog(*drawPos_) != QDialog::Accepted) return;
  drawPos_->Apply(ws_);
  RepaintMap();
}

void TMapMain::DefSepNumberClick() {
  sepNum_->Fill(ws_);
  PlaceDialog(*sepNum_, 18 * metrics_.CharWidth, 5 * metrics_.FontHeight);
  if (RunDialog(*sepNum_) != QDialog::Accepted) return;
  // The count applies to the next choropleth; the map shown keeps its classes.
  sepNum_->Apply(ws_, host_);
}

void TMapMain::DefPaintStyleClick() {
  pattern_->Fill(ws_);
  PlaceDialog(*pattern_, 18 * metrics_.CharWidth, 5 * metrics_.FontHeight);
  if (RunDialog(*pattern_) != QDialog::Accepted) return;
  pattern_->Apply(ws_);
  RepaintMap();
}

void TMapMain::DefTitleClick() {
  titlePos_->Fill(ws_);
  PlaceDialog(*titlePos_, 18 * metrics_.CharWidth, 6 * metrics_.FontHeight);
  if (RunDialog(*titlePos_) != QDialog::Accepted) return;
  titlePos_->Apply(ws_, InstalledFontLookup());
  MapFontChanged(0);
}

void TMapMain::DefIndexClick() {
  indexPos_->Fill(ws_);
  PlaceDialog(*indexPos_, 18 * metrics_.CharWidth, 6 * metrics_.FontHeight);
  if (RunDialog(*indexPos_) != QDialog::Accepted) return;
  indexPos_->Apply(ws_, InstalledFontLookup());
  MapFontChanged(1);
}

void TMapMain::DefDecorClick() {
  decorFont_->Fill(ws_);
  PlaceDialog(*decorFont_, 18 * metrics_.CharWidth, 7 * metrics_.FontHeight);
  if (RunDialog(*decorFont_) != QDialog::Accepted) return;
  decorFont_->Apply(ws_, InstalledFontLookup());
  MapFontChanged(2);
}

void TMapMain::DefAreaNameClick() {
  areaDisp_->Fill(ws_);
  PlaceDialog(*areaDisp_, 18 * metrics_.CharWidth, 6 * metrics_.FontHeight);
  if (RunDialog(*areaDisp_) != QDialog::Accepted) return;
  areaDisp_->Apply(ws_, InstalledFontLookup());
  MapFontChanged(3);
}

void TMapMain::LineWidthClick() {
  borderStyle_->SetValue(ws_.LineStyle);
  PlaceDialog(*borderStyle_, 18 * metrics_.CharWidth, 7 * metrics_.FontHeight);
  if (RunDialog(*borderStyle_) != QDialog::Accepted) return;
  ws_.LineStyle = static_cast<std::int16_t>(borderStyle_->Value());
  ws_.ChangedSettings |= core::SetLineWidth;
  map::DeletePens(drawWindow_->Resources());
  map::CreatePens(drawWindow_->Resources(), ws_);
  RepaintMap();
}

// ---------------------------------------------------------------- environment

void TMapMain::DefDataDirClick() {
  dirSelect_->Fill(ws_);
  PlaceDialog(*dirSelect_, 15 * metrics_.CharWidth, 3 * metrics_.CaptionHeight);
  if (RunDialog(*dirSelect_) != QDialog::Accepted) return;
  ApplyDataDir(ws_, host_, dirSelect_->Folder(), FileSystemFolders());
}

void TMapMain::DefDataExtClick() {
  dataExt_->Fill(ws_);
  PlaceDialog(*dataExt_, 15 * metrics_.CharWidth, 4 * metrics_.CaptionHeight);
  if (RunDialog(*dataExt_) != QDialog::Accepted) return;
  dataExt_->Apply(ws_, host_);
}

void TMapMain::DefAreaLengthClick() {
  itemLen_->Fill(ws_);
  PlaceDialog(*itemLen_, 15 * metrics_.CharWidth, 5 * metrics_.CaptionHeight);
  if (RunDialog(*itemLen_) != QDialog::Accepted) return;
  itemLen_->Apply(ws_, host_);
}

void TMapMain::AboutBaseMapClick() {
  aboutBaseMap_->Fill(ws_);
  PlaceDialog(*aboutBaseMap_, 20 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  RunDialog(*aboutBaseMap_);
}

void TMapMain::SelectBaseClick() {}

void TMapMain::DefINIFileClick() {
  iniEmb_->Fill(ws_);
  PlaceDialog(*iniEmb_, 15 * metrics_.CharWidth, 4 * metrics_.FontHeight);
  if (RunDialog(*iniEmb_) != QDialog::Accepted) return;
  iniEmb_->Apply(ws_);
}

// ---------------------------------------------------------------- start and close

void TMapMain::OpenStartFile() {
  StartFileReaders readers;
  frame::OpenStartFile(ws_, host_, readers);
}

bool TMapMain::CanQuit() { return true; }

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
