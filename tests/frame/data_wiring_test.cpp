// The frame with the real data and map windows: the enabling table over the grid's data,
// the command-line file, the quit check, the map-selection commands and a choropleth.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "data/gui/data_window.h"
#include "frame_fixture.h"
#include "platform/wmf_format.h"
#include "platform/wmf_recorder.h"

namespace {

// Drives a complete frame window through its menu items and handlers, then checks the shared
// Workspace, the items' enabled state and the message boxes. Answers are queued before the action
// that needs them: functions in f.dialogs serve dialogs run through the fixture's RunDialog,
// AcceptNextModal serves a dialog with its own modal loop, and host.answers serves message boxes.
// MenuCheck refreshes the enabled states, so it stands between a change and the isEnabled checks.
// SetValues fills ValueText from index 1 and then has the grid load its fields.
void SetValues(FrameFixture& f, std::initializer_list<const char*> values) {
  int row = 1;
  for (const char* v : values) f.ws.ValueText[row++] = v;
  f.main->DataWindow()->Grid().LoadEditFields();
}

// Accepts the next modal dialog once the event loop runs it.
void AcceptNextModal() {
  // The zero timer waits for an event loop, so it is armed before the call that opens the dialog
  // and fires inside that dialog's loop. With no modal dialog up at that moment the cast gives
  // null and nothing is accepted.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
}

// Map name, title, then one value per line. The space before 30 is deliberate: the value has to
// arrive in ValueText[2] with it.
const std::string kData = "kanto.IDT\r\nTitle\r\n12\r\n 30\r\n";

}  // namespace

TEST(DataWiring, EnablingOverTheGridsData) {
  FrameFixture f("wire_enable");
  ASSERT_EQ(f.ws.AreaCount, 2);
  frame::TMapMain& m = *f.main;
  struct Case {
    // The arrays behind these lists live as long as cases, which is initialised in place; a Case
    // returned from a function would be left with dangling lists.
    std::initializer_list<const char*> values;
    bool paint, circle, copy;
  } cases[] = {
      {{"", ""}, false, false, false},
      {{" 7", "7 "}, false, true, true},
      {{"1", "2"}, true, true, true},
  };
  for (const Case& c : cases) {
    SetValues(f, c.values);
    m.MenuCheck();
    EXPECT_EQ(m.Item("MePaintMap")->isEnabled(), c.paint) << *c.values.begin();
    EXPECT_EQ(m.Item("MeCircleMap")->isEnabled(), c.circle) << *c.values.begin();
    EXPECT_EQ(m.Item("CopyData")->isEnabled(), c.copy) << *c.values.begin();
    // No map has been drawn here, so there is nothing to redraw whatever the values are; the
    // blank-map and clear items do not depend on the values.
    EXPECT_FALSE(m.Item("RedrawMap")->isEnabled());
    EXPECT_TRUE(m.Item("WhiteSelMap")->isEnabled());
    EXPECT_TRUE(m.Item("ClearMap")->isEnabled());
  }
}

TEST(DataWiring, CommandLineOpensByKind) {
  // Spelled out by hand because the argument is needed before the fixture exists; it must equal
  // the folder the fixture makes for "wire_start", or pop.dat is not found.
  std::string dir = testing::TempDir() + "frame_wire_start/";
  FrameFixture f("wire_start", "BaseMap = kanto.idt\r\n", {dir + "pop.dat"}, {{"pop.DAT", kData}});
  f.main->OpenStartFile();
  // The argument said pop.dat, the file is pop.DAT: the path kept is the one on disk.
  EXPECT_EQ(f.ws.DataFilePath, dir + "pop.DAT");
  EXPECT_EQ(f.ws.DataTitle, "Title");
  EXPECT_EQ(f.ws.ValueText[2], " 30");
  EXPECT_FALSE(f.ws.DataModified);
  EXPECT_TRUE(f.host.boxes.empty());

  FrameFixture t("wire_start_trx", "BaseMap = kanto.idt\r\n", {dir + "../frame_wire_start_trx/MAP.trx"});
  t.main->OpenStartFile();
  // A map image that cannot be read: said so, and the base map's areas instead.
  EXPECT_EQ(t.Boxes(), (std::vector<std::string>{"ファイル：MAP.TRX の読み込みに失敗しました。"}));
  EXPECT_EQ(t.ws.AreaCount, 2);
  // A metafile becomes the background picture beneath the base map; a missing one is said so.
  platform::WmfRecorder picture;
  picture.Rectangle(0, 0, 10, 10);
  // The background's size comes from the header's box, 120 by 80, not from the 10 by 10 rectangle
  // drawn in it.
  const std::string wmf = platform::wmf::PlaceableHeader(0, 0, 120, 80) + picture.Finish();
  FrameFixture w("wire_start_wmf", "BaseMap = kanto.idt\r\n", {dir + "../frame_wire_start_wmf/PIC.wmf"},
                 {{"PIC.wmf", wmf}});  // named in upper case at start, found in its own
  w.main->OpenStartFile();
  EXPECT_TRUE(w.host.boxes.empty());
  EXPECT_TRUE(w.ws.BackgroundLoaded);
  EXPECT_EQ(w.ws.BackgroundWidth, 120);
  EXPECT_EQ(w.ws.BackgroundHeight, 80);
  EXPECT_EQ(w.ws.DataMapFile, "kanto.IDT");
  FrameFixture m("wire_start_nowmf", "BaseMap = kanto.idt\r\n", {dir + "../frame_wire_start_nowmf/NONE.wmf"});
  m.main->OpenStartFile();
  EXPECT_EQ(m.Boxes(), (std::vector<std::string>{"ファイル：NONE.WMF の読み込みに失敗しました。"}));
  EXPECT_FALSE(m.ws.BackgroundLoaded);
  EXPECT_EQ(m.ws.DataMapFile, "kanto.IDT");

  // The base map of the settings does not exist, so the two areas can come from the argument
  // alone. A map opened this way is kept with its folder, where the base map above is kept as a
  // bare name.
  FrameFixture g("wire_start_idt", "BaseMap = missing.idt\r\n", {dir + "../frame_wire_start_idt/kanto.idt"});
  g.main->OpenStartFile();
  EXPECT_EQ(g.ws.AreaCount, 2);
  EXPECT_EQ(g.ws.DataMapFile, g.dir + "kanto.IDT");
  EXPECT_TRUE(g.host.boxes.empty());
}

TEST(DataWiring, QuitCheckCanKeepTheProgramOpen) {
  FrameFixture f("wire_quit");
  SetValues(f, {"5", ""});
  f.ws.DataModified = true;
  f.host.answers = {platform::Answer::Cancel};
  // A known geometry, so that the Position line can be compared exactly after the second close.
  f.main->move(30, 30);
  f.main->resize(640, 400);
  QApplication::processEvents();
  EXPECT_FALSE(f.main->close());
  EXPECT_TRUE(f.main->isVisible());
  EXPECT_EQ(f.Boxes(), (std::vector<std::string>{"更新されたデータがあります。保存しますか？"}));
  const std::optional<std::string> kept = platform::ReadFileBytes(f.dir + "tiruma2.INI");
  ASSERT_TRUE(kept);
  // The fixture's settings hold no Position, so finding one would mean that the cancelled close
  // had already written the settings.
  EXPECT_EQ(kept->find("Position"), std::string::npos);

  f.host.answers = {platform::Answer::No};
  EXPECT_TRUE(f.main->close());
  EXPECT_NE(platform::ReadFileBytes(f.dir + "tiruma2.INI").value_or("").find("Position      = 30,30,640,400"), std::string::npos);
}

TEST(DataWiring, MapSelectionForBaseMapAndBlankMap) {
  // The second map is a byte copy of the first; the two differ by name alone.
  FrameFixture f("wire_select", "BaseMap = kanto.idt\r\n", {}, {{"other.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt")}});
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>("IdtName")->text(), "kanto.IDT");
    FrameFixture::Type(d, "IdtName", "other.IDT");
    return true;
  });
  f.main->Item("SelectBase")->trigger();
  EXPECT_EQ(f.shown.back(), "基本地図の選択");
  EXPECT_EQ(f.ws.BaseMap, "other.IDT");
  EXPECT_TRUE(f.ws.ChangedSettings & core::SetBaseMap);

  f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "IdtName", "*.IDT"); return true; });
  // A wildcard is accepted by the dialog's OK but names no map, so nothing is drawn.
  f.main->Item("WhiteSelMap")->trigger();
  EXPECT_EQ(f.shown.back(), "白地図：地図選択");
  EXPECT_EQ(f.ws.MapKind, core::MapNone);
  f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "IdtName", "kanto.IDT"); return true; });
  f.main->Item("WhiteSelMap")->trigger();
  EXPECT_EQ(f.ws.MapKind, core::MapBlank);
  EXPECT_EQ(f.ws.LoadedMapFile, "kanto.IDT");
}

TEST(DataWiring, ChoroplethDrawnThenRedrawnAfterSettings) {
  FrameFixture f("wire_choropleth");
  SetValues(f, {"10", "20"});
  AcceptNextModal();
  f.main->Item("MePaintMap")->trigger();
  ASSERT_EQ(f.ws.MapKind, core::MapChoropleth);
  f.main->MenuCheck();
  EXPECT_TRUE(f.main->Item("RedrawMap")->isEnabled());
  f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "Order5", "E-D-C"); return true; });
  f.main->DefPaintStyleClick();
  // The first entry of "E-D-C" is stored as a number: E is 14, as in hexadecimal.
  EXPECT_EQ(f.ws.PatternOrder[5][0], 14);
  f.main->Item("RedrawMap")->trigger();
  EXPECT_EQ(f.ws.MapKind, core::MapChoropleth);
  EXPECT_TRUE(f.host.boxes.empty());
}

TEST(DataWiring, NewBaseMapKeptAtExitOnlyWhenTicked) {
  for (bool ticked : {true, false}) {
    FrameFixture f("wire_base_exit", "BaseMap = kanto.idt\r\n", {},
                   {{"other.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt")}});
    if (!ticked) {
      f.dialogs.push_back([](QDialog& d) {
        d.findChild<QCheckBox*>("CheckBox4")->setChecked(false);
        return true;
      });
      f.main->DefINIFileClick();
    }
    f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "IdtName", "other.IDT"); return true; });
    f.main->SelectBaseClick();
    ASSERT_EQ(f.ws.BaseMap, "other.IDT");
    f.main->close();
    // A second frame with a Workspace of its own reads the same folder, so BaseMap can reach it
    // through the settings file only.
    core::Workspace again;
    platform::ScriptedHost host;
    frame::TMapMain next(again, host);
    next.Init({{f.dir + "tiruma2"}, f.dir, f.dir});
    EXPECT_EQ(again.BaseMap, ticked ? "other.IDT" : "kanto.IDT") << ticked;
  }
}

TEST(DataWiring, PasteByNameFromTheMenuFillsTheGridAfterTheDialogsOk) {
  FrameFixture f("wire_join");
  frame::TMapMain& m = *f.main;
  // The clipboard is shared by the whole application; text left by another test could enable the
  // item.
  QApplication::clipboard()->clear();
  m.MenuCheck();
  EXPECT_FALSE(m.Item("PasteJoin")->isEnabled());
  EXPECT_TRUE(m.Item("JoinTable")->isEnabled());
  QApplication::clipboard()->setText(QString::fromUtf8("県\t人口\n神奈川\t9,237,337\n東京都\t14,047,594\n全国\t126,146,099\n"));
  m.MenuCheck();
  ASSERT_TRUE(m.Item("PasteJoin")->isEnabled());
  AcceptNextModal();
  m.Item("PasteJoin")->trigger();
  // The rows stand in another order than the areas: 東京都 goes to area 1, 神奈川 matches area 2 without
  // its 県, the commas are dropped and the 全国 total enters no area.
  EXPECT_EQ(f.ws.ValueText[1], "14047594");
  EXPECT_EQ(f.ws.ValueText[2], "9237337");
  EXPECT_EQ(f.ws.DataTitle, platform::Utf8ToSjis("人口"));
  EXPECT_TRUE(f.ws.DataModified);
}
