// The frame's keyboard shortcuts: shown beside their menu items, working without the menu
// being opened first, copy and paste of the table only in the data window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "data/gui/data_window.h"
#include "frame/gui/print_dialogs.h"
#include "frame_fixture.h"
#include "map/gui/draw_window.h"

namespace {

// The title of the next modal dialog, which is then closed.
void CloseNextModal(QString* title) {
  QTimer::singleShot(0, [title] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      *title = d->windowTitle();
      d->reject();
    }
  });
}

}  // namespace

TEST(Shortcuts, ShownBesideTheirItemsWithTheMnemonicsKept) {
  FrameFixture f("frame_shortcuts_shown");
  const struct {
    const char* item;
    const char* keys;
    const char* mnemonic;
  } cases[] = {
      {"ReadDataFile", "Ctrl+O", "(&O)"}, {"SaveOver", "Ctrl+S", "(&W)"},  {"SaveData", "Ctrl+Shift+S", "(&S)"},
      {"PrintMap", "Ctrl+P", "(&P)"},     {"CopyData", "Ctrl+C", "(&C)"},  {"PasteData", "Ctrl+V", "(&P)"},
      {"DecUndo", "Ctrl+Z", "(&U)"},      {"FullScreen", "F11", "(&F)"},
  };
  for (const auto& c : cases) {
    QAction* action = f.main->Item(c.item);
    ASSERT_NE(action, nullptr) << c.item;
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.item;
    EXPECT_TRUE(action->text().endsWith(QString::fromLatin1(c.mnemonic))) << c.item;
  }
}

TEST(Shortcuts, WorkWithoutTheMenuOpenedFirst) {
  FrameFixture f("frame_shortcuts_fresh");
  frame::TMapMain& m = *f.main;
  m.MenuCheck();  // nothing drawn: printing is off
  ASSERT_FALSE(m.Item("PrintMap")->isEnabled());
  m.Item("WhiteBaseMap")->trigger();  // the menu is not opened again
  m.DrawWindow()->setFocus();
  f.shown.clear();
  QTest::keyClick(m.DrawWindow(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(f.shown.size(), 1u);
  ASSERT_NE(m.MapPrintDialog(), nullptr);
  EXPECT_EQ(f.shown[0], m.MapPrintDialog()->windowTitle());

  QString title;
  CloseNextModal(&title);
  QTest::keyClick(m.DrawWindow(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(title, QString::fromUtf8("データ読み込み"));
}

TEST(Shortcuts, CopyAndPasteOfTheTableBelongToTheDataWindow) {
  FrameFixture f("frame_shortcuts_copy");
  frame::TMapMain& m = *f.main;
  data::TDataWindow* data = m.DataWindow();
  data->Edit1->setText("12");
  data->Grid().StoreEditFields();
  data->Edit1->setFocus();
  QString title;
  CloseNextModal(&title);
  QTest::keyClick(data->Edit1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(title, QString::fromUtf8("クリップボードへの複写"));

  // A title row and two values: pasted from the first row without a question.
  QApplication::clipboard()->setText("人口\n5\n6\n");
  m.activateWindow();  // the desktop gives the frame back its focus when the dialog closes
  data->Edit1->setFocus();
  QApplication::processEvents();
  QTest::keyClick(data->Edit1, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(platform::SjisToUtf8(f.ws.DataTitle), "人口");
  EXPECT_EQ(f.ws.ValueText[2], "6");

  // In the map window the keys do nothing to the table.
  m.Item("WhiteBaseMap")->trigger();
  m.DrawWindow()->setFocus();
  title.clear();
  CloseNextModal(&title);
  QTest::keyClick(m.DrawWindow(), Qt::Key_C, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(title.isEmpty());
  QApplication::clipboard()->setText("9\n");
  QTest::keyClick(m.DrawWindow(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.ws.ValueText[1], "5");
}
