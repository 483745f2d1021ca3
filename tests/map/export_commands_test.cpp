// The export commands of the "画像" menu with the dialogs and the clipboard answered here:
// the line-colour rule, the legend text, the bitmap's background and the file commands.
#include "map/export_commands.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "core/class_limits.h"
#include "map/legend_text.h"
#include "map/map_texts.h"
#include "map/line_colour.h"
#include "map/map_clipboard.h"
#include "map/render_pass.h"
#include "map_fixture.h"
#include "platform/file_io.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"
#include "platform/wmf_format.h"
#include "platform/wmf_player.h"
#include "platform/wmf_recorder.h"

namespace fs = std::filesystem;

namespace {

// Each dialog returns a preset field and adds one to asked, so a test can also prove that no
// dialog was opened. An empty path or rule plays a cancelled dialog.
struct FakeDialogs : map::ExportDialogs {
  map::SaveChoice save = map::SaveChoice::All;
  map::CopyChoice copy = map::CopyChoice::Picture;
  std::optional<std::string> path;
  std::optional<int> rule;
  int asked = 0;
  map::SaveChoice AskSaveOption() override { return ++asked, save; }
  map::CopyChoice AskCopyChoice() override { return ++asked, copy; }
  std::optional<std::string> ChooseMetafile(bool) override { return ++asked, path; }
  std::optional<std::string> ChooseWebPage() override { return ++asked, path; }
  std::optional<int> AskColourChange(int) override { return ++asked, rule; }
};

// Takes ownership of what was put last and keeps it, so a test must reset data before a step that
// is expected to copy nothing.
struct FakeClipboard : map::MapClipboard {
  std::unique_ptr<QMimeData> data;
  void Put(std::unique_ptr<QMimeData> d) override { data = std::move(d); }
};

// Counts repaints only; a request to reset for a new map has no effect here.
struct FakeView : map::MapView {
  int invalidated = 0;
  void ResetForNewMap() override {}
  void InvalidateMap() override { ++invalidated; }
};

// A one-area blank map of 640 x 400 with a title decoration.
struct Export {
  maptest::Scene scene;
  platform::ScriptedHost host;
  FakeDialogs dialogs;
  FakeClipboard clipboard;
  FakeView view;
  // Members are initialised in the order of their declaration, so this must stay below the scene,
  // host, dialogs, clipboard and view it is built from.
  map::ExportContext ctx{*scene.ws, host, scene.res, view, dialogs, clipboard};
  // The process id keeps test processes that run at the same time out of each other's folder,
  // which the destructor deletes with all its content.
  fs::path dir = fs::temp_directory_path() / ("export_test_" + std::to_string(::getpid()));
  Export() {
    // One triangle and one label position: the save test relies on getting exactly one Polygon and
    // one TextOut from them.
    maptest::SetPoints(*scene.ws, {{100, 100}, {300, 100}, {300, 300}, {100, 100}, {0, 0}});
    maptest::AddArea(*scene.ws, "東京", {{200, 200}});
    scene.ws->MapKind = core::MapBlank;
    scene.ws->AreaNameFlags = map::NamesShown;
    fs::create_directories(dir);
  }
  ~Export() { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
};

std::string Utf8(const QMimeData& mime) { return mime.text().toStdString(); }

}  // namespace

// The result is 1 to turn the lines black, 0 to leave them and -1 for Cancel. Rules 1 and 2 may
// put the question, while 3, 4 and 7 decide alone, so the queued answer must not matter there:
// rule 4 gives 1 although No is waiting.
TEST(AskLineColour, FollowsTheRuleAndTheWindowTextColour) {
  struct Case {
    int rule;
    std::uint32_t textColour;
    platform::Answer answer;
    int expected;
    bool asked;
  } cases[] = {
      {1, 0x000000, platform::Answer::Yes, 0, false},  // black lines: nothing to convert
      {1, 0x0000FF, platform::Answer::Yes, 1, true},
      {1, 0x0000FF, platform::Answer::No, 0, true},
      {1, 0x0000FF, platform::Answer::Cancel, -1, true},
      {2, 0x0000FF, platform::Answer::Yes, 0, false},  // asks for white lines only
      {2, 0xFFFFFF, platform::Answer::Yes, 1, true},
      {2, 0x02FFFFFF, platform::Answer::Yes, 1, true},  // white as a palette-relative colour
      {3, 0xFFFFFF, platform::Answer::Yes, 0, false},
      {4, 0x000000, platform::Answer::No, 1, false},
      {7, 0xFFFFFF, platform::Answer::Yes, 0, false},
  };
  for (const Case& c : cases) {
    core::Workspace ws;
    ws.ColourChange = static_cast<std::int16_t>(c.rule);
    ws.WindowTextColour = c.textColour;
    platform::ScriptedHost host;
    host.answers = {c.answer};
    EXPECT_EQ(map::AskLineColour(ws, host), c.expected) << c.rule << " " << std::hex << c.textColour;
    // The number of boxes tells a 0 that came from answering No from a 0 reached without asking.
    ASSERT_EQ(host.boxes.size(), c.asked ? 1u : 0u) << c.rule;
    if (c.asked) {
      EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].text), "境界線の色を黒に変えて保存(複写)しますか？");
      EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].caption), "確認");
      EXPECT_EQ(host.boxes[0].style.buttons, platform::Buttons::YesNoCancel);
      EXPECT_EQ(host.boxes[0].style.icon, platform::Icon::Question);
    }
  }
}

TEST(LegendText, ChoroplethRangesInTheLegendsOrderAndTheCircleReference) {
  const std::string b = "   ";  // as wide as the widest limit
  struct Case {
    std::uint8_t kind;
    int indexMode;
    std::string expected;
  } cases[] = {
      {core::MapChoropleth, 1, "人口\r\n" + b + " ～ 10\r\n 10 ～ 20\r\n 20 ～" + b + "\r\n"},
      {core::MapChoropleth, 6, " 20 ～" + b + "\r\n 10 ～ 20\r\n" + b + " ～ 10\r\n"},  // 6 mod 4: descending
      {core::MapChoropleth, 3, ""},                                                  // legend hidden
      {core::MapCircle, 1, "= 100\r\n"},
      {core::MapCircle, 0, ""},
      {core::MapBlank, 1, ""},
  };
  for (const Case& c : cases) {
    core::Workspace ws;
    ws.DataTitle = platform::Utf8ToSjis("人口");
    // Two limits survive the tidying and make three classes: up to 10, 10 to 20, and from 20. The
    // note after the semicolon, the "x" and the "stale" entry must not reach the legend.
    ws.ClassLimits = {"10", "20;note", "x", "", "", "", "", "stale"};
    core::TidyClassLimits(ws);
    ws.CircleRefText = "100";
    ws.MapKind = c.kind;
    ws.IndexMode = static_cast<std::int16_t>(c.indexMode);
    std::string expected = c.expected;
    // Only the first row spells out its heading. The others get it here, so a hidden legend and a
    // blank map are still expected to give the title line.
    if (c.kind != core::MapChoropleth || c.indexMode != 1) expected = "人口\r\n" + expected;
    EXPECT_EQ(platform::SjisToUtf8(map::LegendText(ws)), expected) << int(c.kind) << " " << c.indexMode;
  }
  // With no title set the heading shrinks to a bare line end but does not vanish. Where "100" had
  // a blank put before it, " 5" must not end up with two.
  core::Workspace ws;
  ws.MapKind = core::MapCircle;
  ws.CircleRefText = " 5";
  EXPECT_EQ(map::LegendText(ws), "\r\n= 5\r\n");  // a reference with its own blank keeps it
}

TEST(ExportCommands, TextCopyPutsUtf8TextWithItsLineEnds) {
  Export e;
  // The scene is a blank map, so the legend text is the title line alone. The title is stored as
  // Shift_JIS and has to arrive as UTF-8.
  e.scene.ws->DataTitle = platform::Utf8ToSjis("題");
  e.dialogs.copy = map::CopyChoice::Text;
  map::WMetaSepCopyClick(e.ctx);
  ASSERT_TRUE(e.clipboard.data);
  EXPECT_EQ(Utf8(*e.clipboard.data), "題\r\n");
  EXPECT_TRUE(e.host.boxes.empty());  // the text copy asks nothing about colours
}

TEST(ExportCommands, MetafileCopiesOfferWmfSvgAndPng) {
  Export e;
  e.scene.ws->ColourChange = 3;
  for (map::CopyChoice choice : {map::CopyChoice::Picture, map::CopyChoice::Cancel}) {
    // Dropped before each choice, otherwise the Cancel pass would find the data left by the
    // Picture pass.
    e.clipboard.data.reset();
    e.dialogs.copy = choice;
    map::WMetaSepCopyClick(e.ctx);
    ASSERT_EQ(e.clipboard.data != nullptr, choice == map::CopyChoice::Picture);
  }
  // The dialog's choice is still Cancel and the clipboard is empty, so data found now shows that
  // this command copies whatever that choice says.
  map::WMetaCopyClick(e.ctx);
  ASSERT_TRUE(e.clipboard.data);
  const QMimeData& mime = *e.clipboard.data;
  const QByteArray wmf = mime.data(map::WmfMimeType);
  // The placeable header takes 22 bytes and the metafile header 18, so more than 40 means that
  // records follow.
  ASSERT_GT(wmf.size(), 40);
  EXPECT_EQ(wmf.left(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
  EXPECT_TRUE(mime.data("image/svg+xml").startsWith("<?xml") || mime.data("image/svg+xml").startsWith("<svg"));
  QImage png = QImage::fromData(mime.data("image/png"), "PNG");
  EXPECT_EQ(png.size(), QSize(640, 400));
}

TEST(ExportCommands, BitmapTakesTheWindowColourOrWhiteWhenLinesTurnBlack) {
  Export e;
  // A grey reads the same in either byte order, so the comparison below does not depend on how
  // colours are packed.
  e.scene.ws->WindowColour = 0xC0C0C0;
  e.scene.ws->WindowTextColour = 0x0000FF;
  for (int rule : {3, 4}) {
    e.scene.ws->ColourChange = static_cast<std::int16_t>(rule);
    map::BMapCopyClick(e.ctx);
    ASSERT_TRUE(e.clipboard.data);
    QImage image = qvariant_cast<QImage>(e.clipboard.data->imageData());
    ASSERT_EQ(image.size(), QSize(640, 400));
    // The mask removes the alpha byte. Rule 3 leaves the lines alone and keeps the window colour;
    // rule 4 turns them black and needs white behind them.
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, rule == 4 ? 0xFFFFFFu : 0xC0C0C0u) << rule;
    EXPECT_EQ(QImage::fromData(e.clipboard.data->data("image/png"), "PNG").pixel(5, 5), image.pixel(5, 5));
  }
  // Cancel in the colour question copies nothing.
  e.clipboard.data.reset();
  // The text colour set above is not black, so rule 1 does put the question.
  e.scene.ws->ColourChange = 1;
  e.host.answers = {platform::Answer::Cancel};
  map::BMapCopyClick(e.ctx);
  EXPECT_FALSE(e.clipboard.data);
}

TEST(ExportCommands, WebPageSaveWritesThePageOfTheShownMap) {
  Export e;
  e.scene.ws->ColourChange = 3;
  e.scene.ws->MapKind = core::MapNone;
  map::WebPageSaveClick(e.ctx);
  ASSERT_EQ(e.host.boxes.size(), 1u);  // message 15: no map to save
  // The message comes before any file dialog is opened.
  EXPECT_EQ(e.dialogs.asked, 0);

  e.scene.ws->MapKind = core::MapBlank;
  // A path with a wildcard and a cancelled dialog must both write nothing. This runs before the
  // real save because the check afterwards wants an empty folder.
  for (std::optional<std::string> path : {std::optional<std::string>(e.Path("*.html")), std::optional<std::string>()}) {
    e.dialogs.path = path;
    map::WebPageSaveClick(e.ctx);
  }
  EXPECT_TRUE(fs::is_empty(e.dir));
  e.dialogs.path = e.Path("map.html");
  map::WebPageSaveClick(e.ctx);
  // A missing file becomes an empty string, so the checks below fail normally instead of reading
  // an empty optional.
  const std::string page = platform::ReadFileBytes(e.Path("map.html")).value_or("");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"640\" height=\"400\""),
            std::string::npos);
  // The outline starts at the triangle's first corner and goes on in relative steps, and the area
  // name is written as UTF-8.
  EXPECT_NE(page.find("data-n=\"東京\" d=\"M100 100l"), std::string::npos);
}

TEST(ExportCommands, SaveWritesTheChosenPictureAndLoadBringsItBack) {
  Export e;
  e.scene.ws->ColourChange = 3;
  e.scene.ws->MapKind = core::MapNone;
  map::WMetaSaveClick(e.ctx);
  ASSERT_EQ(e.host.boxes.size(), 1u);  // message 15: no map to save
  EXPECT_EQ(e.dialogs.asked, 0);
  e.host.boxes.clear();

  e.scene.ws->MapKind = core::MapBlank;
  e.dialogs.path = e.Path("map.wmf");
  for (map::SaveChoice choice : {map::SaveChoice::All, map::SaveChoice::PictureOnly}) {
    e.dialogs.save = choice;
    e.host.answers = {platform::Answer::Ok};  // the overwrite question of the second save
    map::WMetaSaveClick(e.ctx);
    std::optional<std::string> saved = platform::ReadFileBytes(e.Path("map.wmf"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->substr(0, 22), platform::wmf::PlaceableHeader(0, 0, 640, 400));
    // Playing the saved file into a recorder shows what it really draws: PictureOnly loses the
    // area name but keeps the outline.
    platform::RecordingDevice played;
    platform::ReadWmf(*saved).picture->Play(played);
    EXPECT_EQ(played.Calls("TextOut").size(), choice == map::SaveChoice::All ? 1u : 0u);  // the area name
    EXPECT_EQ(played.Calls("Polygon").size(), 1u);
  }
  // Clears the box of the overwrite question, so that the failed load at the end is the only one
  // counted.
  e.host.boxes.clear();

  // A wildcard or a cancelled dialog writes nothing.
  for (std::optional<std::string> path : {std::optional<std::string>(e.Path("*.wmf")), std::optional<std::string>()}) {
    e.dialogs.path = path;
    map::WMetaSaveClick(e.ctx);
  }
  // The one entry is map.wmf from the saves above.
  EXPECT_EQ(std::distance(fs::directory_iterator(e.dir), fs::directory_iterator()), 1);

  // Loaded as the background: the map kind stays, the window repaints.
  e.dialogs.path = e.Path("map.wmf");
  map::WMetaLoadClick(e.ctx);
  EXPECT_TRUE(e.scene.ws->BackgroundLoaded);
  EXPECT_EQ(e.scene.ws->BackgroundWidth, 640);
  EXPECT_EQ(e.scene.ws->MapKind, core::MapBlank);
  EXPECT_EQ(e.view.invalidated, 1);

  // Created only after the folder was counted, which would otherwise hold two files. The failed
  // load must name the file without its folder and leave the repaint count at 1.
  ASSERT_TRUE(platform::SaveAtomically(e.Path("bad.wmf"), "not a picture"));
  e.dialogs.path = e.Path("bad.wmf");
  map::WMetaLoadClick(e.ctx);
  ASSERT_EQ(e.host.boxes.size(), 1u);
  EXPECT_EQ(platform::SjisToUtf8(e.host.boxes[0].text), "ファイル：bad.wmf の読み込みに失敗しました。");
  EXPECT_EQ(e.view.invalidated, 1);
}

TEST(ExportCommands, LineColourRuleIsStoredAndMarkedOnOk) {
  Export e;
  // Starting from zero lets the last check prove that SetColorChange is the only flag set. The
  // rule is still empty at the first click, which therefore counts as a cancel and must leave both
  // fields as they were.
  e.scene.ws->ChangedSettings = 0;
  map::LineColorChangeClick(e.ctx);  // cancelled
  EXPECT_EQ(e.scene.ws->ColourChange, 1);
  EXPECT_EQ(e.scene.ws->ChangedSettings, 0);
  e.dialogs.rule = 4;
  map::LineColorChangeClick(e.ctx);
  EXPECT_EQ(e.scene.ws->ColourChange, 4);
  EXPECT_EQ(e.scene.ws->ChangedSettings, core::SetColorChange);
}
