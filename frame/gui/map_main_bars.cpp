// The frame's menu bar, tool bar, tools entries and window list.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/command_table.h"
#include "frame/gui/dialog_parts.h"
#include "frame/gui/glyph.h"
#include "frame/gui/map_main.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"

namespace frame {

namespace {

constexpr int kPanelHeight = 30;
// Buttons are placed 2 pixels down, so they end at 2 + 25 = 27, inside the panel's height of 30.
constexpr int kButtonSize = 25;

// Removes a trailing access key, so "印刷(&P)" becomes "印刷". The pattern is tied to the end of the
// text: a bracket followed by more characters, or an ampersand inside a word, stays as it is.
QString WithoutMnemonic(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("\\s*\\(&.\\)$")));
  return caption.trimmed();
}

}  // namespace

// The handlers are connected before the items are created, because each item asks Offered for its
// first state. Commands that need the child windows are connected in BuildChildren and stay greyed
// until then.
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
  Connect("FitToWindow", [this] { FitToWindowClick(); });
  static const char* const kArming[] = {"DecFree", "DecChar1", "DecChar2", "DecLine", "DecDot",
                                        "DecRect", "DecCircle", "DecSquare", "DecTri", "DecCross"};
  // The position in the list is the mode number: DecFree is 0, DecChar1 is 1 and DecCross is 9.
  // Reordering the names would arm the wrong decoration.
  for (int mode = 0; mode <= 9; ++mode) Connect(kArming[mode], [this, mode] { ArmDecorationClick(mode); });

  for (const MenuSpec& spec : MainMenuTree()) {
    QMenu* menu = bar->addMenu(U(spec.caption));
    menu->setObjectName(spec.name);
    menus_.insert(spec.name, menu);
    if (spec.checksState) connect(menu, &QMenu::aboutToShow, this, &TMapMain::MenuCheck);
    // The items form a flat list, and target says where the next one goes. A submenu entry turns
    // target to itself and an entry with a null caption turns it back. For A, submenu S, B, null,
    // C, the menu gets A, S and C, and S gets B.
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
        // The submenu's own entry is listed among the items too, so code that walks items_ has to
        // recognise it by its menu(), as RefreshOffered does.
        items_.insert(item.name, target->menuAction());
        menus_.insert(item.name, target);
        continue;
      }
      QAction* action = nullptr;
      // The caption is a character pointer; comparing it directly with "-" would compare
      // addresses, so a string is made first.
      if (std::string(item.caption) == "-") {
        action = target->addSeparator();
      } else {
        action = target->addAction(U(item.caption));
        const QString name = item.name;
        // The name is captured by value and looked up at the click, so a handler connected after
        // this point is still found.
        connect(action, &QAction::triggered, this, [this, name] {
          auto h = handlers_.find(name);
          if (h != handlers_.end() && Offered(name)) (*h)();
        });
        action->setEnabled(Offered(name));
        if (item.shortcut) {
          action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
          // IsShortcut searches this list alone; an item given a shortcut elsewhere would not have
          // its state updated before the key acts.
          shortcutItems_.push_back(action);
        }
      }
      action->setObjectName(item.name);
      items_.insert(item.name, action);
    }
  }
  for (const char* name : {"DecChar1", "DecChar2", "DecLine", "DecDot", "DecRect", "DecCircle", "DecSquare",
                           "DecTri", "DecCross"}) {
    // Without this the marks set by MenuCheck would not show. A click also flips the item's own
    // mark, which the next MenuCheck sets right from the workspace.
    items_.value(name)->setCheckable(true);
  }
  items_.value("FitToWindow")->setCheckable(true);
  // The window list is made anew at each opening, so titles and the active window are current.
  connect(menus_.value("menu7"), &QMenu::aboutToShow, this, &TMapMain::UpdateWindowList);
  // The enabling is worked out when a menu opens; a shortcut works it out first as well.
  qApp->installEventFilter(this);
  statusLine_.Build(*statusBar());
  rowIndicator_ = statusLine_.RowLabel();
}

// A pressed key yields a sequence of one combination, so a shortcut made of several strokes in a
// row would not match here.
bool TMapMain::IsShortcut(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  for (QAction* action : shortcutItems_) {
    if (action->shortcut() == pressed) return true;
  }
  return false;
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
  // The constant is a negative height, -12, while Qt wants a positive pixel size, so the sign is
  // turned to give 12.
  font.setPixelSize(-kPanelFontHeight);
  platform::SetRenderingForSize(font);
  panel_->setFont(font);
  for (const ToolButtonSpec& spec : ToolBarButtons()) {
    auto* button = new QToolButton(panel_);
    button->setObjectName(spec.name);
    button->setGeometry(spec.x, 2, kButtonSize, kButtonSize);
    button->setIcon(Glyph(spec.glyph));
    button->setIconSize(QSize(21, 21));
    button->setAutoRaise(true);
    const QString runs = spec.runs;
    // A command may have a button without a menu item. The tip then comes from the fixed texts
    // below: the first for ExLarge, the second for any other name.
    QAction* item = items_.value(runs);
    if (item) {
      button->setToolTip(WithoutMnemonic(item->text()));
    } else {
      button->setToolTip(runs == "ExLarge" ? U("拡大") : U("縮小"));
    }
    button->setEnabled(Offered(runs));
    // A click goes straight to the handler without MenuCheck, unlike a menu or a shortcut, so the
    // handler meets the workspace in whatever state it is.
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

// Each entry is inserted just before the AboutTiruma item, which keeps the order of tools_.
// Entries from an earlier call are deleted first, and deleting an action also takes it out of the
// menu.
void TMapMain::InsertTools() {
  QMenu* menu7 = menus_.value("menu7");
  QAction* about = items_.value("AboutTiruma");
  for (QAction* a : toolItems_) delete a;
  toolItems_.clear();
  for (std::size_t i = 0; i < tools_.size(); ++i) {
    auto* action = new QAction(platform::ToUnicode(tools_[i].caption), menu7);
    action->setObjectName(QString("Tool%1").arg(i));
    // The entry remembers its position in tools_, so the entries must be built again whenever that
    // list changes.
    const int index = static_cast<int>(i);
    connect(action, &QAction::triggered, this, [this, index] { NewMenuClick(index); });
    menu7->insertAction(about, action);
    toolItems_.push_back(action);
  }
}

void TMapMain::UpdateWindowList() {
  QMenu* menu7 = menus_.value("menu7");
  // Last time's separator and entries go first; otherwise each opening of the menu would add
  // another set.
  for (QAction* a : windowItems_) delete a;
  windowItems_.clear();
  windowItems_.push_back(menu7->addSeparator());
  int n = 1;
  for (QMdiSubWindow* child : {dataChild_, mapChild_}) {
    if (!child) continue;
    // The number is raised only for a child that exists, so the access keys run 1, 2 without a
    // gap. The title is filled in last, so a percent sign in a file name is not taken for a place
    // marker.
    QAction* action = menu7->addAction(QString("&%1 %2").arg(n++).arg(child->windowTitle()));
    action->setCheckable(true);
    action->setChecked(mdi_->activeSubWindow() == child);
    connect(action, &QAction::triggered, this, [this, child] { mdi_->setActiveSubWindow(child); });
    windowItems_.push_back(action);
  }
}

}  // namespace frame
