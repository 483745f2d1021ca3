/*
 * Drives the converter's window with simulated clicks and checks its labels, its buttons and the
 * files it leaves on disk. A test fills the name fields, picks a direction, which completes the
 * names and shows the execute button, and then presses that button to convert. Questions and error
 * messages go to a scripted host, which replies from a prepared list and keeps the boxes for
 * inspection. As names are resolved against the process's current folder, the fixture switches it
 * around each test.
 */
#include "convert/gui/conv_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "platform/file_io.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"
#include "ui_conv_form.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a new form on a scripted host and a folder that holds one valid map, KANTO.IDT.
class ConvFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests of one process share
    // the name, hence the removal before the folder is made.
    dir_ = fs::temp_directory_path() / ("conv_form_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
    // If this fails, SetUp returns before the form exists and GoogleTest skips the test body.
    ASSERT_TRUE(platform::SaveAtomically((dir_ / "KANTO.IDT").string(), *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt")));
    form_ = std::make_unique<TConvForm>(host_);
    form_->show();
  }
  void TearDown() override {
    form_.reset();
    // The folder is left before it is deleted; otherwise the next SetUp would ask for a current
    // folder that no longer exists.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  Ui::TConvForm* ui() { return form_->ui(); }
  // isHidden reads the widget's own flag, so the answer does not depend on whether the window is
  // really on screen.
  bool IsReset() {
    return form_->direction() == convert::Direction::None && ui()->ConvertMes->isHidden() &&
           ui()->WorkingMes->isHidden() && ui()->GoBtn->isHidden() && ui()->CancelBtn->isHidden();
  }

  // Declared before form_, which is built on it, so that it is destroyed after the form.
  platform::ScriptedHost host_;
  std::unique_ptr<TConvForm> form_;
  fs::path dir_, old_;
};

}  // namespace

TEST_F(ConvFormTest, StartsResetWithItsCaptions) {
  EXPECT_TRUE(IsReset());
  EXPECT_EQ(form_->windowTitle(), "ZUCONV");
  EXPECT_EQ(ui()->TitleLabel->text(), "地図情報ファイル テキスト変換機");
  EXPECT_EQ(ui()->GoBtn->text(), "実 行");
  EXPECT_EQ(ui()->BitBtn3->text(), "終了(&C&ｼ)");
  EXPECT_EQ(form_->Timer1()->interval(), 1500);
  EXPECT_FALSE(form_->Timer1()->isActive());
  // Equal limits mean the window cannot be resized.
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
}

TEST_F(ConvFormTest, DirectionCompletesNamesAndGoConvertsUntilTheTimerResets) {
  ui()->Edit1->setText("KANTO");
  QTest::mouseClick(ui()->IDT2TXTBtn, Qt::LeftButton);
  // The bare KANTO gained the current folder and .IDT; the empty second field got the same stem
  // with .TXT.
  EXPECT_EQ(ui()->Edit1->text().toStdString(), (dir_ / "KANTO.IDT").string());
  EXPECT_EQ(ui()->Edit2->text().toStdString(), (dir_ / "KANTO.TXT").string());
  EXPECT_EQ(ui()->ConvertMes->text(), "ＩＤＴファイルからテキストに変換します");
  EXPECT_TRUE(ui()->GoBtn->isVisible() && ui()->CancelBtn->isVisible());

  QTest::mouseClick(ui()->GoBtn, Qt::LeftButton);
  // Checked right after the click: the conversion runs inside it, with no waiting for events.
  EXPECT_EQ(ui()->WorkingMes->text(), "変換しました");
  EXPECT_TRUE(form_->Timer1()->isActive());
  EXPECT_TRUE(fs::exists(dir_ / "KANTO.TXT"));
  // The timer runs out 1.5 s on; a loaded machine may run it later still.
  QElapsedTimer clock;
  // qWait runs the event loop, without which the timer could not fire. The limit of 60 seconds
  // turns a timer that never stops into a failure instead of a hang.
  clock.start();
  while (form_->Timer1()->isActive() && clock.elapsed() < 60000) QTest::qWait(20);
  EXPECT_FALSE(form_->Timer1()->isActive());
  EXPECT_TRUE(IsReset());

  // Without a direction the execute button does nothing.
  fs::remove(dir_ / "KANTO.TXT");
  // The button is hidden after the reset, so it is triggered directly and not through a simulated
  // mouse click.
  ui()->GoBtn->click();
  EXPECT_FALSE(fs::exists(dir_ / "KANTO.TXT"));

  ui()->Edit1->setText((dir_ / "COPY.IDT").string().c_str());
  QTest::mouseClick(ui()->TXT2IDTBtn, Qt::LeftButton);
  EXPECT_EQ(ui()->ConvertMes->text(), "テキストファイルから地図情報に変換します");
  ui()->GoBtn->click();
  EXPECT_EQ(ui()->WorkingMes->text(), "変換に失敗しました");  // the text file was removed
  EXPECT_TRUE(host_.boxes.empty());                        // a missing file needs no box
}

TEST_F(ConvFormTest, ClickingAFieldOrCancelResetsTheDirection) {
  QTest::mouseClick(ui()->TXT2IDTBtn, Qt::LeftButton);
  // Shows that the direction button did change the window, so the reset checked next proves
  // something.
  EXPECT_FALSE(IsReset());
  QTest::mouseClick(ui()->Edit2, Qt::LeftButton);
  EXPECT_TRUE(IsReset());
  QTest::mouseClick(ui()->IDT2TXTBtn, Qt::LeftButton);
  QTest::mouseClick(ui()->CancelBtn, Qt::LeftButton);
  EXPECT_TRUE(IsReset());
}

TEST_F(ConvFormTest, ReferenceButtonsFillTheFieldsAndBadTextIsExplained) {
  QString askedTitle;
  // Stands in for the file dialog, which would wait for a user. It writes to a local by reference,
  // so it must not be called after the test body ends.
  form_->SetFileChooser([&](const QString& title, const QString&) {
    askedTitle = title;
    return QString::fromStdString((dir_ / "bad.txt").string());
  });
  QTest::mouseClick(ui()->Button2, Qt::LeftButton);
  EXPECT_EQ(askedTitle, "テキストファイルの指定");
  ASSERT_TRUE(platform::SaveAtomically((dir_ / "bad.txt").string(), "MAP\n@STARTOFPOINTS\n0,0\n1,99999\n"));
  QTest::mouseClick(ui()->Button1, Qt::LeftButton);
  EXPECT_EQ(askedTitle, "地図情報ファイルの指定");
  // The chooser answers bad.txt for either field, so the map name is now set by hand.
  ui()->Edit1->setText((dir_ / "out.idt").string().c_str());
  QTest::mouseClick(ui()->TXT2IDTBtn, Qt::LeftButton);
  ui()->GoBtn->click();
  EXPECT_EQ(ui()->WorkingMes->text(), "変換に失敗しました");
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_NE(platform::SjisToUtf8(host_.boxes[0].text).find("4 行目"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "out.idt"));
}

TEST_F(ConvFormTest, ShowsControlCharactersOfANameEscaped) {
  // The name contains a real escape byte. The hex escape ends at the bracket, which is not a hex
  // digit.
  const std::string name = (dir_ / "x\x1b[2J.IDT").string();
  ASSERT_TRUE(platform::SaveAtomically(name, *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt")));
  ui()->Edit1->setText(QString::fromStdString(name));
  ui()->Edit2->setText(QString::fromStdString(name));
  QTest::mouseClick(ui()->TXT2IDTBtn, Qt::LeftButton);
  ui()->GoBtn->click();
  ASSERT_EQ(host_.boxes.size(), 1u);
  const std::string shown = platform::SjisToUtf8(host_.boxes[0].text);
  // The box must spell the byte out as a backslash, x, 1 and b; the raw byte may not occur in it.
  EXPECT_NE(shown.find("x\\x1b[2J.IDT"), std::string::npos) << shown;
  EXPECT_EQ(shown.find('\x1b'), std::string::npos);
}

TEST_F(ConvFormTest, ProposesTheOutputBesideTheInputAndAsksBeforeReplacingIt) {
  fs::create_directories(dir_ / "MAPS");
  fs::create_directories(dir_ / "WORK");
  // The input lies in MAPS while WORK is current, so a name proposed in the current folder would
  // differ from one beside the input.
  fs::rename(dir_ / "KANTO.IDT", dir_ / "MAPS" / "KANTO.IDT");
  fs::current_path(dir_ / "WORK");
  const std::string text = (dir_ / "MAPS" / "KANTO.TXT").string();
  ASSERT_TRUE(platform::SaveAtomically(text, "hand-edited"));

  ui()->Edit1->setText(QString::fromStdString((dir_ / "MAPS" / "KANTO.IDT").string()));
  QTest::mouseClick(ui()->IDT2TXTBtn, Qt::LeftButton);
  EXPECT_EQ(ui()->Edit2->text().toStdString(), text);

  // Cancel on the question: nothing is written and the status stays hidden.
  host_.answers = {platform::Answer::Cancel};
  QTest::mouseClick(ui()->GoBtn, Qt::LeftButton);
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(platform::SjisToUtf8(host_.boxes[0].text), "KANTO.TXT...同名ファイルがあります。上書きしますか？");
  EXPECT_EQ(*platform::ReadFileBytes(text), "hand-edited");
  EXPECT_TRUE(ui()->WorkingMes->isHidden());

  // The direction survives the cancelled question: the button is pressed again without choosing
  // one.
  host_.answers = {platform::Answer::Ok};
  QTest::mouseClick(ui()->GoBtn, Qt::LeftButton);
  EXPECT_EQ(ui()->WorkingMes->text(), "変換しました");
  EXPECT_NE(*platform::ReadFileBytes(text), "hand-edited");

  // The other way the map is proposed beside the text, and an existing map is asked about too.
  QTest::mouseClick(ui()->Edit1, Qt::LeftButton);
  // With the map field empty, its name must be derived from the text field, which still holds
  // MAPS/KANTO.TXT.
  ui()->Edit1->clear();
  QTest::mouseClick(ui()->TXT2IDTBtn, Qt::LeftButton);
  EXPECT_EQ(ui()->Edit1->text().toStdString(), (dir_ / "MAPS" / "KANTO.IDT").string());
  host_.answers = {platform::Answer::Cancel};
  const std::string before = *platform::ReadFileBytes((dir_ / "MAPS" / "KANTO.IDT").string());
  QTest::mouseClick(ui()->GoBtn, Qt::LeftButton);
  // The host keeps its boxes throughout: two questions about the text and this one about the map.
  ASSERT_EQ(host_.boxes.size(), 3u);
  EXPECT_EQ(platform::SjisToUtf8(host_.boxes[2].text), "KANTO.IDT...同名ファイルがあります。上書きしますか？");
  EXPECT_EQ(*platform::ReadFileBytes((dir_ / "MAPS" / "KANTO.IDT").string()), before);
  EXPECT_FALSE(fs::exists(dir_ / "WORK" / "KANTO.TXT") || fs::exists(dir_ / "WORK" / "KANTO.IDT"));
}
