/*
 * Runs the render command from input file to output file and judges it by its exit status, its
 * error text and the files left on disk. Each test first sets up a SettingsFolder, because the
 * size of the picture and the drawing of names depend on the settings file in it, and then renders
 * through RenderWith. Successful pictures are read back and checked at a few known pixels or by
 * their leading bytes. Refused requests must return a non-zero status and leave existing inputs
 * unchanged.
 */
#include "map/render_command.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A program folder of its own, with a settings file that doubles the map and writes names.
struct SettingsFolder : testing_support::ProgramFolder {
  // The base class comes first, so dir is ready when the body writes into it. The text is
  // converted as a whole to Shift_JIS because the font name is Japanese.
  explicit SettingsFolder(const std::string& drawSize = "2.00,2.00") : testing_support::ProgramFolder("render_test") {
    std::string ini = platform::Utf8ToSjis(
        "DrawSize      = " + drawSize + "\r\n"
        "AreaFont      = ＭＳ 明朝,-12,1\r\n");
    platform::SaveAtomically((dir / "tiruma2.INI").string(), ini);
  }
};

// Returns the command's exit status; the messages replace the contents of err, or are dropped when
// err is null.
int RenderWith(const std::string& input, const std::string& output, std::string* err = nullptr) {
  map::RenderRequest request;
  request.input = input;
  request.output = output;
  std::ostringstream errors;
  int status = map::RunRenderCommand(request, errors);
  if (err) *err = errors.str();
  return status;
}

}  // namespace

TEST(RunRenderCommand, DrawsTheBlankMapWithTheSettingsIntoAPng) {
  SettingsFolder folder;
  std::string out = (folder.dir / "out.png").string();
  ASSERT_EQ(RenderWith(FIXTURE_DIR "/kanto.idt", out), 0);
  QImage image(QString::fromStdString(out));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 1280);  // 640 x 400 at the drawing factor 2
  EXPECT_EQ(image.height(), 800);
  EXPECT_FALSE(image.hasAlphaChannel());
  EXPECT_EQ(image.pixel(5, 5), 0xFFFFFFFFu);
  // Map point (300,180), the middle of that outline, doubled.
  EXPECT_EQ(image.pixel(600, 360), 0xFF000000u);  // the outline from (290,180) to (310,180)
  int ink = 0;  // the names at (300,200) -> (600, 394 and below)
  // Each comparison adds 1 for a dark pixel. Only a minimum is asked for, as the exact glyph
  // shapes depend on the font.
  for (int y = 394; y < 410; ++y)
    for (int x = 580; x < 620; ++x) ink += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(ink, 10);
}

TEST(RunRenderCommand, WritesPdfByExtension) {
  SettingsFolder folder;
  std::string out = (folder.dir / "out.pdf").string();
  ASSERT_EQ(RenderWith(FIXTURE_DIR "/kanto.idt", out), 0);
  auto bytes = platform::ReadFileBytes(out);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->rfind("%PDF", 0), 0u);
}

TEST(RunRenderCommand, WritesSvgByExtension) {
  SettingsFolder folder;
  std::string out = (folder.dir / "out.svg").string();
  ASSERT_EQ(RenderWith(FIXTURE_DIR "/kanto.idt", out), 0);
  QSvgRenderer svg(QString::fromStdString(out));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.defaultSize(), QSize(1280, 800));
  QImage image(1280, 800, QImage::Format_RGB32);
  // Starting from red shows that the white found at (5,5) was painted by the SVG itself and was
  // not there before.
  image.fill(Qt::red);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  EXPECT_EQ(image.pixel(5, 5), 0xFFFFFFFFu);
  // A threshold instead of exact black, since the SVG renderer may smooth the line.
  EXPECT_LT(qGray(image.pixel(600, 360)), 128);
}

TEST(RunRenderCommand, FailuresExitNonZeroAndWriteNothing) {
  SettingsFolder folder;
  std::string out = (folder.dir / "out.png").string();
  EXPECT_EQ(RenderWith(FIXTURE_DIR "/no-such-map.idt", out), 1);
  // An extension that is not supported gives status 2, apart from the 1 of a map that cannot be
  // read or drawn.
  EXPECT_EQ(RenderWith(FIXTURE_DIR "/kanto.idt", (folder.dir / "out.gif").string()), 2);
  // A metafile is said to be a picture that cannot be drawn as a map, not read as a broken data file.
  for (const char* name : {"map.WMF", "map.wmf"}) {
    const std::string metafile = (folder.dir / name).string();
    // The explicit length 6 keeps the two zero bytes at the end, which a plain C string would
    // lose.
    platform::SaveAtomically(metafile, std::string("\xd7\xcd\xc6\x9a\0\0", 6));
    std::string err;
    EXPECT_EQ(RenderWith(metafile, out, &err), 1) << name;
    EXPECT_NE(err.find("地図として描けません"), std::string::npos) << err;
    EXPECT_EQ(err.find("ＩＤＴ"), std::string::npos) << err;
  }
  EXPECT_FALSE(fs::exists(out));
}

// The first line of the data names kanto.svg as its map, so one render reads two files and neither
// may be its output.
TEST(RunRenderCommand, NeverWritesOverTheFilesItReads) {
  SettingsFolder folder;
  const std::string map = *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt");
  // A data file named like a picture, and a map file named like one.
  const std::string data = "kanto.svg\r\n\r\n1\r\n2\r\n";
  platform::SaveAtomically((folder.dir / "data.png").string(), data);
  platform::SaveAtomically((folder.dir / "kanto.svg").string(), map);
  fs::create_directories(folder.dir / "sub");
  fs::create_symlink(folder.dir / "data.png", folder.dir / "link.png");
  // A hard link has a path of its own that resolves to no other, so comparing paths alone would
  // not reveal that it is data.png.
  fs::create_hard_link(folder.dir / "data.png", folder.dir / "hard.png");
  const std::string input = (folder.dir / "data.png").string();
  for (const char* output : {"data.png", "sub/../data.png", "./data.png", "link.png", "hard.png", "kanto.svg"}) {
    std::string err;
    EXPECT_EQ(RenderWith(input, (folder.dir / output).string(), &err), 1) << output;
    EXPECT_NE(err.find("出力が"), std::string::npos) << err;
  }
  // The input spelled in other letter case is found as data.png, which the picture must not replace.
  std::string err;
  EXPECT_EQ(RenderWith((folder.dir / "DATA.PNG").string(), input, &err), 1);
  EXPECT_NE(err.find("出力が"), std::string::npos) << err;
  EXPECT_EQ(*platform::ReadFileBytes(input), data);
  EXPECT_EQ(*platform::ReadFileBytes((folder.dir / "kanto.svg").string()), map);
  // Shows that the input itself can be drawn, so the refusals above come from the output names.
  EXPECT_EQ(RenderWith(input, (folder.dir / "out.png").string()), 0);  // the same input to another name
}

// Opening a pipe for reading waits for a writer, and there is none here: a command that opened one
// would hang instead of failing.
TEST(RunRenderCommand, InputsThatAreNoRegularFilesAreRefusedAtOnce) {
  SettingsFolder folder;
  ASSERT_EQ(::mkfifo((folder.dir / "pipe.idt").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((folder.dir / "pipe.dat").c_str(), 0600), 0);
  // A regular file that names a pipe as its map, so the map file needs the check as well as the
  // input.
  platform::SaveAtomically((folder.dir / "a.dat").string(), "pipe.idt\r\n\r\n1\r\n2\r\n");
  const std::string out = (folder.dir / "out.png").string();
  for (const char* input : {"pipe.idt", "pipe.dat", "a.dat"}) {
    std::string err;
    EXPECT_EQ(RenderWith((folder.dir / input).string(), out, &err), 1) << input;
    EXPECT_FALSE(err.empty());
  }
  EXPECT_EQ(RenderWith(folder.dir.string(), out), 1);
  EXPECT_FALSE(fs::exists(out));
}

TEST(RunRenderCommand, PictureSizeFaultsAreNamedAndNothingIsWritten) {
  struct Case {
    std::string drawSize, resolution, output;
    int status;
    const char* message;
  } cases[] = {
      {"2.00,2.00", "640,400", "map.2020.png", 0, ""},  // the extension is the last one
      {"2.00,2.00", "-5,0", "out.png", 1, "描く広さがありません"},
      {"2.00,2.00", "640,0", "out.svg", 1, "描く広さがありません"},
      {"0.00,0.00", "640,400", "out.png", 1, "描く広さがありません"},
      {"60.00,1.00", "640,400", "out.pdf", 1, "32767 画素まで"},
      {"40.00,40.00", "640,400", "out.png", 1, "PNG は 268435456 画素まで"},
  };
  // Worked sizes: 640 x 60 = 38400 is over the 32767 limit for a side. At factor 40 the sides are
  // 25600 and 16000, both within it, but their product 409600000 exceeds the PNG limit of
  // 268435456.
  for (const Case& c : cases) {
    // A new folder for each case, so its settings apply to that case alone.
    SettingsFolder folder(c.drawSize);
    std::string map = *platform::ReadFileBytes(FIXTURE_DIR "/kanto.idt");
    // The 7 is the length of "640,400"; if the fixture lost that text, replace would throw
    // std::out_of_range.
    map.replace(map.find("640,400"), 7, c.resolution);
    platform::SaveAtomically((folder.dir / "m.idt").string(), map);
    std::string err;
    const std::string out = (folder.dir / c.output).string();
    EXPECT_EQ(RenderWith((folder.dir / "m.idt").string(), out, &err), c.status) << c.drawSize << " " << c.resolution;
    // The empty message of the successful case is found in any text, so that case checks only
    // status and file.
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(fs::exists(out), c.status == 0) << c.output;
  }
}

TEST(RunRenderCommand, AMapImageWithALongTitleIsDrawnAndTheCutNamed) {
  SettingsFolder folder;
  std::string title;
  // Each character takes 2 bytes in Shift_JIS, so 150 make the 300 bytes of the message; the cut
  // at 254 falls after 127 whole characters.
  for (int i = 0; i < 150; ++i) title += "題";
  const std::string image = (folder.dir / "long.trx").string();
  platform::SaveAtomically(image, platform::Utf8ToSjis("@P\r\n" + title + "\r\n" FIXTURE_DIR
                                                       "/kanto.idt\r\n1\r\n2\r\n1\r\n1\r\n 1.5\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                                       "#\r\n2\r\n1\r\n2\r\n0\r\n0\r\n"));
  std::string err;
  // The cut is only a notice: the status stays 0 although err has text.
  EXPECT_EQ(RenderWith(image, (folder.dir / "long.png").string(), &err), 0) << err;
  EXPECT_NE(err.find("2 行目: タイトルが 300 バイトあるので 254 バイトで切りました"), std::string::npos) << err;
  EXPECT_TRUE(fs::exists(folder.dir / "long.png"));
}
