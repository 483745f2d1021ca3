#include "map/gui/draw_window.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include "core/idt_file.h"
#include "platform/scripted_host.h"

namespace {

struct Window {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  std::unique_ptr<map::TDrawWindow> window;
  Window() {
    ws->WindowColour = 0xFFFFFF;
    EXPECT_TRUE(core::ReadMapFile(*ws, FIXTURE_DIR "/kanto.idt"));
    ws->MapKind = core::MapBlank;
    window = std::make_unique<map::TDrawWindow>(*ws, host);
    window->resize(400, 300);
  }
  void Paint() { window->viewport()->grab(); }
};

}  // namespace

TEST(TDrawWindow, FirstPaintDrawsAtTheOldScrollPositionThenScrollsBack) {
  Window w;
  w.window->horizontalScrollBar()->setValue(100);
  w.ws->ScrollResetPending = true;
  w.Paint();
  EXPECT_FALSE(w.ws->ScrollResetPending);
  EXPECT_EQ(w.window->ScrollX(), 0);
  // The outline from (290,180) to (310,180) was drawn 100 pixels further left.
  EXPECT_EQ(w.window->BackBuffer().pixel(200, 180), 0xFF000000u);
  w.Paint();
  EXPECT_EQ(w.window->BackBuffer().pixel(300, 180), 0xFF000000u);
  EXPECT_EQ(w.window->BackBuffer().pixel(200, 180), 0xFFFFFFFFu);
}

TEST(TDrawWindow, ScrollBarsAndPaintSuppressedWhileTheLayoutIsPending) {
  Window w;
  EXPECT_EQ(w.window->horizontalScrollBar()->singleStep(), 16);
  EXPECT_GE(w.window->horizontalScrollBar()->maximum(), 1280);
  EXPECT_GE(w.window->verticalScrollBar()->maximum(), 1024);
  w.window->SetLayoutPending([] { return true; });
  w.Paint();
  EXPECT_TRUE(w.ws->ScrollResetPending);
  EXPECT_TRUE(w.window->BackBuffer().isNull());
}

TEST(TDrawWindow, ClearMapAndCursors) {
  Window w;
  w.ws->DecorationMode = 3;
  w.window->UpdateCursor();
  EXPECT_EQ(w.window->viewport()->cursor().shape(), Qt::BitmapCursor);
  w.ws->Figures.Count = 2;
  w.window->setWindowTitle("x");
  w.window->ClearMap();
  EXPECT_EQ(w.ws->MapKind, core::MapNone);
  EXPECT_EQ(w.ws->Figures.Count, 0);
  EXPECT_EQ(w.window->windowTitle(), QStringLiteral("地図"));
  EXPECT_EQ(w.window->viewport()->cursor().shape(), Qt::ArrowCursor);
  w.Paint();
  EXPECT_EQ(w.window->BackBuffer().pixel(300, 180), 0xFFFFFFFFu);  // nothing drawn
}

TEST(TDrawWindow, RedrawOfAChoroplethWithoutValuesShowsMessage10) {
  Window w;
  w.ws->MapKind = core::MapChoropleth;
  w.ws->AreaCount = 2;
  w.ws->Value[1] = w.ws->Value[2] = platform::Real48(core::InvalidValue);
  w.window->RedrawMap();
  ASSERT_EQ(w.host.boxes.size(), 1u);
}

TEST(TDrawWindow, APresentedBackBufferKeepsWhatWasDrawnIntoIt) {
  Window w;
  w.Paint();
  w.window->BackBuffer().setPixel(5, 5, 0xFFFF0000u);  // as a rubber band would
  w.window->PresentBackBuffer();
  w.Paint();
  EXPECT_EQ(w.window->BackBuffer().pixel(5, 5), 0xFFFF0000u);
  w.Paint();  // any other paint draws the map again
  EXPECT_EQ(w.window->BackBuffer().pixel(5, 5), 0xFFFFFFFFu);
}
