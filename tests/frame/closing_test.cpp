// The closing sequence: window position captured, settings written as the save mask says,
// and read back by the next start.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "frame_fixture.h"

namespace {

// Closes a window in a scratch directory and checks what reached tiruma2.INI, either in its text
// or by starting a second TMapMain on the same directory. The second start gets a fresh Workspace,
// so whatever it knows came from the file. Settings returns an empty string when the file cannot
// be read, which makes a search for a missing key succeed too; look for a key that must be there
// first.
std::string Settings(const FrameFixture& f) {
  std::optional<std::string> bytes = platform::ReadFileBytes(f.dir + "tiruma2.INI");
  return bytes ? *bytes : std::string();
}

}  // namespace

TEST(Closing, PositionRememberedBetweenRuns) {
  FrameFixture f("close_position");
  // The frame's corner and the size inside the frame.
  f.main->move(40, 50);
  f.main->resize(700, 420);
  // Lets Qt deliver the move and resize before close() reads the position.
  QApplication::processEvents();
  f.main->close();
  EXPECT_NE(Settings(f).find("Position      = 40,50,700,420\r\n"), std::string::npos) << Settings(f);

  core::Workspace again;
  platform::ScriptedHost host;
  frame::TMapMain next(again, host);
  next.Init({{f.dir + "tiruma2"}, f.dir, f.dir});
  next.show();
  QApplication::processEvents();
  // The corner is that of the frame, the size that of the area inside it, matching what move() and
  // resize() set.
  EXPECT_EQ(next.frameGeometry().topLeft(), QPoint(40, 50));
  EXPECT_EQ(next.geometry().size(), QSize(700, 420));
}

TEST(Closing, UntickedItemsAreNotSaved) {
  FrameFixture f("close_mask");
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QCheckBox*>("CheckBox1")->isChecked());
    EXPECT_FALSE(d.findChild<QCheckBox*>("CheckBox5")->isChecked());
    for (QCheckBox* box : d.findChildren<QCheckBox*>()) box->setChecked(false);
    return true;
  });
  f.main->DefINIFileClick();
  // One bit stays set although every box was unticked, and the Embiroment line below is written as
  // 1 accordingly.
  EXPECT_EQ(f.ws.SaveMask, 1u);
  f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "Num", "3"); return true; });
  f.main->DefSepNumberClick();
  f.main->move(40, 50);
  f.main->close();
  const std::string text = Settings(f);
  EXPECT_NE(text.find("Embiroment    = 1\r\n"), std::string::npos) << text;
  // The class count was changed to 3 and the window moved, so both lines would have had something
  // to save.
  EXPECT_EQ(text.find("Division"), std::string::npos);
  EXPECT_EQ(text.find("Position"), std::string::npos);
}

TEST(Closing, ClassCountSurvivesARestartWhenSelected) {
  FrameFixture f("close_restart");
  f.dialogs.push_back([](QDialog& d) { FrameFixture::Type(d, "Num", "7"); return true; });
  f.main->DefSepNumberClick();
  f.main->close();
  core::Workspace again;
  platform::ScriptedHost host;
  frame::TMapMain next(again, host);
  next.Init({{f.dir + "tiruma2"}, f.dir, f.dir});
  EXPECT_EQ(again.ClassCount, 7);
  EXPECT_EQ(again.BaseMap, "kanto.IDT");
}

TEST(Closing, MaximisedStateRememberedAndNamedPlaces) {
  FrameFixture f("close_max");
  f.main->move(40, 50);
  f.main->resize(700, 420);
  QApplication::processEvents();
  f.main->showMaximized();
  f.main->close();
  // The rectangle is the one from before maximising; the state is only added as MAX.
  EXPECT_NE(Settings(f).find("Position      = 40,50,700,420,MAX\r\n"), std::string::npos) << Settings(f);
  {
    core::Workspace again;
    platform::ScriptedHost host;
    frame::TMapMain next(again, host);
    next.Init({{f.dir + "tiruma2"}, f.dir, f.dir});
    EXPECT_TRUE(next.StartMaximized());
  }
  struct Case {
    const char* position;
    bool maximized;
    QPoint topLeft;
  } cases[] = {
      {"MAXIMUM", true, {10, 10}},
      {"ICON", false, {10, 10}},
      {"90000,90000,620,380", false, {10, 10}},  // off every screen
      {"20,30,620,380", false, {20, 30}},
      {"20,-200,620,380", false, {20, 0}},     // the title bar above the screen comes down
      {"-600,30,620,380", false, {-520, 30}},  // a hundred pixels of it stay in reach
  };
  for (const Case& c : cases) {
    FrameFixture g("close_named", std::string("Position = ") + c.position + "\r\n");
    EXPECT_EQ(g.main->StartMaximized(), c.maximized) << c.position;
    // With a width of 620, a left edge of -520 leaves 620 − 520 = 100 pixels on the screen.
    EXPECT_EQ(g.main->frameGeometry().topLeft(), c.topLeft) << c.position;
  }
}
