#include "map/render_command.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/file_io.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

namespace {

// A program folder of its own, with a settings file that doubles the map and writes names.
struct ProgramFolder {
  fs::path dir = fs::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
  ProgramFolder() {
    fs::create_directories(dir);
    std::string ini = platform::Utf8ToSjis(
        "DrawSize      = 2.00,2.00\r\n"
        "AreaFont      = ＭＳ 明朝,-12,1\r\n");
    platform::SaveAtomically((dir / "tiruma2.INI").string(), ini);
    setenv("TIRUMA2_HOME", dir.c_str(), 1);
  }
  ~ProgramFolder() {
    unsetenv("TIRUMA2_HOME");
    fs::remove_all(dir);
  }
};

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
  ProgramFolder folder;
  std::string out = (folder.dir / "out.png").string();
  ASSERT_EQ(RenderWith(FIXTURE_DIR "/kanto.idt", out), 0);
  QImage image(QString::fromStdString(out));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 1280);  // 640 x 400 at the drawing factor 2
  EXPECT_EQ(image.height(), 800);
  EXPECT_FALSE(image.hasAlphaChannel());
  EXPECT_EQ(image.pixel(5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(image.pixel(600, 360), 0xFF000000u);  // the outline from (290,180) to (310,180)
  int ink = 0;  // the names at (300,200) -> (600, 394 and below)
  for (int y = 394; y < 410; ++y)
    for (int x = 580; x < 620; ++x) ink += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(ink, 10);
}

TEST(RunRenderCommand, WritesPdfByExtension) {
  ProgramFolder folder;
  std::string out = (folder.dir / "out.pdf").string();
  ASSERT_EQ(RenderWith(FIXTURE_DIR "/kanto.idt", out), 0);
  auto bytes = platform::ReadFileBytes(out);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->rfind("%PDF", 0), 0u);
}

TEST(RunRenderCommand, WritesSvgByExtension) {
  ProgramFolder folder;
  std::string out = (folder.dir / "out.svg").string();
  ASSERT_EQ(RenderWith(FIXTURE_DIR "/kanto.idt", out), 0);
  QSvgRenderer svg(QString::fromStdString(out));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.defaultSize(), QSize(1280, 800));
  QImage image(1280, 800, QImage::Format_RGB32);
  image.fill(Qt::red);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  EXPECT_EQ(image.pixel(5, 5), 0xFFFFFFFFu);
  EXPECT_LT(qGray(image.pixel(600, 360)), 128);
}

TEST(RunRenderCommand, FailuresExitNonZeroAndWriteNothing) {
  ProgramFolder folder;
  std::string out = (folder.dir / "out.png").string();
  EXPECT_EQ(RenderWith(FIXTURE_DIR "/no-such-map.idt", out), 1);
  EXPECT_EQ(RenderWith(FIXTURE_DIR "/kanto.idt", (folder.dir / "out.gif").string()), 2);
  EXPECT_FALSE(fs::exists(out));
}
