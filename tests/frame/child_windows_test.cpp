// The two children of the frame: which one is active after a data command, and how they
// behave when minimised or closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "data/gui/data_window.h"
#include "frame_fixture.h"

namespace {

// The tests read the active child and the focus widget, and both are dependable only once the
// frame is the active window and the queued events have run. So this is called after every step
// that may move the focus.
void Settle(FrameFixture& f) {
  QApplication::setActiveWindow(f.main.get());
  QApplication::processEvents();
}

}  // namespace

TEST(ChildWindows, NewDataOnTheBaseMapLeavesTheDataWindowActiveWithTheTitleFocused) {
  FrameFixture f("child_newdata");
  Settle(f);
  QMdiArea* mdi = f.main->DataChild()->mdiArea();
  // Starting once from each child shows that the command itself activates the data window,
  // whichever child was active before.
  for (QMdiSubWindow* before : {f.main->MapChild(), f.main->DataChild()}) {
    mdi->setActiveSubWindow(before);
    Settle(f);
    f.main->Item("NewDataBas")->trigger();  // nothing typed: no question
    Settle(f);
    EXPECT_TRUE(f.host.boxes.empty());
    EXPECT_EQ(mdi->activeSubWindow(), f.main->DataChild()) << before->windowTitle().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), f.main->DataWindow()->Edit0) << before->windowTitle().toStdString();
  }
}

TEST(ChildWindows, AMinimisedChildStaysMinimisedWhenTheFrameIsResized) {
  FrameFixture f("child_minimised");
  f.main->resize(700, 450);
  f.main->DoneResize();
  QMdiSubWindow* data = f.main->DataChild();
  const int normalWidth = data->width();
  data->showMinimized();
  QApplication::processEvents();
  // The minimised size depends on the widget style, so it is measured here and not written as a
  // number.
  const QSize minimised = data->size();
  f.main->resize(800, 520);
  f.main->DoneResize();
  QApplication::processEvents();
  EXPECT_TRUE(data->isMinimized());
  EXPECT_EQ(data->size(), minimised);  // not a tall empty panel
  data->showNormal();
  // The restored child keeps its old width but takes the viewport height of the enlarged frame,
  // not the height it had before it was minimised.
  EXPECT_EQ(data->geometry(), QRect(0, 0, normalWidth, data->mdiArea()->viewport()->height()));
}

TEST(ChildWindows, ChildrenOfferNoCloseTheyWouldRefuse) {
  FrameFixture f("child_close");
  for (QMdiSubWindow* child : {f.main->DataChild(), f.main->MapChild()}) {
    EXPECT_FALSE(child->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint))
        << child->windowTitle().toStdString();
    for (QAction* action : child->systemMenu()->actions()) {
      // The close entry is recognised by its shortcut, because its text depends on the language. A
      // hidden entry passes.
      EXPECT_FALSE(action->isVisible() && action->shortcut() == QKeySequence::Close) << child->windowTitle().toStdString();
    }
    // The map child is exempt: it passes with or without a minimise button.
    EXPECT_TRUE(child->windowFlags() & Qt::WindowMinimizeButtonHint || child == f.main->MapChild());
    EXPECT_TRUE(child->windowFlags() & Qt::WindowMaximizeButtonHint);
  }
}
