// The window started with a file that is not there, or that is no data file: the message
// names the file, and the data window goes on with the base map (a map file that cannot be
// read ends the opening there, as it always has).
#include <gtest/gtest.h>

#include "frame_fixture.h"

TEST(StartMessages, TheWindowNamesAMissingOrWrongStartFile) {
  struct Case {
    const char* name;   // given on the command line
    const char* bytes;  // written to the program folder first, or null
    const char* said;   // after "ファイル：" and the path the window opened
  } cases[] = {
      {"nonexist.dat", nullptr, " が見つかりません。"},
      {"nonexist.idt", nullptr, " が見つかりません。"},
      {"notes.txt", nullptr, " が見つかりません。"},
      {"utf8.dat", "kanto.IDT\r\n手作りの表\r\n1\r\n2\r\n", " は UTF-8 で書かれています。"},
  };
  for (const Case& c : cases) {
    FrameFixture::Files files;
    if (c.bytes) files.push_back({c.name, c.bytes});
    const std::string dir = testing::TempDir() + "frame_start_said/";
    FrameFixture f("start_said", "BaseMap = kanto.idt\r\n", {dir + c.name}, files);
    f.main->OpenStartFile();
    ASSERT_EQ(f.Boxes().size(), 1u) << c.name;
    const std::string shown = f.Boxes()[0];
    EXPECT_EQ(shown.rfind("ファイル：" + f.ws.StartFile, 0), 0u) << shown;
    EXPECT_NE(shown.find(c.said), std::string::npos) << shown;
    if (std::string(c.name) != "nonexist.idt") {
      EXPECT_EQ(f.ws.AreaCount, 2) << c.name;  // the base map's areas
    }
  }
}
