// The 画像 menu's export items and tool-bar buttons in the frame: enabled by the table, their
// dialogs answered as a user would, the results on the clipboard and on disk.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <set>
#include <sstream>

#include "frame_fixture.h"
#include "map/gui/export_dialogs.h"
#include "map/installed_fonts.h"
#include "map/render_command.h"
#include "platform/recording_device.h"
#include "platform/wmf_format.h"
#include "platform/wmf_player.h"
#include "platform/wmf_recorder.h"

namespace {

const QMimeData* Clipboard() { return QApplication::clipboard()->mimeData(); }

// Presses the named button of the dialog and leaves it closed with OK.
std::function<bool(QDialog&)> Press(const char* button) {
  return [button](QDialog& d) {
    d.findChild<QPushButton*>(button)->click();
    return true;
  };
}

}  // namespace

TEST(ExportMenu, ItemsAndButtonsCopyTheShownMap) {
  FrameFixture f("export_menu", "BaseMap = kanto.idt\r\nColorChange = 3\r\n");
  frame::TMapMain& m = *f.main;
  m.MenuCheck();
  for (const char* item : {"WMetaSave", "WebPageSave", "WMetaCopy", "WMetaSepCopy", "BMapCopy"}) EXPECT_FALSE(m.Item(item)->isEnabled()) << item;
  for (const char* item : {"WMetaLoad", "LineColorChange"}) EXPECT_TRUE(m.Item(item)->isEnabled()) << item;
  m.Item("WhiteBaseMap")->trigger();
  m.MenuCheck();
  for (const char* item : {"WMetaSave", "WebPageSave", "WMetaCopy", "WMetaSepCopy", "BMapCopy"}) EXPECT_TRUE(m.Item(item)->isEnabled()) << item;

  QApplication::clipboard()->clear();
  m.Button("SpeedMCopyBtn")->click();
  ASSERT_NE(Clipboard(), nullptr);
  EXPECT_TRUE(Clipboard()->hasFormat("image/x-wmf"));
  EXPECT_TRUE(Clipboard()->hasFormat("image/svg+xml"));
  EXPECT_TRUE(Clipboard()->hasFormat("image/png"));
  m.Button("SpeedBCopyBtn")->click();
  EXPECT_TRUE(Clipboard()->hasImage());
  EXPECT_FALSE(Clipboard()->hasFormat("image/x-wmf"));

  // コピー (WMF/TEXT分離): "文字" gives the title as text, "画像" the picture, Cancel nothing.
  f.dialogs.push_back(Press("TextBtn"));
  m.Item("WMetaSepCopy")->trigger();
  EXPECT_EQ(f.shown.back(), QString::fromUtf8("コピー方法"));
  EXPECT_TRUE(Clipboard()->hasText());
  EXPECT_TRUE(Clipboard()->text().endsWith("\r\n"));
  f.dialogs.push_back(Press("PictureBtn"));
  m.Item("WMetaSepCopy")->trigger();
  EXPECT_TRUE(Clipboard()->hasFormat("image/x-wmf"));
  f.dialogs.push_back(Press("CancelBtn"));
  m.Item("WMetaSepCopy")->trigger();
  EXPECT_TRUE(Clipboard()->hasFormat("image/x-wmf"));
}

TEST(ExportMenu, SaveAsPictureOnlyThenLoadAsBackground) {
  FrameFixture f("export_save", "BaseMap = kanto.idt\r\nColorChange = 4\r\n");
  frame::TMapMain& m = *f.main;
  m.Item("WhiteBaseMap")->trigger();
  f.dialogs.push_back([](QDialog& d) {
    // The help button shows the six lines about texts in metafiles.
    d.findChild<QPushButton*>("HelpBtn")->click();
    d.findChild<QPushButton*>("PictureBtn")->click();
    return true;
  });
  f.dialogs.push_back([](QDialog& d) {  // the help
    EXPECT_EQ(d.findChild<QLabel*>("Line1")->text(), QString::fromUtf8("一部のソフトでは、メタファイルに文字が"));
    return true;
  });
  f.dialogs.push_back([](QDialog& d) {
    FrameFixture::Type(d, "DatName", "map.wmf");
    return true;
  });
  m.Item("WMetaSave")->trigger();
  ASSERT_GE(f.shown.size(), 3u);
  EXPECT_EQ(f.shown[f.shown.size() - 3], QString::fromUtf8("メタファイル保存オプション"));
  EXPECT_EQ(f.shown.back(), QString::fromUtf8("メタファイル形式 保存"));
  std::optional<std::string> saved = platform::ReadFileBytes(f.dir + "map.wmf");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->substr(0, 4), "\xD7\xCD\xC6\x9A");

  m.Item("ClearMap")->trigger();
  f.dialogs.push_back([](QDialog& d) {
    FrameFixture::Type(d, "DatName", "map.wmf");
    return true;
  });
  m.Item("WMetaLoad")->trigger();
  EXPECT_EQ(f.shown.back(), QString::fromUtf8("メタファイル読み込み"));
  EXPECT_TRUE(f.ws.BackgroundLoaded);
  EXPECT_EQ(f.ws.MapKind, core::MapNone);
  m.MenuCheck();
  EXPECT_TRUE(m.Item("WMetaCopy")->isEnabled());  // a background alone is something to copy
  EXPECT_TRUE(f.Boxes().empty());
}

TEST(ExportMenu, LineColourDialogAndTheCopyChoicesEscape) {
  FrameFixture f("export_rule");
  frame::TMapMain& m = *f.main;
  f.dialogs.push_back([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QRadioButton*>("RB1")->isChecked());
    d.findChild<QRadioButton*>("RB3")->setChecked(true);
    return true;
  });
  m.Item("LineColorChange")->trigger();
  EXPECT_EQ(f.shown.back(), QString::fromUtf8("保存・コピー時の境界線の色"));
  EXPECT_EQ(f.ws.ColourChange, 3);
  EXPECT_NE(f.ws.ChangedSettings & core::SetColorChange, 0);

  // Enter in the copy choice chooses "画像", the default button, whichever was pressed last.
  map::TCopySelDialog& copy = m.ExportDialogs()->CopyDialog();
  for (const char* last : {"TextBtn", "CancelBtn", "PictureBtn"}) {
    copy.Prepare();
    copy.show();
    QPushButton* pressed = copy.findChild<QPushButton*>(last);
    pressed->setFocus();
    pressed->click();  // the button used last time keeps the focus
    copy.Prepare();
    copy.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(copy.focusWidget() ? copy.focusWidget() : &copy, &enter);
    EXPECT_EQ(copy.Chosen(), map::ResultPicture) << last;
    EXPECT_FALSE(copy.isVisible()) << last;
  }

  // Esc in the copy choice chooses "文字", as its cancel button.
  copy.Prepare();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&copy, &esc);
  EXPECT_EQ(copy.Chosen(), map::ResultText);
  EXPECT_EQ(copy.result(), map::ResultText);
}

// A saved picture's pens follow its own scale (1): the print scale of the settings widens
// the black thick pens of printing only.
TEST(ExportMenu, SavedPicturesPensDoNotFollowThePrintScale) {
  for (const char* printSize : {"3.00", "0.50"}) {
    FrameFixture f("export_pens", std::string("BaseMap = kanto.idt\r\nColorChange = 4\r\nLineWidth = 2\r\nPrintSize = ") +
                                      printSize + "\r\n");
    frame::TMapMain& m = *f.main;
    m.Item("WhiteBaseMap")->trigger();
    f.dialogs.push_back(Press("AllBtn"));
    f.dialogs.push_back([](QDialog& d) {
      FrameFixture::Type(d, "DatName", "pens.wmf");
      return true;
    });
    m.Item("WMetaSave")->trigger();
    std::optional<std::string> saved = platform::ReadFileBytes(f.dir + "pens.wmf");
    ASSERT_TRUE(saved) << printSize;
    platform::WmfRead read = platform::ReadWmf(*saved);
    ASSERT_TRUE(read.picture) << read.error;
    platform::RecordingDevice dev;
    read.picture->Play(dev);
    std::set<std::string> pens;
    for (const std::string& call : dev.Calls("Pen ")) pens.insert(call);
    EXPECT_TRUE(pens.count("Pen solid 2 #000000")) << printSize;
    for (const std::string& pen : pens) EXPECT_TRUE(pen == "Pen solid 2 #000000" || pen == "Pen solid 0 #000000") << pen;
  }
}

// A background that draws nothing inside its box is not loaded silently: the user is told,
// and the picture loaded before stays.
TEST(ExportMenu, ABackgroundThatShowsNothingIsNamedAndNotLoaded) {
  platform::WmfRecorder outside;
  outside.Rectangle(500, 500, 600, 600);  // beyond its own box
  const std::string bytes = platform::wmf::PlaceableHeader(0, 0, 100, 100) + outside.Finish();
  platform::WmfRecorder shown;
  shown.Rectangle(0, 0, 300, 200);
  FrameFixture f("export_invisible", "BaseMap = kanto.idt\r\n", {},
                 {{"empty.wmf", bytes}, {"shown.wmf", platform::wmf::PlaceableHeader(0, 0, 300, 200) + shown.Finish()}});
  frame::TMapMain& m = *f.main;
  for (const char* name : {"shown.wmf", "empty.wmf"}) {
    f.dialogs.push_back([name](QDialog& d) {
      FrameFixture::Type(d, "DatName", name);
      return true;
    });
    m.Item("WMetaLoad")->trigger();
  }
  ASSERT_EQ(f.Boxes().size(), 1u);
  EXPECT_EQ(f.Boxes()[0], "ファイル：empty.wmf には表示できる図形がありません。");
  EXPECT_TRUE(f.ws.BackgroundLoaded);
  EXPECT_EQ(f.ws.BackgroundWidth, 300);
}

namespace {

// Weight and pitch-and-family of each font record of a placeable metafile.
std::set<std::pair<int, int>> FontRecords(const std::string& wmf) {
  std::set<std::pair<int, int>> fonts;
  const auto* b = reinterpret_cast<const unsigned char*>(wmf.data());
  for (std::size_t at = platform::wmf::PlaceableSize + platform::wmf::HeaderSize; at + 6 <= wmf.size();) {
    const std::size_t words = platform::wmf::GetLong(b + at);
    if (words < 3 || at + 2 * words > wmf.size()) break;
    if (platform::wmf::GetWord(b + at + 4) == platform::wmf::CreateFontIndirect)
      fonts.insert({platform::wmf::GetWord(b + at + 6 + 8), b[at + 6 + 17]});
    at += 2 * words;
  }
  return fonts;
}

}  // namespace

// The window's metafile and the command line's carry the face's own weight, pitch and family.
TEST(ExportMenu, SavedAndRenderedMetafilesRecordTheFacesOwnWeightAndPitch) {
  // Area names shown, so the picture holds texts.
  FrameFixture f("export_fonts", "BaseMap = kanto.idt\r\nColorChange = 3\r\n" + platform::Utf8ToSjis("AreaFont = ＭＳ 明朝,-8,1\r\n"));
  f.main->Item("WhiteBaseMap")->trigger();
  f.dialogs.push_back(Press("AllBtn"));
  f.dialogs.push_back([](QDialog& d) {
    FrameFixture::Type(d, "DatName", "window.wmf");
    return true;
  });
  f.main->Item("WMetaSave")->trigger();
  map::RenderRequest req;
  req.input = f.dir + "kanto.IDT";
  req.output = f.dir + "line.wmf";
  setenv("TIRUMA2_HOME", f.dir.c_str(), 1);
  std::ostringstream err;
  EXPECT_EQ(map::RunRenderCommand(req, err), 0) << err.str();
  unsetenv("TIRUMA2_HOME");
  core::FontRecord installed = f.ws.AreaFont;
  ASSERT_TRUE(map::FillFromInstalled(installed));
  const std::set<std::pair<int, int>> expected{{installed.Weight, installed.PitchAndFamily}};
  EXPECT_EQ(installed.Weight, 400);
  EXPECT_NE(installed.PitchAndFamily, 0);
  EXPECT_EQ(FontRecords(*platform::ReadFileBytes(f.dir + "window.wmf")), expected);
  EXPECT_EQ(FontRecords(*platform::ReadFileBytes(f.dir + "line.wmf")), expected);
}
