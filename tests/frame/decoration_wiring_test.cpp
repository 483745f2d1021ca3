// The frame's side of decoration input: arming from the menu reaches the map window, the
// pointer position stands in the status line, the text strip opens near the click.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include "frame/gui/map_main.h"
#include "frame_fixture.h"
#include "map/gui/dec_input_dialog.h"
#include "map/gui/draw_window.h"

namespace {

// Sends synthetic mouse and key events to the map window's viewport and checks the decorations
// that reach the Workspace. A blank base map is drawn first, then a decoration mode is armed by
// menu item or by ArmDecorationClick; press, move and release then add a figure or open the text
// strip. Figures and Texts are counted lists in the Workspace, which the redraw question and the
// undo item act on as well.
TEST(DecorationWiring, ArmedFromTheMenuTheMapWindowTakesTheMouse) {
  FrameFixture f("frame_decoration");
  frame::TMapMain& m = *f.main;
  m.resize(900, 500);
  // The children are placed by a timer after a resize; without the wait the viewport could change
  // size between the mouse events.
  f.WaitForLayout();
  m.Item("WhiteBaseMap")->trigger();
  m.MenuCheck();
  ASSERT_TRUE(m.Item("DecLine")->isEnabled());
  m.Item("DecLine")->trigger();
  ASSERT_EQ(f.ws.DecorationMode, 3);
  QApplication::processEvents();

  QWidget* view = m.DrawWindow()->viewport();
  QLabel* indicator = m.findChild<QLabel*>("PointerPosition");
  ASSERT_NE(indicator, nullptr);
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(indicator->text(), QString("  30:40  "));
  QTest::mouseMove(view, QPoint(90, 70));
  EXPECT_EQ(indicator->text(), QString("  90:70  "));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(90, 70));
  ASSERT_EQ(f.ws.Figures.Count, 1);

  // Only the active map window shows where the pointer is.
  m.findChild<QMdiArea*>("ClientArea")->setActiveSubWindow(m.DataChild());
  // A marker text: if it survives the next move, the inactive map window wrote nothing.
  indicator->setText("row");
  QTest::mouseMove(view, QPoint(50, 50));
  EXPECT_EQ(indicator->text(), QString("row"));
}

TEST(DecorationWiring, TextStripOpensNearTheClick) {
  FrameFixture f("frame_decoration_text");
  frame::TMapMain& m = *f.main;
  m.resize(900, 500);
  f.WaitForLayout();
  m.Item("WhiteBaseMap")->trigger();
  m.ArmDecorationClick(2);
  QApplication::processEvents();
  QRect strip;
  // Armed before the click, because the strip runs modally inside the mouse handling and the test
  // regains control only once it has closed. The geometry is therefore taken here, while the strip
  // is open. A failed ASSERT leaves just this lambda.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<map::TDecInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    strip = dialog->geometry();
    dialog->Edit()->setText("abc");
    QTest::keyClick(dialog->Edit(), Qt::Key_Return);
  });
  QWidget* view = m.DrawWindow()->viewport();
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(60, 50));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(60, 50));
  const QPoint click = view->mapToGlobal(QPoint(60, 50));
  EXPECT_EQ(strip.left(), click.x());
  // The strip starts level with the click's x and below it, by less than 40 pixels.
  EXPECT_GT(strip.top(), click.y());
  EXPECT_LT(strip.top(), click.y() + 40);
  EXPECT_EQ(strip.width(), 40 * m.Metrics().CharWidth);
  ASSERT_EQ(f.ws.Texts.Count, 1);
  EXPECT_EQ(f.ws.Texts.Items[0].Text, "abc");
  EXPECT_EQ(f.ws.Texts.Items[0].BackMode, 2);
}

TEST(DecorationWiring, DrawingTheMapAgainAsksAndCanKeepTheDecorations) {
  FrameFixture f("frame_decoration_redraw");
  frame::TMapMain& m = *f.main;
  m.Item("WhiteBaseMap")->trigger();
  m.ArmDecorationClick(3);
  QWidget* view = m.DrawWindow()->viewport();
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(30, 40));
  QTest::mouseMove(view, QPoint(90, 70));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(90, 70));
  ASSERT_EQ(f.ws.Figures.Count, 1);

  const struct {
    // The order matters: Cancel and No keep the one figure for the next round, and Yes, which
    // removes it, has to come last.
    platform::Answer answer;
    int figures;
  } answers[] = {{platform::Answer::Cancel, 1}, {platform::Answer::No, 1}, {platform::Answer::Yes, 0}};
  for (const auto& a : answers) {
    f.host.answers.push_back(a.answer);
    f.host.boxes.clear();
    m.Item("WhiteBaseMap")->trigger();
    ASSERT_EQ(f.Boxes().size(), 1u);
    // rfind from position 0 tests for a prefix, so the box may say more after the question.
    EXPECT_EQ(f.Boxes()[0].rfind("修飾を消して描き直しますか？", 0), 0u);
    EXPECT_EQ(f.ws.Figures.Count, a.figures) << static_cast<int>(a.answer);
  }
  f.host.boxes.clear();
  m.Item("WhiteBaseMap")->trigger();  // nothing left to lose: no question
  EXPECT_TRUE(f.host.boxes.empty());
}

TEST(DecorationWiring, UndoItemRemovesDecorationsWhateverTheirOrigin) {
  FrameFixture f("frame_decoration_undo");
  frame::TMapMain& m = *f.main;
  m.Item("WhiteBaseMap")->trigger();
  // As a map image file leaves them, not drawn in this run.
  f.ws.Figures.Items[0] = {10, 10, 80, 60, core::KindLine};
  f.ws.Figures.Count = 1;
  f.ws.Texts.Items[0].Text = "t";
  f.ws.Texts.Count = 1;
  QAction* undo = m.Item("DecUndo");
  EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(undo->text(), QString::fromUtf8("元に戻す (&U)"));
  // The decorations were put straight into the Workspace, so the item has to be refreshed first; a
  // disabled action would not answer its shortcut.
  m.MenuCheck();
  ASSERT_TRUE(undo->isEnabled());
  m.DrawWindow()->setFocus();
  QTest::keyClick(m.DrawWindow(), Qt::Key_Z, Qt::ControlModifier);
  // With one text and one figure present, the first undo takes the text and the second the figure.
  EXPECT_EQ(f.ws.Texts.Count, 0);
  EXPECT_EQ(f.ws.Figures.Count, 1);
  undo->trigger();
  EXPECT_EQ(f.ws.Figures.Count, 0);
  m.MenuCheck();
  EXPECT_FALSE(undo->isEnabled());
}

}  // namespace
