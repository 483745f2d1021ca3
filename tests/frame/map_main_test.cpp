/*
 * Drives the frame window through its menu items, tool buttons and dialogs, and checks both what
 * the user sees and the workspace state that the commands change. Each test builds a FrameFixture
 * of its own: `main` is the window, `ws` the workspace, and `host` collects the message boxes and
 * status reports. Answers to modal dialogs are queued in `dialogs`, so they have to be pushed
 * before the command that opens the dialog. Item enabling is read after MenuCheck, and child
 * window geometry after WaitForLayout, because the layout runs on a timer.
 */
#include "frame/gui/map_main.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "data/gui/data_file_dialog.h"
#include "data/gui/data_menu_handlers.h"
#include "frame/command_table.h"
#include "frame/gui/caption_fit.h"
#include "map/gui/draw_window.h"
#include "map/map_transform.h"
#include "map/render_pipeline.h"
#include "platform/painter_device.h"
#include "platform/paths.h"
#include "frame/gui/help_window.h"
#include "frame_fixture.h"
#include "platform/text_codec.h"
#include "version.h"

using frame::TMapMain;

namespace {

// Returns the object names in menu order, with separators and submenus under their own names, so a
// list comparison also pins where the separators stand.
QStringList ItemNames(QMenu* menu) {
  QStringList names;
  for (QAction* a : menu->actions()) names << a->objectName();
  return names;
}

}  // namespace

// The menus are checked twice: the order of some against lists written out here, then the captions
// of the whole tree against the table in MainMenuTree.
TEST(MapMain, MenuTreeToolBarAndCaption) {
  FrameFixture f("frame_tree");
  TMapMain& m = *f.main;
  EXPECT_EQ(m.windowTitle(), "TirumaII");
  QStringList top;
  for (QAction* a : m.menuBar()->actions()) top << a->text();
  // The last caption is made of full-width spaces; an editor that trims or converts white space
  // would break the comparison.
  EXPECT_EQ(top, (QStringList{"データ(&F)", "画像(&I)", "基本(&B)", "条件(&C)", "描画(&M)", "修飾(&D)", "ﾍﾙﾌﾟ(&H)",
                              "　　　　"}));
  EXPECT_EQ(ItemNames(m.Menu("menu1")),
            (QStringList{"NewDataBas", "NewDataSel", "ReadDataFile", "JoinTable", "SaveData", "SaveOver", "submenu1",
                         "N1", "CopyData", "PasteData", "PasteJoin", "FindArea", "PrintData", "N2", "Quit"}));
  EXPECT_EQ(ItemNames(m.Menu("submenu1")), (QStringList{"DefDataDir", "DefDataExt", "DefAreaLength"}));
  EXPECT_EQ(ItemNames(m.Menu("menu6")),
            (QStringList{"DecChar1", "DecChar2", "N12", "DecLine", "DecDot", "DecRect", "DecCircle", "DecSquare",
                         "DecTri", "DecCross", "N13", "DecFree", "N14", "DecUndo"}));
  EXPECT_TRUE(m.Menu("menu8")->actions().isEmpty());
  int items = 0;
  for (const frame::MenuSpec& spec : frame::MainMenuTree()) {
    for (const frame::MenuItemSpec& item : spec.items) {
      // Entries without a caption have to be skipped before the std::string below is built, since
      // constructing one from a null pointer is undefined.
      if (!item.caption) continue;
      QAction* a = m.Item(item.name);
      ASSERT_NE(a, nullptr) << item.name;
      // Separators are looked up by name like the other entries but stay out of the count, so the
      // total below covers captioned commands only and has to change when one is added.
      if (std::string(item.caption) == "-") {
        EXPECT_TRUE(a->isSeparator()) << item.name;
      } else {
        EXPECT_EQ(a->text(), QString::fromUtf8(item.caption)) << item.name;
        ++items;
      }
    }
  }
  EXPECT_EQ(items, 61);  // with submenu1
  int x = 0;
  for (const frame::ToolButtonSpec& spec : frame::ToolBarButtons()) {
    QToolButton* b = m.Button(spec.name);
    ASSERT_NE(b, nullptr) << spec.name;
    EXPECT_EQ(b->geometry(), QRect(spec.x, 2, 25, 25)) << spec.name;
    EXPECT_FALSE(b->icon().isNull()) << spec.name;
    // Starting from 0, each button has to lie further right than the one before it, so the table's
    // order is also the order on screen.
    EXPECT_GT(spec.x, x);
    x = spec.x;
  }
  EXPECT_EQ(m.findChild<QWidget*>("Panel1")->height(), 30);
}

TEST(MapMain, MetricsAndSideBySideLayout) {
  FrameFixture f("frame_layout");
  TMapMain& m = *f.main;
  EXPECT_EQ(m.Metrics().FontHeight, 12);
  EXPECT_EQ(m.Metrics().CharWidth, 6);
  EXPECT_EQ(m.Metrics().RowHeight, 18);
  m.resize(900, 500);
  f.WaitForLayout();  // the layout timer runs 10 ms after the resize
  const int frameWidth = m.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  const int scroll = m.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The data window is 23 characters of 6 pixels plus 5, that is 143, plus a frame on both sides
  // and a scroll bar. With a frame of 4 and a scroll bar of 16 it would be 167. Both are read from
  // the style so that the check holds under any of them.
  const int w = 23 * 6 + 5 + 2 * frameWidth + scroll;
  QRect data = m.DataChild()->geometry();
  QRect map = m.MapChild()->geometry();
  EXPECT_EQ(data.topLeft(), QPoint(0, 0));
  EXPECT_EQ(data.width(), w);
  EXPECT_EQ(map.left(), w);
  EXPECT_EQ(map.top(), 0);
  EXPECT_EQ(data.height(), map.height());
  // The two children together fill the viewport, with neither a gap nor an overlap.
  EXPECT_EQ(data.width() + map.width(), m.DataChild()->mdiArea()->viewport()->width());

  m.MapChild()->showMaximized();
  m.DoneResize();
  EXPECT_TRUE(m.MapChild()->isMaximized());  // a maximised child stays maximised

  m.DataChild()->close();  // the children live as long as the frame
  EXPECT_TRUE(m.DataChild()->isVisible());
}

TEST(MapMain, StatusLineHoldsTheRowBelowTheDataWindowAndTheReports) {
  FrameFixture f("frame_status");
  TMapMain& m = *f.main;
  m.resize(900, 500);
  // isVisible() is true only while the ancestors are shown too, so the frame must be shown before
  // the labels are checked.
  m.show();
  f.WaitForLayout();
  QLabel* row = m.findChild<QLabel*>("RowIndicator");
  QLabel* pointer = m.findChild<QLabel*>("PointerPosition");
  QLabel* message = m.findChild<QLabel*>("StatusMessage");
  ASSERT_TRUE(row && pointer && message);
  for (QLabel* label : {row, pointer, message}) EXPECT_TRUE(label->isVisible());
  // The row below the data window, the pointer position where the map window begins.
  EXPECT_EQ(row->width(), m.DataChild()->width());
  // The labels and the child windows have different parents, so their positions are compared in
  // frame coordinates, with 8 pixels of tolerance.
  EXPECT_LE(row->mapTo(&m, QPoint(0, 0)).x(), m.DataChild()->mapTo(&m, QPoint(0, 0)).x() + 8);
  EXPECT_GE(pointer->mapTo(&m, QPoint(0, 0)).x(), m.MapChild()->mapTo(&m, QPoint(0, 0)).x() - 8);
  m.DataChild()->showMaximized();
  f.WaitForLayout();
  EXPECT_TRUE(row->isVisible());

  // What the commands report, and the work in progress while the wait cursor is shown.
  m.Status().ShowStatus(platform::Utf8ToSjis("クリップボードにコピーしました"));
  EXPECT_EQ(message->text(), QString::fromUtf8("クリップボードにコピーしました"));
  // The report reaches the host as well as the label, and just once.
  EXPECT_EQ(f.host.statuses.size(), 1u);
  {
    // The wait text lasts as long as this object: leaving the block empties the label instead of
    // bringing back the earlier report, and returns the host's wait depth to 0.
    platform::WaitCursor wait(m.Status());
    EXPECT_EQ(message->text(), QString::fromUtf8("処理中です…"));
  }
  EXPECT_TRUE(message->text().isEmpty());
  EXPECT_EQ(f.host.waitDepth, 0);
}

TEST(MapMain, CopiesSavesAndPrintsReportInTheStatusLine) {
  FrameFixture f("frame_status_reports");
  TMapMain& m = *f.main;
  QLabel* message = m.findChild<QLabel*>("StatusMessage");
  ASSERT_NE(message, nullptr);
  // A map has to be drawn first, because TRXSave refuses to run without one. A blank map is
  // enough.
  m.Item("WhiteBaseMap")->trigger();
  m.Item("BMapCopy")->trigger();
  EXPECT_EQ(message->text(), QString::fromUtf8("クリップボードにコピーしました"));

  const std::string saved = f.dir + "map.trx";  // a whole path typed in the name field
  f.dialogs.push_back([&](QDialog& d) {
    FrameFixture::Type(d, "DatName", saved.c_str());
    return true;
  });
  m.Item("TRXSave")->trigger();
  // The report shows the bare file name although a whole path was typed.
  EXPECT_EQ(message->text(), QString::fromUtf8("保存しました：map.trx"));
  EXPECT_TRUE(platform::FileExists(saved));

  message->clear();
  // With an output file set, QPrinter writes a PDF, so the test needs no real printer and the
  // report has a file name to show.
  m.Printer().setOutputFileName(QString::fromStdString(f.dir + "map.pdf"));
  f.dialogs.push_back([](QDialog&) { return true; });  // the print dialog
  m.Item("PrintMap")->trigger();
  EXPECT_EQ(message->text(), QString::fromUtf8("印刷しました：map.pdf"));
}

TEST(MapMain, EnablingFollowsTheTable) {
  FrameFixture f("frame_enable");
  TMapMain& m = *f.main;
  m.MenuCheck();
  for (const char* always : {"PrintData", "TRXLoad", "DefDrawSize", "DefDataExt", "DefINIFile", "AboutBaseMap", "Quit", "MapHelp"}) {
    EXPECT_TRUE(m.Item(always)->isEnabled()) << always;
  }
  // The mode is set directly in the workspace, without arming it through the window, to show that
  // MenuCheck itself resets it when no map is drawn.
  f.ws.DecorationMode = 3;
  m.MenuCheck();
  EXPECT_EQ(f.ws.DecorationMode, 0);  // nothing drawn: disarmed
  EXPECT_FALSE(m.Item("RedrawMap")->isEnabled());
  EXPECT_TRUE(m.Item("ClearMap")->isEnabled());
  EXPECT_TRUE(m.Item("WhiteBaseMap")->isEnabled());
  EXPECT_TRUE(m.Item("WhiteDataMap")->isEnabled());  // the base map's areas are the table

  m.Item("WhiteBaseMap")->trigger();
  EXPECT_EQ(f.ws.MapKind, core::MapBlank);
  m.MenuCheck();
  EXPECT_TRUE(m.Item("RedrawMap")->isEnabled());
  m.Item("ClearMap")->trigger();
  EXPECT_EQ(f.ws.MapKind, core::MapNone);
}

TEST(MapMain, ShapeArmingAsksColourCancelKeeps) {
  FrameFixture f("frame_arm");
  TMapMain& m = *f.main;
  m.ArmDecorationClick(3);
  ASSERT_EQ(f.ws.DecorationMode, 3);
  EXPECT_TRUE(m.Item("DecLine")->isChecked());

  // Returning false cancels the dialog, so colour 2 picked here must be dropped: the line stays
  // armed and the stored colour stays 6.
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QRadioButton*>("B6")->isChecked());  // the shape's last colour
    d.findChild<QRadioButton*>("B2")->setChecked(true);
    return false;
  });
  m.ArmDecorationClick(7);
  EXPECT_EQ(f.shown.back(), "正方形");
  EXPECT_EQ(f.ws.DecorationMode, 3);
  EXPECT_EQ(f.ws.ShapeColor[1], 6);
  EXPECT_TRUE(m.Item("DecLine")->isChecked());

  // The same question answered with OK stores colour 9 and moves the check mark from the line to
  // the square.
  f.dialogs.push_back([](QDialog& d) {
    d.findChild<QRadioButton*>("B9")->setChecked(true);
    return true;
  });
  m.ArmDecorationClick(7);
  EXPECT_EQ(f.ws.DecorationMode, 7);
  EXPECT_EQ(f.ws.ShapeColor[1], 9);
  EXPECT_TRUE(m.Item("DecSquare")->isChecked());
  EXPECT_FALSE(m.Item("DecLine")->isChecked());
  // Mode 0 disarms and unchecks the shape's item.
  m.ArmDecorationClick(0);
  EXPECT_FALSE(m.Item("DecSquare")->isChecked());
}

TEST(MapMain, ZoomButtonsRoundTrip) {
  FrameFixture f("frame_zoom");
  TMapMain& m = *f.main;
  const double x = f.ws.DrawScaleX, y = f.ws.DrawScaleY;
  m.Button("SpeedExLargeBtn")->click();
  m.Button("SpeedExLargeBtn")->click();
  // Each click multiplies the scale by 1.1, so two give 1.21, and two clicks the other way return
  // to the start. The comparisons allow for rounding.
  EXPECT_NEAR(static_cast<double>(f.ws.DrawScaleX), x * 1.21, 1e-9);
  m.Button("SpeedExSmallBtn")->click();
  m.Button("SpeedExSmallBtn")->click();
  EXPECT_NEAR(static_cast<double>(f.ws.DrawScaleX), x, 1e-10);
  EXPECT_NEAR(static_cast<double>(f.ws.DrawScaleY), y, 1e-10);
  // Zooming changes the scale but does not mark the draw size as a changed setting.
  EXPECT_EQ(f.ws.ChangedSettings & core::SetDrawSize, 0);
}

TEST(MapMain, FitToWindowScalesTheViewOnlyDecorationsIncluded) {
  FrameFixture f("frame_fit");
  TMapMain& m = *f.main;
  m.Item("WhiteBaseMap")->trigger();
  f.ws.Figures.Items[0] = {100, 100, 300, 200, core::KindLine};
  f.ws.Figures.Count = 1;
  // The viewport must have its final size before the fit, since the scale is worked out from its
  // width and height.
  f.WaitForLayout();
  map::TDrawWindow& w = *m.DrawWindow();
  const long double before = f.ws.DrawScaleX;
  ASSERT_TRUE(m.Button("SpeedFitBtn")->isEnabled());
  m.Button("SpeedFitBtn")->click();
  // repaint() paints at once, so the view scale and the back buffer can be read on the next lines.
  w.viewport()->repaint();
  const double scale = map::FitScale(map::MapBounds(f.ws), w.viewport()->width(), w.viewport()->height());
  // A scale of exactly 1 would let the checks below pass without any fitting.
  ASSERT_NE(scale, 1.0);
  EXPECT_DOUBLE_EQ(w.ViewScale(), scale);
  EXPECT_TRUE(m.Item("FitToWindow")->isChecked());
  EXPECT_EQ(static_cast<long double>(f.ws.DrawScaleX), before);  // nothing reaches the settings
  EXPECT_EQ(f.ws.ChangedSettings & core::SetDrawSize, 0);

  // The whole picture is scaled: the window shows what a pass at the view scale draws.
  QImage fresh(w.viewport()->size(), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before the reference picture is drawn and
  // compared.
  fresh.fill(Qt::white);
  {
    // The painter ends with this block, before the image is compared.
    QPainter painter(&fresh);
    platform::PainterDevice dev(painter);
    map::DrawMapToCanvas(f.ws, w.Resources(), dev, scale, 0, 0, 0);
  }
  EXPECT_EQ(w.BackBuffer(), fresh);

  // Input while fitted lands in document coordinates at scale 1.
  m.ArmDecorationClick(3);
  QTest::mousePress(w.viewport(), Qt::LeftButton, {}, QPoint(40, 30));
  QTest::mouseMove(w.viewport(), QPoint(80, 60));
  QTest::mouseRelease(w.viewport(), Qt::LeftButton, {}, QPoint(80, 60));
  ASSERT_EQ(f.ws.Figures.Count, 2);
  // Mouse positions are divided by the view scale: at 0.5 a press at x = 40 would be stored as 80,
  // and a release at y = 60 as 120. Index 1 is the new line, after the figure placed by hand.
  EXPECT_EQ(f.ws.Figures.Items[1].X1, std::lround(40 / scale));
  EXPECT_EQ(f.ws.Figures.Items[1].Y2, std::lround(60 / scale));

  m.Item("FitToWindow")->trigger();  // back to the map's own size
  w.viewport()->repaint();
  EXPECT_EQ(w.ViewScale(), 1.0);
  m.Button("SpeedFitBtn")->click();
  m.Button("SpeedExLargeBtn")->click();  // a zoom shows its magnification at its own size
  w.viewport()->repaint();
  EXPECT_EQ(w.ViewScale(), 1.0);
  EXPECT_FALSE(m.Item("FitToWindow")->isChecked());
  // Just one factor of 1.1 on the original scale shows that fitting twice added nothing to it.
  EXPECT_NEAR(static_cast<double>(f.ws.DrawScaleX), static_cast<double>(before) * 1.1, 1e-9);
}

TEST(MapMain, ToolsStandBetweenHelpAndAbout) {
  std::string tools;
  // Thirteen tools are defined, more than the menu takes.
  for (int i = 1; i <= 13; ++i) tools += "Tool" + std::to_string(i) + " = prog" + std::to_string(i) + " -x\r\n";
  FrameFixture f("frame_tools", "", {}, {{"tiruma2.MNU", tools}});
  std::vector<std::string> started;
  // Replacing StartTool records the program instead of launching it.
  f.main->StartTool = [&](const frame::ToolEntry& t) { started.push_back(t.program); };
  QStringList names = ItemNames(f.main->Menu("menu7"));
  // Two help items, eleven tools and the about item make 14, so the last two definitions are left
  // out.
  ASSERT_EQ(names.size(), 14);
  EXPECT_EQ(names[0], "MapHelp");
  EXPECT_EQ(names[1], "TechHelp");
  EXPECT_EQ(names[2], "Tool0");
  EXPECT_EQ(names[12], "Tool10");
  EXPECT_EQ(names[13], "AboutTiruma");
  // Index 4 is Tool2, the third definition since the names count from 0. Its program is prog3 in
  // the fixture's directory, without the argument.
  f.main->Menu("menu7")->actions()[4]->trigger();
  EXPECT_EQ(started, (std::vector<std::string>{f.dir + "prog3"}));
}

TEST(MapMain, HelpPagesOpenInTheHelpWindow) {
  FrameFixture f("frame_help");
  f.main->MapHelpClick();
  frame::THelpWindow* help = f.main->HelpWindow();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), "TirumaII 操作の説明");
  f.main->TechHelpClick();
  // The same window object now shows the other page; a second window is not opened.
  EXPECT_EQ(help->windowTitle(), "TirumaII 技術的説明");
  // The word is matched as the help page spells it, so correcting the page means changing this
  // line too.
  EXPECT_TRUE(help->Browser->toPlainText().contains("Embiroment"));
  EXPECT_TRUE(f.host.boxes.empty());

  // Opening a page reads the file again, so removing it after two successful openings still leads
  // to the failure message.
  std::remove((f.dir + "tiruma2.HLP").c_str());
  f.main->MapHelpClick();
  ASSERT_EQ(f.Boxes().size(), 1u);
  EXPECT_EQ(f.Boxes()[0], "ファイル：tiruma2.HLP の読み込みに失敗しました。");
}

TEST(MapMain, AboutBoxShowsTheProgramsVersion) {
  FrameFixture f("frame_about");
  QString version;
  f.dialogs.push_back([&](QDialog& d) {
    version = d.findChild<QLabel*>("Version")->text();
    return true;
  });
  f.main->AboutTirumaClick();
  // The literals are joined by the compiler, so TIRUMA2_VERSION has to be a string literal.
  EXPECT_EQ(version, "Version " TIRUMA2_VERSION);
}

TEST(MapMain, DialogsOpenAtTheSamePlaceEveryTime) {
  FrameFixture f("frame_dialog_place");
  TMapMain& m = *f.main;
  // Moving the frame off the origin separates a place relative to the frame from a fixed one on
  // the screen.
  m.move(30, 40);
  QApplication::processEvents();
  std::vector<QPoint> corners;
  auto record = [&](QWidget& d) {
    d.show();
    QApplication::processEvents();
    // The corner includes the window frame, so a dialog that drifted by the frame's thickness
    // between openings would be noticed.
    corners.push_back(d.frameGeometry().topLeft());
    d.hide();
  };
  // The dialog is shown and hidden without a modal loop, then reported as rejected.
  m.RunDialog = [&](QDialog& d) {
    record(d);
    return static_cast<int>(QDialog::Rejected);
  };
  m.AboutTirumaClick();
  m.AboutTirumaClick();
  // The about box stands 20 character widths right of the frame's corner and 4 font heights below
  // it: with 6 and 12 pixels, 120 and 48.
  const QPoint about = m.frameGeometry().topLeft() + QPoint(20 * m.Metrics().CharWidth, 4 * m.Metrics().FontHeight);
  EXPECT_EQ(corners, (std::vector<QPoint>{about, about}));

  // A dialog placed by a data command, first and second time.
  corners.clear();
  data::TDataFileDialog& file = *m.DataCommands()->Dialogs().FileDialog();
  data::DataFileDialogSetup setup =
      data::TDataFileDialog::ForData(f.ws, data::DataFileUse::Read, m.frameGeometry().topLeft(), 6, 20);
  for (int i = 0; i < 2; ++i) {
    file.Prepare(setup);
    record(file);
  }
  EXPECT_EQ(corners, (std::vector<QPoint>{setup.at, setup.at}));
}

// Every dialog of the window, shown, is wide enough for its whole caption, and stays so when
// its caption changes.
TEST(MapMain, EveryDialogShowsItsWholeCaption) {
  FrameFixture f("map_main_captions");
  // The search is recursive and finds dialogs that have not been opened yet, as they already exist
  // as descendants of the frame.
  const QList<QDialog*> dialogs = f.main->findChildren<QDialog*>();
  ASSERT_GT(dialogs.size(), 20);
  int shown = 0;
  for (QDialog* d : dialogs) {
    if (d->windowTitle().isEmpty()) continue;
    d->show();
    QApplication::processEvents();
    EXPECT_GE(d->width(), frame::CaptionWidth(*d)) << d->windowTitle().toStdString();
    d->hide();
    ++shown;
  }
  // Dialogs without a caption were skipped, so this count makes sure that enough of them were
  // really measured.
  EXPECT_GT(shown, 20);
  QDialog* first = dialogs.front();
  first->show();
  // The caption grows while the dialog is shown, and the pending events are handled before the
  // width is read again.
  first->setWindowTitle(first->windowTitle() + QString::fromUtf8("、それに長い説明の付いた見出し"));
  QApplication::processEvents();
  EXPECT_GE(first->width(), frame::CaptionWidth(*first));
  first->hide();
}
