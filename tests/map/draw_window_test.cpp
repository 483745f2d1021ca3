#include "map/gui/draw_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "core/class_limits.h"
#include "core/statistics.h"
#include "platform/text_codec.h"

#include "core/idt_file.h"
#include "map/background_metafile.h"
#include "platform/scripted_host.h"
#include "platform/wmf_format.h"
#include "platform/wmf_recorder.h"
#include "tests/support/reference_image.h"
#include "tests/support/load_map.h"

namespace {

struct Window {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  std::unique_ptr<map::TDrawWindow> window;
  Window() {
    ws->WindowColour = 0xFFFFFF;
    EXPECT_TRUE(testing_support::LoadMapFile(*ws, FIXTURE_DIR "/kanto.idt"));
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
  const QImage first = w.window->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_FALSE(w.ws->ScrollResetPending);
  EXPECT_EQ(w.window->ScrollX(), 0);
  // The outline from (290,180) to (310,180) was shown 100 pixels further left.
  EXPECT_EQ(first.pixel(200, 180), 0xFF000000u);
  EXPECT_EQ(first.pixel(300, 180), 0xFFFFFFFFu);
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

namespace {

// The kanto map as a choropleth of hatches and tiles, with names, figures and texts.
struct PatternedWindow : Window {
  PatternedWindow() {
    ws->MapKind = core::MapChoropleth;
    ws->AreaNameFlags = 1;
    // Five by four slanted cells of 130 x 110 pixels, each an area of its own.
    ws->MapAreaCount = 0;
    std::int32_t i = 0;
    auto push = [&](int x, int y) {
      ws->Points.Reserve(i);
      ws->Points[i++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    };
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 5; ++c) {
        const int x = 5 + c * 130, y = 5 + r * 110;
        push(0, 0);
        push(x, y);
        push(x + 130, y + 9);
        push(x + 127, y + 110);
        push(x - 3, y + 101);
        const int a = ++ws->MapAreaCount;
        ws->MapArea[a].Name = platform::Utf8ToSjis(std::string("区") + std::to_string(a));
        ws->MapArea[a].LabelPositions = {};
        ws->MapArea[a].LabelPositions[0] = {static_cast<std::int16_t>(x + 60), static_cast<std::int16_t>(y + 50)};
      }
    }
    push(0, 0);
    ws->LastPoint = i - 1;
    ws->ScrollResetPending = false;
    ws->AreaCount = ws->MapAreaCount;
    for (int a = 1; a <= ws->AreaCount; ++a) ws->ValueText[a] = std::to_string((a * 7) % 40);
    core::RefreshValues(*ws);
    ws->ClassLimits = {"10", "20", "30", "", "", "", "", ""};
    core::TidyClassLimits(*ws);
    ws->PatternOrder[4] = {2, 5, 17, 28, 0, 0, 0, 0};  // two hatches, two tiles
    ws->DataTitle = "T";
    ws->IndexMode = 1;
    ws->IndexPosition = {420, 300};
    ws->Figures.Items[0] = {60, 60, 500, 420, 1};
    ws->Figures.Items[1] = {80, 400, 560, 90, 2};
    ws->Figures.Items[2] = {150, 120, 420, 330, 3};
    ws->Figures.Items[3] = {250, 200, 330, 280, static_cast<std::uint8_t>(core::KindCircle + 3)};
    ws->Figures.Count = 4;
    ws->Texts.Items[0] = {180, 170, 1, platform::Utf8ToSjis("東京湾")};
    ws->Texts.Items[1] = {320, 330, 2, platform::Utf8ToSjis("相模")};
    ws->Texts.Count = 2;
  }
  void Mouse(QEvent::Type type, int x, int y) {
    QMouseEvent event(type, QPointF(x, y), window->viewport()->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->viewport(), &event);
  }
  void ScrollTo(int x, int y) {
    window->horizontalScrollBar()->setValue(x);
    window->verticalScrollBar()->setValue(y);
  }
  // What a paint from nothing gives at the present scroll positions.
  QImage FreshPaint() {
    window->InvalidateMap();
    Paint();
    return window->BackBuffer().copy();
  }
};

int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace

TEST(TDrawWindow, AScrollStepGivesThePixelsOfAFreshPaint) {
  // One bar, then both bars by the same step.
  std::vector<QPoint> moves;
  for (int axis = 0; axis < 3; ++axis)
    for (int step : {1, 7, 8, 13, 16, 24, 48, 296, -1, -7, -8, -13, -16, -32})
      moves.push_back({axis != 1 ? step : 0, axis != 0 ? step : 0});
  // Both bars by different steps before one paint (the two strips meet in a corner), a strip
  // that covers nearly the whole window, and steps past the window's width or height.
  const QPoint both[] = {{16, -8}, {-24, 8}, {8, -48}, {-16, -16}, {8, 264}, {368, -8}, {16, 400}, {400, -8}, {13, 16}};
  moves.insert(moves.end(), std::begin(both), std::end(both));
  // Rubber bands: none, a rectangle (mode 5), a dotted line (mode 4).
  for (int mode : {0, 5, 4}) {
    for (const QPoint& move : moves) {
      PatternedWindow w;
      w.ScrollTo(40, 32);
      w.Paint();
      if (mode != 0) {
        w.ws->DecorationMode = static_cast<std::uint8_t>(mode);
        w.Mouse(QEvent::MouseButtonPress, 3, 5);
        w.Mouse(QEvent::MouseMove, 437, 331);  // past the window, so the strips hold parts of it
        ASSERT_TRUE(w.window->BackBuffer().size() == QSize(w.window->viewport()->size()));
      }
      const QImage before = w.window->BackBuffer().copy();
      const int dx = move.x(), dy = move.y();
      w.ScrollTo(40 + dx, 32 + dy);
      w.Paint();
      const QImage scrolled = w.window->BackBuffer().copy();
      const QImage fresh = w.FreshPaint();
      EXPECT_EQ(DifferentPixels(scrolled, fresh), 0) << "mode " << mode << " step " << dx << ", " << dy;
      EXPECT_NE(DifferentPixels(before, fresh), 0) << "mode " << mode << " step " << dx << ", " << dy;
      if (mode != 0) {
        // The band in progress is removed exactly by its next move.
        w.Mouse(QEvent::MouseMove, 200, 150);
        w.Paint();
        const QImage moved = w.window->BackBuffer().copy();
        EXPECT_EQ(DifferentPixels(moved, w.FreshPaint()), 0) << "mode " << mode << " step " << dx << ", " << dy;
      }
    }
  }
}

TEST(TDrawWindow, ScrollStepsBeforeOnePaintAddUp) {
  PatternedWindow w;
  w.ScrollTo(160, 160);
  w.Paint();
  w.ScrollTo(176, 160);
  w.ScrollTo(176, 120);
  w.ScrollTo(136, 200);
  w.Paint();
  const QImage scrolled = w.window->BackBuffer().copy();
  EXPECT_EQ(DifferentPixels(scrolled, w.FreshPaint()), 0);
}

TEST(TDrawWindow, AWalkOfScrollStepsOffThePatternTilesGivesThePixelsOfAFreshPaint) {
  // Eight classes over every brush of the table (hatches, colours, tiles, hollow), and the
  // blank map, whose only patterns are those of the figures; the walk starts where the map's
  // corner is in view, so patterns come into view through strips and later steps move them
  // out of phase again.
  const std::array<std::uint8_t, 8> sets[] = {
      {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14, 15}, {16, 17, 18, 19, 20, 21, 22, 23},
      {24, 25, 26, 27, 28, 29, 30, 31}, {32, 33, 34, 35, 0, 3, 15, 30}};
  const QPoint walk[] = {{-16, 0}, {-5, 0}, {0, -3}, {-8, -8}, {13, -7}, {-1, -1}, {-24, 16}, {-7, -9}, {3, 2}};
  for (int set = 0; set <= 5; ++set) {
    auto configure = [&](PatternedWindow& w) {
      if (set == 5) {
        w.ws->MapKind = core::MapBlank;
      } else {
        w.ws->ClassLimits = {"5", "10", "15", "20", "25", "30", "35", ""};
        core::TidyClassLimits(*w.ws);
        w.ws->PatternOrder[8] = sets[set];
      }
    };
    PatternedWindow w;
    configure(w);
    QPoint at(330, 250);
    w.ScrollTo(at.x(), at.y());
    w.Paint();
    for (const QPoint& step : walk) {
      at += step;
      w.ScrollTo(at.x(), at.y());
      w.Paint();
      // Compared with another window, so the walk goes on from the moved picture.
      PatternedWindow fresh;
      configure(fresh);
      fresh.ScrollTo(at.x(), at.y());
      fresh.Paint();
      EXPECT_EQ(DifferentPixels(w.window->BackBuffer(), fresh.window->BackBuffer()), 0)
          << "set " << set << " at " << at.x() << ", " << at.y();
    }
  }
}

// Over a background picture the window's hatches leave their gaps to the picture.
TEST(TDrawWindow, HatchGapsShowTheBackgroundPicture) {
  PatternedWindow w;
  platform::WmfRecorder picture;
  picture.SelectBrush(platform::BrushSpec{platform::BrushKind::Solid, 0x00FFFF});
  picture.Rectangle(0, 0, 700, 500);
  ASSERT_TRUE(map::LoadMetafileBytes(*w.ws, w.window->Resources(),
                                     platform::wmf::PlaceableHeader(0, 0, 700, 500) + picture.Finish()));
  const QImage shown = w.FreshPaint();
  EXPECT_TRUE(test_support::MatchesReferenceImage(shown, FIXTURE_DIR "/pictures/window_hatches_over_background.png"));
  // Inside the first cell (a hatch of the first class), between its lines: the picture.
  int white = 0, cyan = 0;
  for (int y = 75; y < 100; ++y)
    for (int x = 15; x < 45; ++x) {
      white += shown.pixel(x, y) == 0xFFFFFFFFu;
      cyan += shown.pixel(x, y) == 0xFF00FFFFu;
    }
  EXPECT_EQ(white, 0);
  EXPECT_GT(cyan, 300);
}

TEST(TDrawWindow, SaysOnTheStatusLineHowManyNamesFoundNoRoom) {
  Window w;
  w.ws->AreaNameFlags = 1;
  w.ws->AreaFont.Height = -300;  // names wider than the map: the second finds no room
  w.ws->AvoidNameOverlap = true;
  w.window = std::make_unique<map::TDrawWindow>(*w.ws, w.host);
  w.window->resize(400, 300);
  w.Paint();
  ASSERT_EQ(w.host.statuses.size(), 1u);
  EXPECT_NE(platform::SjisToUtf8(w.host.statuses[0]).find("重なるため区域名を "), std::string::npos);
  w.Paint();  // the same count is not said again
  EXPECT_EQ(w.host.statuses.size(), 1u);
}
