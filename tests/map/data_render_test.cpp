// tiruma2 --render with a data file: the choropleth, circle graph or blank map of its map.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "map/render_command.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

namespace {

// A program folder with the two-area map, no settings file, and a data file for the map.
struct DataFolder {
  fs::path dir = fs::temp_directory_path() / ("data_render_test_" + std::to_string(::getpid()));
  DataFolder() {
    fs::create_directories(dir);
    fs::copy_file(FIXTURE_DIR "/kanto.idt", dir / "kanto.idt", fs::copy_options::overwrite_existing);
    setenv("TIRUMA2_HOME", dir.c_str(), 1);
  }
  ~DataFolder() {
    unsetenv("TIRUMA2_HOME");
    fs::remove_all(dir);
  }
  std::string Data(const std::string& values) {
    std::string path = (dir / "a.dat").string();
    platform::SaveAtomically(path, platform::Utf8ToSjis("kanto.idt\r\n関東\r\n" + values));
    return path;
  }
  std::string Out() const { return (dir / "out.png").string(); }
};

int Render(std::vector<std::string> args) {
  args.insert(args.begin(), {"tiruma2", "--render"});
  return map::RunRenderCommand(args);
}

int Count(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

const QRgb Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255);

}  // namespace

TEST(RenderDataFile, ChoroplethByDefaultCircleAndBlankOnRequest) {
  DataFolder folder;
  std::string data = folder.Data("13\r\n962\r\n");
  struct Case {
    std::vector<std::string> extra;
    bool red, blue;
  } cases[] = {
      // Two classes: 13 in the red horizontal hatch of class 0, 962 in the blue vertical one.
      {{"--classes", "2"}, true, true},
      {{"--kind", "choropleth", "--classes", "2"}, true, true},
      // Both values lie above the base 0: blue circles and a blue reference circle.
      {{"--kind", "circle"}, false, true},
      {{"--kind", "blank"}, false, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {data, "-o", folder.Out()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    ASSERT_EQ(Render(args), 0) << c.extra[1];
    QImage image(QString::fromStdString(folder.Out()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(Count(image, Red) > 20, c.red) << c.extra[1];
    EXPECT_EQ(Count(image, Blue) > 20, c.blue) << c.extra[1];
    fs::remove(folder.Out());
  }
}

TEST(RenderDataFile, RefusalsExitWithTheMessage) {
  DataFolder folder;
  struct Case {
    std::string values;
    std::vector<std::string> extra;
    int status;
  } cases[] = {
      {"1e3\r\n2\r\n", {}, 1},
      {"5\r\n\r\n", {}, 1},
      {"0\r\n0\r\n", {"--kind", "circle"}, 1},
      {"1\r\n2\r\n", {"--kind", "square"}, 2},
      {"1\r\n2\r\n", {"--classes", "1"}, 2},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {folder.Data(c.values), "-o", folder.Out()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Render(args), c.status) << c.values;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(fs::exists(folder.Out()));
  }
  EXPECT_EQ(Render({FIXTURE_DIR "/kanto.idt", "-o", folder.Out(), "--kind", "circle"}), 2);
}
