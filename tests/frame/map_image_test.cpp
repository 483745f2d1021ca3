// The map image commands of the 画像 menu on the real frame: a map saved and loaded again
// through the file dialog, refused files, and a map image named on the command line.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QTimer>

#include "core/image_file.h"
#include "data/gui/data_window.h"
#include "frame_fixture.h"
#include "map/gui/draw_window.h"
#include "platform/paths.h"

namespace {

void AcceptNextModal() {
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
}

// The file dialog's answer: the name typed, then OK.
std::function<bool(QDialog&)> Named(const char* name) {
  return [name](QDialog& d) {
    FrameFixture::Type(d, "DatName", name);
    return true;
  };
}

QImage Shown(FrameFixture& f) {
  f.main->DrawWindow()->InvalidateMap();
  QApplication::processEvents();
  return f.main->DrawWindow()->BackBuffer().copy();
}

// A choropleth of 10 and 20 with a line and a text on it.
void DrawDecoratedChoropleth(FrameFixture& f) {
  f.ws.ValueText[1] = "10";
  f.ws.ValueText[2] = "20";
  f.main->DataWindow()->Grid().LoadEditFields();
  AcceptNextModal();
  f.main->Item("MePaintMap")->trigger();
  ASSERT_EQ(f.ws.MapKind, core::MapChoropleth);
  f.ws.Figures.Count = 1;
  f.ws.Figures.Items[0] = {20, 20, 200, 120, core::KindLine};
  f.ws.Texts.Count = 1;
  f.ws.Texts.Items[0] = {40, 60, 1, platform::Utf8ToSjis("注記")};
}

}  // namespace

TEST(MapImage, SavedMapComesBackWithItsDataAndDecorations) {
  FrameFixture f("image_round_trip");
  DrawDecoratedChoropleth(f);
  const QImage before = Shown(f);
  f.main->MenuCheck();
  ASSERT_TRUE(f.main->Item("TRXSave")->isEnabled());
  f.dialogs.push_back(Named("map"));
  f.main->Item("TRXSave")->trigger();
  EXPECT_EQ(f.shown.back(), "ＴＲＸ形式 保存");
  ASSERT_TRUE(platform::FileExists(f.dir + "map.trx"));
  EXPECT_EQ(platform::ReadFileBytes(f.dir + "map.trx"), core::ImageFileBytes(f.ws));
  EXPECT_EQ(f.main->DrawWindow()->windowTitle(), "地図 map.trx");

  // Other data typed and another map drawn; the load asks before replacing the typed data.
  f.main->Item("ClearMap")->trigger();
  f.ws.ValueText[1] = "99";
  f.ws.DataTitle = "typed";
  f.ws.DataModified = true;
  f.ws.DataFilePath = f.dir + "typed.DAT";
  f.main->DataWindow()->Grid().LoadEditFields();
  f.host.answers = {platform::Answer::Cancel};
  f.main->Item("TRXLoad")->trigger();
  EXPECT_EQ(f.shown.back(), "ＴＲＸ形式 保存");  // no dialog after Cancel
  EXPECT_EQ(f.ws.ValueText[1], "99");

  f.host.answers = {platform::Answer::Ok};
  f.dialogs.push_back(Named("map.trx"));
  f.main->Item("TRXLoad")->trigger();
  EXPECT_EQ(f.shown.back(), "ＴＲＸ形式 読み込み");
  EXPECT_EQ(f.ws.MapKind, core::MapChoropleth);
  EXPECT_EQ(f.ws.ValueText[1], "10");
  EXPECT_EQ(f.ws.DataTitle, "");
  EXPECT_FALSE(f.ws.DataModified);
  // The table is the image's now: saving over the data file read before would replace it.
  EXPECT_EQ(f.ws.DataFilePath, "");
  EXPECT_EQ(f.main->DataWindow()->windowTitle(), "データ");
  EXPECT_EQ(f.ws.Figures.Count, 1);
  EXPECT_EQ(f.ws.Texts.Items[0].Text, platform::Utf8ToSjis("注記"));
  EXPECT_EQ(f.main->DataWindow()->ValueFieldText(), "10");  // the fields show the table again
  EXPECT_EQ(f.main->DrawWindow()->windowTitle(), "地図 map.trx");
  EXPECT_EQ(f.main->findChild<QMdiArea*>()->activeSubWindow(), f.main->MapChild());
  EXPECT_EQ(Shown(f), before);
  EXPECT_EQ(f.Boxes().size(), 2u);  // the discard question, twice: nothing else

  // The image's decorations are taken back as those drawn in this run are.
  f.main->MenuCheck();
  ASSERT_TRUE(f.main->Item("DecUndo")->isEnabled());
  f.main->Item("DecUndo")->trigger();
  EXPECT_EQ(f.ws.Texts.Count, 0);
  EXPECT_EQ(f.ws.Figures.Count, 1);
  f.main->Item("DecUndo")->trigger();
  EXPECT_EQ(f.ws.Figures.Count, 0);
}

TEST(MapImage, RefusedFilesChangeNothing) {
  FrameFixture f("image_refused", "BaseMap = kanto.idt\r\n", {},
                 {{"bad.trx", "@W\r\n\r\nkanto.IDT\r\n#\r\n0\r\n1\r\n1\r\n2\r\n"},
                  {"nomap.trx", "@W\r\n\r\nmissing.IDT\r\n#\r\n0\r\n0\r\n0\r\n"}});
  f.main->Item("TRXSave")->trigger();  // the handler itself refuses without a map
  EXPECT_EQ(f.Boxes(), (std::vector<std::string>{"データに基づく地図が描かれていません。"}));
  EXPECT_TRUE(f.shown.empty());

  DrawDecoratedChoropleth(f);
  const QImage before = Shown(f);
  f.host.boxes.clear();
  f.dialogs.push_back(Named("bad.trx"));
  f.main->Item("TRXLoad")->trigger();
  EXPECT_EQ(f.Boxes(), (std::vector<std::string>{"ファイル：bad.trx の読み込みに失敗しました。"}));
  EXPECT_EQ(f.ws.MapKind, core::MapChoropleth);
  EXPECT_EQ(f.ws.Figures.Count, 1);
  EXPECT_EQ(f.ws.ValueText[2], "20");
  EXPECT_EQ(Shown(f), before);

  // A base map that cannot be read: the map shown and the data as they were.
  const QString title = f.main->DrawWindow()->windowTitle();
  f.host.boxes.clear();
  f.dialogs.push_back(Named("nomap.trx"));
  f.main->Item("TRXLoad")->trigger();
  EXPECT_EQ(f.Boxes(), (std::vector<std::string>{"ファイル：nomap.trx の読み込みに失敗しました。"}));
  EXPECT_EQ(f.ws.MapKind, core::MapChoropleth);
  EXPECT_EQ(f.ws.ValueText[2], "20");
  EXPECT_EQ(Shown(f), before);
  EXPECT_EQ(f.main->DrawWindow()->windowTitle(), title);
}

TEST(MapImage, CommandLineImageOpensItsMap) {
  const std::string image = "@M\r\nT\r\nkanto.IDT\r\n10\r\n100\r\n 5.00000000000000E+0000\r\n7\r\n1\r\n#\r\n2\r\n"
                            "12\r\n30\r\n0\r\n0\r\n";
  FrameFixture f("image_start", "BaseMap = kanto.idt\r\n", {testing::TempDir() + "frame_image_start/MAP.trx"},
                 {{"MAP.trx", image}});
  f.main->OpenStartFile();
  EXPECT_TRUE(f.host.boxes.empty()) << f.Boxes().front();
  EXPECT_EQ(f.ws.MapKind, core::MapCircle);
  EXPECT_EQ(f.ws.ValueText[2], "30");
  EXPECT_EQ(static_cast<long double>(f.ws.CircleBase), 5.0L);  // not the 0 of fresh fields
  EXPECT_EQ(f.main->DrawWindow()->windowTitle(), "地図 MAP.TRX");
}
