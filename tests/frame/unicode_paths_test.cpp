// Paths outside Shift-JIS (a program folder "josé", files in "café") opened through the real
// start-up and commands; only a name that must be stored in a file is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "data/data_file.h"
#include "data/gui/data_menu_handlers.h"
#include "data/gui/data_window.h"
#include "frame_fixture.h"

namespace {

void AcceptNextModal() {
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
}

void DrawChoropleth(FrameFixture& f) {
  f.ws.ValueText[1] = "10";
  f.ws.ValueText[2] = "20";
  f.main->DataWindow()->Grid().LoadEditFields();
  AcceptNextModal();
  f.main->Item("MePaintMap")->trigger();
}

}  // namespace

TEST(UnicodePaths, ProgramFolderAndDataFileOutsideShiftJis) {
  const std::string cafe = FreshDir("café");
  platform::SaveAtomically(cafe + "pop.DAT", "kanto.IDT\r\nTitle\r\n12\r\n30\r\n");
  FrameFixture f("josé", "BaseMap = kanto.idt\r\n", {cafe + "pop.DAT"});
  ASSERT_EQ(f.ws.ProgramDir.substr(f.ws.ProgramDir.size() - 6), "josé/");
  f.main->OpenStartFile();
  EXPECT_TRUE(f.host.boxes.empty());
  EXPECT_EQ(f.ws.AreaCount, 2);  // the data's map, found in the program folder
  EXPECT_EQ(f.ws.DataFilePath, cafe + "pop.DAT");
  EXPECT_EQ(f.ws.DataTitle, "Title");

  DrawChoropleth(f);
  EXPECT_EQ(f.ws.MapKind, core::MapChoropleth);
  EXPECT_EQ(f.ws.LoadedMapFile, "kanto.IDT");

  // The map lies in the program folder: line 1 names it without a folder, as always.
  ASSERT_TRUE(data::SaveDataFile(f.main->DataCommands()->Context(), cafe + "copy.DAT"));
  EXPECT_EQ(*platform::ReadFileBytes(cafe + "copy.DAT"), "kanto.IDT\r\nTitle\r\n10\r\n20\r\n");
  EXPECT_EQ(f.main->DataWindow()->windowTitle(), QStringLiteral("データ copy.DAT"));
}

TEST(UnicodePaths, MapInAFolderOutsideShiftJisOpensButIsNotStored) {
  const std::string cafe = FreshDir("café_map");
  platform::SaveAtomically(cafe + "m.IDT", *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt"));
  platform::SaveAtomically(cafe + "old.DAT", "previous");
  FrameFixture f("unicode_map", "BaseMap = kanto.idt\r\n", {cafe + "m.IDT"});
  f.main->OpenStartFile();
  EXPECT_TRUE(f.host.boxes.empty());
  EXPECT_EQ(f.ws.DataMapFile, cafe + "m.IDT");
  EXPECT_EQ(f.ws.AreaCount, 2);
  DrawChoropleth(f);
  EXPECT_EQ(f.ws.MapKind, core::MapChoropleth);

  // Line 1 would have to hold "…/café/m.IDT" in Shift-JIS: refused, not written with "?".
  data::DataContext& ctx = f.main->DataCommands()->Context();
  f.ws.DataModified = true;
  EXPECT_FALSE(data::SaveDataFile(ctx, cafe + "old.DAT"));
  EXPECT_FALSE(data::SaveDataFile(ctx, cafe + "new.DAT"));
  ASSERT_EQ(f.host.boxes.size(), 2u);
  EXPECT_NE(f.Boxes()[0].find("シフトJISで表せない"), std::string::npos);
  EXPECT_EQ(*platform::ReadFileBytes(cafe + "old.DAT"), "previous");
  EXPECT_FALSE(platform::ReadFileBytes(cafe + "new.DAT").has_value());
  EXPECT_TRUE(f.ws.DataModified);
  EXPECT_TRUE(f.ws.DataFilePath.empty());

  // A map image names the map as well: refused the same way.
  f.host.boxes.clear();
  f.main->MenuCheck();
  f.dialogs.push_back([](QDialog& d) {
    FrameFixture::Type(d, "DatName", "map.trx");
    return true;
  });
  f.main->Item("TRXSave")->trigger();
  ASSERT_EQ(f.host.boxes.size(), 1u);
  EXPECT_NE(f.Boxes()[0].find("シフトJISで表せない"), std::string::npos);
  EXPECT_FALSE(platform::ReadFileBytes(f.dir + "map.trx").has_value());
}
