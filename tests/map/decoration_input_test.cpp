// The map window's decoration input, driven with the toolkit's test mouse and key events.
#include "map/decoration_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/idt_file.h"
#include "core/messages.h"
#include "map/gui/dec_input_dialog.h"
#include "map/gui/draw_window.h"
#include "map/render_pipeline.h"
#include "platform/painter_device.h"
#include "platform/scripted_host.h"
#include "platform/qt_text.h"
#include "platform/text_codec.h"
#include "tests/support/load_map.h"

namespace {

// A shown map window with the workspace and host it works on. Members are destroyed in reverse
// order, so the window goes before the workspace and host it refers to; keep them declared ahead
// of it.
struct Window {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  std::unique_ptr<map::TDrawWindow> window;
  QString position;

  Window() {
    // The same white that Fresh fills its image with, so that the two pictures can be compared.
    ws->WindowColour = 0xFFFFFF;
    // gtest's ASSERT macros cannot be used in a constructor, so a failed load is reported by
    // EXPECT and the setup goes on.
    EXPECT_TRUE(testing_support::LoadMapFile(*ws, FIXTURE_DIR "/kanto.idt"));
    ws->MapKind = core::MapBlank;
    window = std::make_unique<map::TDrawWindow>(*ws, host);
    // The callback keeps the address of this object, so a Window must stay where it was built.
    window->SetPositionDisplay([this](const QString& text) { position = text; });
    // Smaller than the map, which gives the scroll bars the range that ScrollTo needs.
    window->resize(400, 300);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Settle();
  }
  QWidget* View() { return window->viewport(); }
  // Chooses what the next press does. In these tests 0 is no decoration, 1 and 2 are texts, 3 a
  // line, 4 a dotted line, 5 a rectangle, and 6 to 8 are shapes, whose colour and last size sit at
  // index mode - 6. The mode is written straight to the workspace, so the window has to be told to
  // renew its cursor.
  void Arm(int mode) {
    ws->DecorationMode = static_cast<std::uint8_t>(mode);
    window->UpdateCursor();
  }
  // Points are in viewport coordinates. The place on the map is the point plus the scroll
  // position.
  void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(View(), b, {}, QPoint(x, y)); }
  void MoveTo(int x, int y) { QTest::mouseMove(View(), QPoint(x, y)); }
  void Release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(View(), b, {}, QPoint(x, y)); }
  // Goes by way of the middle point, so the rubber band has to be drawn, taken away and drawn
  // again before the release.
  void Drag(QPoint from, QPoint to) {
    Press(from.x(), from.y());
    MoveTo((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    MoveTo(to.x(), to.y());
    Release(to.x(), to.y());
  }
  // The scroll bars limit the values to their range, so a position past the end of the map would
  // be cut without notice.
  void ScrollTo(int x, int y) {
    window->horizontalScrollBar()->setValue(x);
    window->verticalScrollBar()->setValue(y);
    Settle();
  }
  // Delivers the waiting events first and then paints at once, so the back buffer is up to date
  // when this returns.
  void Settle() {
    QApplication::processEvents();
    window->viewport()->repaint();
  }
  // The picture a full repaint gives for what the workspace holds now.
  QImage Fresh() {
    QImage image(View()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterDevice dev(painter);
    // Uses the window's own resources and scroll position, so both pictures show the same part of
    // the map.
    map::DrawMapToCanvas(*ws, window->Resources(), dev, 1.0, 0, window->ScrollX(), window->ScrollY());
    return image;
  }
  // Compares pixel by pixel. A leftover rubber band or marker makes this false, and so does a
  // recorded decoration that was not drawn.
  bool BufferIsClean() { return window->BackBuffer() == Fresh(); }
};

// Text as an input method hands it over when the user confirms a composition, one character
// after another.
void Compose(QWidget* field, const QString& text) {
  // Each character is first shown as unconfirmed text and then committed. The loop goes by UTF-16
  // units, so typed text must not contain characters that need a surrogate pair.
  for (QChar c : text) {
    QInputMethodEvent preedit(QString(c), {});
    QApplication::sendEvent(field, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QString(c));
    QApplication::sendEvent(field, &commit);
  }
}

// Answers the text strip once it is open: types `typed`, then OK or Esc.
enum class StripAnswer { Ok, Escape };
// Call this before the release that opens the strip. The strip is modal and holds up the release
// until it is closed, so the answer has to be waiting already; the timer then fires inside the
// strip's own event loop. The bool is written at that moment and must still exist.
void AnswerStrip(const QString& typed, StripAnswer answer, bool* opened) {
  QTimer::singleShot(0, [=] {
    auto* strip = qobject_cast<map::TDecInputDialog*>(QApplication::activeModalWidget());
    *opened = strip != nullptr;
    // The timer also fires when no strip was opened. The caller then finds false in its bool.
    if (!strip) return;
    EXPECT_TRUE(strip->Edit()->text().isEmpty());
    EXPECT_TRUE(strip->OkButton()->isDefault());
    Compose(strip->Edit(), typed);
    QTest::keyClick(strip->Edit(), answer == StripAnswer::Ok ? Qt::Key_Return : Qt::Key_Escape);
  });
}

// Needs at least one figure: with a count of 0 the index would be -1.
core::FigureDecoration LastFigure(const core::Workspace& ws) { return ws.Figures.Items[ws.Figures.Count - 1]; }

// Drags at several scroll positions and checks that the scroll is added to both ends. In the
// second case, scrolled by (96,48), the press at (20,30) is kept as (116,78) and the release at
// (150,90) as (246,138).
TEST(DecorationInput, FiguresKeepPressAndReleasePointsInDocumentCoordinates) {
  struct Case {
    int mode, kind, scrollX, scrollY;
  } cases[] = {{3, core::KindLine, 0, 0}, {3, core::KindLine, 96, 48}, {4, core::KindDottedLine, 16, 0},
               {5, core::KindRectangle, 0, 32}};
  for (const Case& c : cases) {
    Window w;
    w.ScrollTo(c.scrollX, c.scrollY);
    w.Arm(c.mode);
    w.Drag({20, 30}, {150, 90});
    ASSERT_EQ(w.ws->Figures.Count, 1) << c.mode;
    core::FigureDecoration f = LastFigure(*w.ws);
    EXPECT_EQ(f.KindCode, c.kind);
    EXPECT_EQ(f.X1, 20 + c.scrollX);
    EXPECT_EQ(f.Y1, 30 + c.scrollY);
    EXPECT_EQ(f.X2, 150 + c.scrollX);
    EXPECT_EQ(f.Y2, 90 + c.scrollY);
    EXPECT_TRUE(w.BufferIsClean()) << "mode " << c.mode;  // no rubber band left, the figure drawn
    // Scrolled away and back, the figure stays where it was placed on the map.
    QImage placed = w.window->BackBuffer().copy();
    w.ScrollTo(c.scrollX + 64, c.scrollY + 16);
    w.ScrollTo(c.scrollX, c.scrollY);
    EXPECT_EQ(w.window->BackBuffer(), placed);
  }
}

// A line without length is not recorded. The shapes of modes 6 to 8 differ: there a click in place
// uses the last size.
TEST(DecorationInput, AClickInPlaceDrawsNoLine) {
  Window w;
  w.Arm(3);
  w.Press(40, 40);
  w.Release(40, 40);
  EXPECT_EQ(w.ws->Figures.Count, 0);
  EXPECT_TRUE(w.BufferIsClean());
}

TEST(DecorationInput, ShapesStartAtTheLastSizeOfTheirKind) {
  Window w;
  w.ws->ShapeColor[0] = 3;
  w.Arm(6);
  w.Press(100, 100);
  w.Release(100, 100);
  ASSERT_EQ(w.ws->Figures.Count, 1);
  core::FigureDecoration first = LastFigure(*w.ws);
  // The colour is part of the kind code, added to the first code of the shape.
  EXPECT_EQ(first.KindCode, core::KindCircle + 3);
  EXPECT_EQ(first.X2 - first.X1, 2);  // radius 2 before any circle was drawn
  EXPECT_EQ(first.Y2, first.Y1);

  // The pointer moves 6 across and 8 down, so the radius is the root of 36 + 64, which is 10. The
  // click that follows must give a circle of that size, with its second point level with the
  // centre.
  w.Drag({200, 150}, {206, 158});
  EXPECT_EQ(w.ws->LastShapeSize[0], 10);
  w.Press(60, 200);
  w.Release(60, 200);
  core::FigureDecoration third = LastFigure(*w.ws);
  EXPECT_EQ(third.X2 - third.X1, 10);
  EXPECT_EQ(third.Y2 - third.Y1, 0);

  // The triangle's pointer goes to the lower right corner of a triangle of the last size.
  w.ws->LastShapeSize[2] = 20;
  w.Arm(8);
  w.Press(150, 60);
  w.Release(150, 60);
  core::FigureDecoration triangle = LastFigure(*w.ws);
  // The corner lies 30 degrees below the horizontal: 20 * cos 30 is 17.3, kept as 17, and 20 * sin
  // 30 is 10.
  EXPECT_EQ(triangle.X2 - triangle.X1, 17);
  EXPECT_EQ(triangle.Y2 - triangle.Y1, 10);
  // The rounded corner is just 19.7 from the centre. The size must not be worked out again from
  // it, or triangles would shrink with each click.
  EXPECT_EQ(w.ws->LastShapeSize[2], 20);
  EXPECT_TRUE(w.BufferIsClean());
}

TEST(DecorationInput, ShapeRubberBandsAreOutlinesTheCommittedShapeIsFilled) {
  Window w;
  w.ws->ShapeColor[2] = 6;  // red
  w.Arm(8);
  w.Press(150, 150);
  w.MoveTo(150, 200);  // radius 50, apex up
  // Nothing is recorded before the release, so Fresh still gives the bare map here. The point lies
  // 10 below the centre, well inside the triangle.
  const QRgb inside = w.Fresh().pixel(150, 160);
  EXPECT_EQ(w.window->BackBuffer().pixel(150, 160), inside);  // the band leaves the inside alone
  EXPECT_NE(w.window->BackBuffer().pixel(150, 100), w.Fresh().pixel(150, 100));  // the apex is inverted
  w.Release(150, 200);
  EXPECT_EQ(w.window->BackBuffer().pixel(150, 160), qRgb(255, 0, 0));
  EXPECT_TRUE(w.BufferIsClean());
}

// The second press reaches the window as a double click. Neither it nor the release after it may
// place a second shape on top of the first.
TEST(DecorationInput, ALeftDoubleClickPlacesOneShape) {
  Window w;
  w.Arm(7);
  // As the window system delivers it: press, release, double click, release.
  w.Press(80, 80);
  w.Release(80, 80);
  QTest::mouseDClick(w.View(), Qt::LeftButton, {}, QPoint(80, 80));
  w.Release(80, 80);
  EXPECT_EQ(w.ws->Figures.Count, 1);
  EXPECT_TRUE(w.BufferIsClean());
}

TEST(DecorationInput, TextStripAddsTheTypedTextAtTheReleasePoint) {
  Window w;
  w.ScrollTo(32, 16);
  // Stands in for the tool bar, with a character width of 6. The 40 characters of the strip then
  // make the 240 pixels checked below.
  w.window->SetStripPlace([] { return QRect(10, 20, 600, 30); }, 6);
  w.Arm(1);
  bool opened = false;
  // Queued before the press, because the release does not return until the strip is closed.
  AnswerStrip(QString::fromUtf8("東京"), StripAnswer::Ok, &opened);
  w.Press(50, 60);
  w.MoveTo(70, 80);
  w.Release(70, 80);
  ASSERT_TRUE(opened);
  // 40 characters wide, just below the release point.
  const QPoint release = w.View()->mapToGlobal(QPoint(70, 80));
  // The window was scrolled, but the strip goes by the screen position of the release; the scroll
  // counts in the recorded text alone.
  EXPECT_EQ(w.window->TextStrip().geometry(), QRect(release + QPoint(0, 28), QSize(240, 26)));
  ASSERT_EQ(w.ws->Texts.Count, 1);
  const core::TextDecoration& t = w.ws->Texts.Items[0];
  EXPECT_EQ(t.Text, platform::Utf8ToSjis("東京"));
  EXPECT_EQ(t.X, 70 + 32);
  EXPECT_EQ(t.Y, 80 + 16);
  EXPECT_EQ(t.BackMode, 1);
  EXPECT_TRUE(w.BufferIsClean());  // marker gone, the text drawn as a repaint draws it

  // Two ways to add nothing: Esc discards the x that was typed, and OK on an empty strip is no
  // text. The marker has to go in both cases.
  w.Arm(2);
  AnswerStrip("x", StripAnswer::Escape, &opened);
  w.Press(90, 90);
  w.Release(90, 90);
  AnswerStrip("", StripAnswer::Ok, &opened);
  w.Press(90, 90);
  w.Release(90, 90);
  EXPECT_EQ(w.ws->Texts.Count, 1);  // cancelled, then empty: nothing added
  EXPECT_TRUE(w.BufferIsClean());
}

// The limit counts Shift-JIS bytes, where U+3042 takes two. Of 41 such characters 40 fit, 80
// bytes. After a leading a, 39 fit and make 79, because one more would need 81. Of 90 single-byte
// letters, 80 stay.
TEST(DecorationInput, TextStripHoldsEightyBytesWithoutSplittingACharacter) {
  struct Case {
    QString typed;
    std::size_t bytes;
  } cases[] = {{QString(41, QChar(0x3042)), 80}, {"a" + QString(41, QChar(0x3042)), 79}, {QString(90, 'z'), 80}};
  for (const Case& c : cases) {
    Window w;
    w.Arm(2);
    bool opened = false;
    AnswerStrip(c.typed, StripAnswer::Ok, &opened);
    w.Press(10, 10);
    w.Release(10, 10);
    ASSERT_EQ(w.ws->Texts.Count, 1);
    const std::string& text = w.ws->Texts.Items[0].Text;
    EXPECT_EQ(text.size(), c.bytes);
    // What is kept must be the beginning of what was typed, with nothing dropped from the middle.
    EXPECT_EQ(platform::ToUnicode(text), c.typed.left(platform::ToUnicode(text).size()));
  }
}

TEST(DecorationInput, NarrowToolBarShrinksTheStrip) {
  // The full 240 do not fit into a bar of 200, so the strip becomes 194 wide, starting at 4 and
  // leaving 2 free on the right. The OK button at 170 takes the remaining 24.
  map::StripLayout layout = map::LayOutStrip(QRect(0, 0, 200, 30), 6, 26);
  EXPECT_EQ(layout.strip, QRect(200 - 194 - 2, 2, 194, 26));
  EXPECT_EQ(layout.editWidth, 164);
  EXPECT_EQ(layout.okLeft, 170);
  layout = map::LayOutStrip(QRect(0, 0, 800, 30), 6, 26);
  EXPECT_EQ(layout.editWidth, 240 - 24 - 12);
}

TEST(DecorationInput, StripOpensBelowTheClickInsideTheScreen) {
  const QRect screen(0, 0, 1000, 700), toolBar(0, 0, 800, 30);
  // At x 900 the strip would reach 1140, so it moves left to 760. At y 690 it would end at 690 +
  // 28 + 26 = 744, below the screen, so it goes above the click to 660. A click beyond the upper
  // left corner gives (0,0).
  const struct {
    QPoint click;
    QPoint topLeft;
  } cases[] = {
      {{100, 200}, {100, 228}},        // below the marker
      {{900, 200}, {1000 - 240, 228}}, // not past the right edge
      {{100, 690}, {100, 690 - 4 - 26}},  // above the click at the bottom
      {{-50, -40}, {0, 0}},
  };
  for (const auto& c : cases) {
    const map::StripLayout layout = map::LayOutStripAt(c.click, screen, toolBar, 6, 26);
    EXPECT_EQ(layout.strip, QRect(c.topLeft, QSize(240, 26))) << c.click.x() << "," << c.click.y();
    EXPECT_EQ(layout.editWidth, 240 - 24 - 12);
  }
}

TEST(DecorationInput, RightButtonDropsTheLastOfTheArmedKind) {
  Window w;
  // Setting the counts is enough, since dropping a decoration lowers the count and the records
  // themselves are not looked at here.
  w.ws->Figures.Count = 3;
  w.ws->Texts.Count = 2;
  w.Arm(1);
  w.Press(10, 10, Qt::RightButton);
  w.Release(10, 10, Qt::RightButton);
  EXPECT_EQ(w.ws->Texts.Count, 1);
  EXPECT_EQ(w.ws->Figures.Count, 3);  // texts only, though figures came later
  w.Arm(9);
  // Checked without a release: the press of the right button already drops the figure.
  w.Press(10, 10, Qt::RightButton);
  EXPECT_EQ(w.ws->Figures.Count, 2);
  w.Arm(0);
  w.Press(10, 10, Qt::RightButton);
  EXPECT_EQ(w.ws->Figures.Count, 2);
  EXPECT_EQ(w.ws->Texts.Count, 1);
}

TEST(DecorationInput, FullListsShowMessage13AndAddNothing) {
  Window w;
  core::Message full;
  ASSERT_TRUE(core::MessageFor(13, "", &full));
  // Fills the list by its count alone, which is what the capacity check has to go by.
  w.ws->Figures.Count = core::MaxFigures;
  w.Arm(5);
  w.Drag({10, 10}, {80, 80});
  EXPECT_EQ(w.ws->Figures.Count, core::MaxFigures);
  ASSERT_EQ(w.host.boxes.size(), 1u);
  EXPECT_EQ(w.host.boxes[0].text, full.text);
  EXPECT_TRUE(w.BufferIsClean());

  w.ws->Texts.Count = core::MaxTexts;
  w.Arm(1);
  bool opened = false;
  // Esc is queued in case a strip does open; without an answer the modal strip would hold up the
  // test for good.
  AnswerStrip("x", StripAnswer::Escape, &opened);
  w.Press(30, 30);
  w.Release(30, 30);
  // Lets the queued timer run while the bool it writes to still exists.
  QApplication::processEvents();
  EXPECT_FALSE(opened);  // no strip at the capacity
  EXPECT_EQ(w.host.boxes.size(), 2u);
  EXPECT_EQ(w.ws->Texts.Count, core::MaxTexts);
  EXPECT_TRUE(w.BufferIsClean());  // nor the marker of the press
}

// Runs four interruptions against a line, a circle and a text. After each one, the rest of the
// drag must do nothing.
TEST(DecorationInput, InterruptedDragsLeaveNoRubberBandAndNoRecord) {
  std::pair<const char*, std::function<void(Window&)>> interruptions[] = {
      {"escape", [](Window& w) { QTest::keyClick(w.window.get(), Qt::Key_Escape); }},
      {"letter", [](Window& w) { QTest::keyClick(w.window.get(), Qt::Key_A); }},
      {"right button", [](Window& w) { w.Press(60, 60, Qt::RightButton); }},
      {"focus lost", [](Window& w) {
         QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
         QApplication::sendEvent(w.window.get(), &out);
       }},
  };
  for (int mode : {3, 6, 1}) {
    for (auto& [name, interrupt] : interruptions) {
      Window w;
      // An existing figure shows that a right press during a drag just cancels it. Outside a drag
      // the same press would drop this figure.
      w.ws->Figures.Count = 1;
      w.ws->Figures.Items[0] = {5, 5, 50, 50, core::KindLine};
      w.ws->Texts.Count = 0;
      w.Arm(mode);
      w.Press(100, 100);
      w.MoveTo(-1, 40);  // past the left edge: document x -1 is a place like any other
      w.MoveTo(140, 120);
      // Makes sure there is a band or marker to remove; otherwise the check at the end would prove
      // nothing.
      EXPECT_FALSE(w.BufferIsClean()) << name;
      interrupt(w);
      w.MoveTo(160, 130);
      // In text mode this release must not open the strip, as no answer is queued for it.
      w.Release(160, 130);
      EXPECT_EQ(w.ws->Figures.Count, 1) << name << " mode " << mode;
      EXPECT_EQ(w.ws->Texts.Count, 0) << name;
      w.Settle();
      EXPECT_TRUE(w.BufferIsClean()) << name << " mode " << mode;
    }
  }
}

TEST(DecorationInput, DragsPastTheWindowEdgeAndRepaintsMidDrag) {
  Window w;
  w.Arm(5);
  w.Press(100, 100);
  w.MoveTo(-1, 5);
  w.window->InvalidateMap();  // a repaint in the middle of the drag keeps the band in step
  w.Settle();
  w.MoveTo(-30, 500);
  // The release point is recorded as it is, not cut to the window, although it lies left of the
  // view and below it.
  w.Release(-30, 500);
  ASSERT_EQ(w.ws->Figures.Count, 1);
  EXPECT_EQ(LastFigure(*w.ws).X2, -30);
  EXPECT_EQ(LastFigure(*w.ws).Y2, 500);
  EXPECT_TRUE(w.BufferIsClean());
  // The sum of pointer and scroll is held to the signed 16-bit range: 40000 + 100 becomes 32767,
  // not a wrapped negative number.
  EXPECT_EQ(map::ToDocument(40000, 100), 32767);
  EXPECT_EQ(map::ToDocument(-40000, 0), -32768);
}

TEST(DecorationInput, PointerPositionText) {
  // Without a mode the text is blank but still 9 bytes long, four double-byte spaces and a single
  // one, like the padded positions below.
  EXPECT_EQ(map::PointerPositionText(0, 12, 34), "\x81\x40\x81\x40\x81\x40\x81\x40 ");
  // Each number has four places, x set to the right and y to the left, so the colon stays in place
  // while the pointer moves.
  EXPECT_EQ(map::PointerPositionText(3, 12, 34), "  12:34  ");
  EXPECT_EQ(map::PointerPositionText(6, 1234, 5678), "1234:5678");
  EXPECT_EQ(map::PointerPositionText(6, 1234, 56789), "1234:56789");  // whole, not cut

  Window w;
  w.ScrollTo(16, 32);
  w.Arm(4);
  w.MoveTo(20, 30);
  // The text shows document coordinates: 20 + 16 and 30 + 32.
  EXPECT_EQ(w.position, QString("  36:62  "));
  w.Arm(0);
  // One pixel further on, so that a new move event renews the text.
  w.MoveTo(21, 30);
  EXPECT_EQ(w.position, QString::fromUtf8("　　　　 "));
}

TEST(DecorationInput, UndoTakesBackTheLastDecorationOfAnyKind) {
  Window w;
  w.Arm(3);
  w.Drag({10, 10}, {90, 20});
  w.Arm(2);
  bool opened = false;
  AnswerStrip("a", StripAnswer::Ok, &opened);
  w.Press(40, 40);
  w.Release(40, 40);
  w.Arm(3);
  w.Drag({10, 50}, {90, 60});
  ASSERT_EQ(w.ws->Figures.Count, 2);
  ASSERT_EQ(w.ws->Texts.Count, 1);

  w.Press(5, 5, Qt::RightButton);  // the right button keeps its own meaning
  EXPECT_EQ(w.ws->Figures.Count, 1);
  QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
  // The second line was the newest entry but is already gone, so undo goes on to the text that was
  // added before it.
  EXPECT_EQ(w.ws->Texts.Count, 0);  // the line dropped by the right button is passed over
  EXPECT_EQ(w.ws->Figures.Count, 1);
  QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.ws->Figures.Count, 0);
  // With nothing left, undo must do nothing and keep the count from going below 0.
  QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.ws->Figures.Count, 0);
}

TEST(DecorationInput, UndoReachesDecorationsItDidNotAdd) {
  Window w;
  // As a map image file leaves them: two figures and a text, in no known order.
  w.ws->Figures.Items[0] = {10, 10, 50, 50, core::KindLine};
  w.ws->Figures.Items[1] = {20, 20, 60, 30, core::KindRectangle};
  w.ws->Figures.Count = 2;
  w.ws->Texts.Items[0].Text = "t";
  w.ws->Texts.Count = 1;
  w.Arm(3);
  w.Drag({100, 100}, {150, 120});
  ASSERT_EQ(w.ws->Figures.Count, 3);

  // The figure just drawn goes first, as its order is known. Of the rest the text goes before the
  // two figures, and the last undo finds nothing left.
  const std::pair<int, int> after[] = {{2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 0}};
  for (auto [figures, texts] : after) {
    w.window->UndoDecoration();
    EXPECT_EQ(w.ws->Figures.Count, figures);
    EXPECT_EQ(w.ws->Texts.Count, texts);
  }
  // The count is 0 by now, but the first record still holds its old values: nothing was moved down
  // or overwritten.
  EXPECT_EQ(w.ws->Figures.Items[0].X2, 50);  // removal drops records from the end only
  w.Settle();
  EXPECT_TRUE(w.BufferIsClean());
}

}  // namespace
