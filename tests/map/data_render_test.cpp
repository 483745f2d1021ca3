// tiruma2 --render with a data file: the choropleth, circle graph or blank map of its map.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <optional>
#include <sstream>

#include "map/render_command.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A program folder with the two-area map, no settings file, and a data file for the map.
struct DataFolder : testing_support::ProgramFolder {
  // Data names its map by the bare file name, so the map has to lie in the same folder as the data
  // file for the command to find it.
  DataFolder() : ProgramFolder("data_render_test") { Copy(FIXTURE_DIR "/kanto.idt"); }
  // Puts the map name and the title 関東 ahead of the values and saves the whole in Shift-JIS. The
  // values need one line per area, each ending in CR LF. The path is the same on each call, so a
  // second call replaces the first file.
  std::string Data(const std::string& values) {
    std::string path = (dir / "a.dat").string();
    platform::SaveAtomically(path, platform::Utf8ToSjis("kanto.idt\r\n関東\r\n" + values));
    return path;
  }
  std::string Out() const { return (dir / "out.png").string(); }
};

// Fields that are not set here keep the defaults of RenderRequest. An empty kind leaves the choice
// of map to the command, and 0 classes means that no class count was asked for.
map::RenderRequest Request(const std::string& input, const std::string& output,
                           std::optional<map::DataMapKind> kind = {}, int classes = 0) {
  map::RenderRequest request;
  request.input = input;
  request.output = output;
  request.kind = kind;
  request.classes = classes;
  return request;
}

// Runs the command in this process and returns its exit status: 0 for a written file, 1 when the
// input or the output fails, 2 when the options do not fit the input or output. The messages are
// dropped unless err is given.
int Render(const std::string& input, const std::string& output, std::optional<map::DataMapKind> kind = {},
           int classes = 0, std::string* err = nullptr) {
  const map::RenderRequest request = Request(input, output, kind, classes);
  std::ostringstream errors;
  int status = map::RunRenderCommand(request, errors);
  if (err) *err = errors.str();
  return status;
}

// Counts exact matches. qRgb gives an opaque colour, so a blended or partly transparent pixel is
// not counted.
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
  using map::DataMapKind;
  // No kind with 2 classes has to give the same result as an explicit choropleth. The flags say
  // which of the two pure colours the picture must show.
  struct Case {
    std::optional<DataMapKind> kind;
    int classes;
    bool red, blue;
  } cases[] = {
      // Two classes: 13 in the red horizontal hatch of class 0, 962 in the blue vertical one.
      {{}, 2, true, true},
      {DataMapKind::Choropleth, 2, true, true},
      // Both values lie above the base 0: blue circles and a blue reference circle.
      {DataMapKind::Circle, 0, false, true},
      {DataMapKind::Blank, 0, false, false},
  };
  for (const auto& c : cases) {
    // Used in the failure output alone; -1 marks the case that names no kind.
    const int kind = c.kind ? static_cast<int>(*c.kind) : -1;
    ASSERT_EQ(Render(data, folder.Out(), c.kind, c.classes), 0) << kind;
    QImage image(QString::fromStdString(folder.Out()));
    ASSERT_FALSE(image.isNull());
    // A colour counts as present from 21 pixels on. The comparison works both ways: where the flag
    // is false, 20 or fewer pixels are required.
    EXPECT_EQ(Count(image, Red) > 20, c.red) << kind;
    EXPECT_EQ(Count(image, Blue) > 20, c.blue) << kind;
    // Without this a later case could pass on the picture of the case before it.
    fs::remove(folder.Out());
  }
}

TEST(RenderDataFile, RefusalsExitWithTheMessage) {
  DataFolder folder;
  // The first value of the first case is in exponent form, the second case leaves the second
  // area's line empty, and the third has zeros alone, which give circles nothing to show. All
  // three are faults of the data, so the status is 1 and the message must match to the last byte.
  struct Case {
    std::string values;
    std::optional<map::DataMapKind> kind;
    const char* message;
  } cases[] = {
      {"1e3\r\n2\r\n", {}, "指数表示形式(例 2.0E15)のデータがあります。\n"},
      {"5\r\n\r\n", {}, "データが少なすぎます。\n"},
      {"0\r\n0\r\n", map::DataMapKind::Circle, "データがありません\n"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(Render(folder.Data(c.values), folder.Out(), c.kind, 0, &err), 1) << c.values;
    EXPECT_EQ(err, c.message);
    EXPECT_FALSE(fs::exists(folder.Out()));
  }
  // A map file holds no values to draw circles from. The request itself does not fit, hence status
  // 2 and not 1.
  EXPECT_EQ(Render(FIXTURE_DIR "/kanto.idt", folder.Out(), map::DataMapKind::Circle), 2);
  // Classes belong to a choropleth only: asked for elsewhere they are refused, not ignored.
  std::string err;
  EXPECT_EQ(Render(FIXTURE_DIR "/kanto.idt", folder.Out(), {}, 3, &err), 2);
  // The message has to name the option, so that the user knows what to take out of the command
  // line.
  EXPECT_NE(err.find("--classes"), std::string::npos) << err;
  EXPECT_EQ(Render(folder.Data("13\r\n962\r\n"), folder.Out(), map::DataMapKind::Circle, 3), 2);
  EXPECT_FALSE(fs::exists(folder.Out()));
}

TEST(RenderDataFile, MessagesShowTheBytesOfTheFileEscaped) {
  DataFolder folder;
  const std::string path = (folder.dir / "a.dat").string();
  // The map name starts with an escape byte and no such map exists, which forces the command to
  // quote the name in its message.
  platform::SaveAtomically(path, "\x1b[2Jmissing.idt\r\n\r\n1\r\n2\r\n");
  std::string err;
  EXPECT_EQ(Render(path, folder.Out(), {}, 0, &err), 1);
  // The escape byte must appear as the four characters \x1b. Printed raw, it would start a control
  // sequence on a terminal, here one that clears the screen.
  EXPECT_NE(err.find("\\x1b[2Jmissing.idt"), std::string::npos) << err;
  EXPECT_EQ(err.find('\x1b'), std::string::npos);
}

// The metafile, the legend text and the background picture of a data file's map.
TEST(RenderDataFile, MetafileLegendTextAndBackground) {
  DataFolder folder;
  const std::string data = folder.Data("13\r\n962\r\n");
  // The capital extension is deliberate: the output format is picked from the file name whatever
  // its case.
  const std::string wmf = (folder.dir / "OUT.WMF").string();
  map::RenderRequest request;
  request.input = data;
  request.output = wmf;
  request.classes = 2;
  std::ostringstream err;
  ASSERT_EQ(map::RunRenderCommand(request, err), 0) << err.str();
  std::optional<std::string> bytes = platform::ReadFileBytes(wmf);
  ASSERT_TRUE(bytes);
  // Four leading bytes are enough here, since the same file is read back as a background further
  // down.
  EXPECT_EQ(bytes->substr(0, 4), "\xD7\xCD\xC6\x9A");
  // A metafile is the map at scale 1.
  request.scale = 2.0;
  std::ostringstream scaled;
  EXPECT_EQ(map::RunRenderCommand(request, scaled), 2);
  EXPECT_NE(scaled.str().find("--scale"), std::string::npos);
  // The request is reused for the rest of the test, so the refused scale must not stay in it.
  request.scale = 1.0;

  // The map drawn over that picture; a picture that is no metafile stops with message 4.
  request.background = wmf;
  // The output moves to a PNG; otherwise the command would write over the metafile that it reads
  // as background.
  request.output = folder.Out();
  ASSERT_EQ(map::RunRenderCommand(request, err), 0) << err.str();
  ASSERT_TRUE(platform::SaveAtomically((folder.dir / "bad.wmf").string(), "no picture"));
  request.background = (folder.dir / "bad.wmf").string();
  // Removes the picture of the successful run, so that the check below shows that the failed run
  // wrote nothing.
  fs::remove(folder.Out());
  std::ostringstream bad;
  EXPECT_EQ(map::RunRenderCommand(request, bad), 1);
  // The message gives the bare file name, although the request held the full path.
  EXPECT_EQ(bad.str(), "ファイル：bad.wmf の読み込みに失敗しました。\n");
  EXPECT_FALSE(fs::exists(folder.Out()));

  // The legend as the text copy gives it: the title, then the two classes around 13.
  request.background.clear();
  std::ostringstream out, none;
  ASSERT_EQ(map::RunLegendTextCommand(request, out, none), 0) << none.str();
  const std::string text = out.str();
  // The text comes out in UTF-8, not in the encoding of the data file: two characters of 3 bytes
  // each and CR LF make the 8 bytes compared.
  EXPECT_EQ(text.substr(0, 8), "関東\r\n");
  // One line for the title and one for each of the 2 classes, the last one ended as well.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_NE(text.find(" ～"), std::string::npos);
  EXPECT_EQ(text.find('\n'), text.find('\r') + 1);
}

TEST(RenderDataFile, ColourChoroplethFillsWithTheChosenColours) {
  DataFolder folder;
  map::RenderRequest request = Request(folder.Data("13\r\n962\r\n"), folder.Out(), {}, 2);
  // One colour for each of the two classes, in class order.
  request.choices.colours = "#123456,#abcdef";
  std::ostringstream errors;
  ASSERT_EQ(map::RunRenderCommand(request, errors), 0) << errors.str();
  QImage image(QString::fromStdString(folder.Out()));
  // Both areas and both legend boxes in solid colours; no hatch is drawn.
  EXPECT_GT(Count(image, qRgb(0x12, 0x34, 0x56)), 100);
  EXPECT_GT(Count(image, qRgb(0xab, 0xcd, 0xef)), 100);
  EXPECT_EQ(Count(image, Red), 0);
  EXPECT_EQ(Count(image, Blue), 0);
  // The vector outputs fill with the same colours.
  request.output = (folder.dir / "out.svg").string();
  ASSERT_EQ(map::RunRenderCommand(request, errors), 0) << errors.str();
  const std::string svg = *platform::ReadFileBytes(request.output);
  EXPECT_NE(svg.find("#123456"), std::string::npos);
  // The SVG writes its hex digits in capitals, so the #abcdef of the request is looked for as
  // #ABCDEF. The other colour has no letters and looks the same either way.
  EXPECT_NE(svg.find("#ABCDEF"), std::string::npos);
}

namespace {

// Each call writes the same out.png and hands back the loaded image, so earlier results stay valid
// when the file is replaced.
QImage RenderScaled(DataFolder& folder, const std::string& input, double scale, bool smooth = false, int dpi = 0) {
  // Classes belong to a data file's choropleth; an IDT map draws its blank map.
  const bool blank = QString::fromStdString(input).endsWith(".idt", Qt::CaseInsensitive);
  map::RenderRequest request = Request(input, folder.Out(), {}, blank ? 0 : 2);
  request.choices.colours = "#123456,#abcdef";
  request.scale = scale;
  request.smooth = smooth;
  request.dpi = dpi;
  std::ostringstream errors;
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be used
  // in a function that returns one.
  EXPECT_EQ(map::RunRenderCommand(request, errors), 0) << errors.str();
  return QImage(QString::fromStdString(folder.Out()));
}

// Fill colour all around (x, y): no outline, text or box edge is near.
bool InsideFill(const QImage& image, int x, int y, QRgb colour) {
  // Looks at the 5 by 5 square around the point. A point less than 2 pixels from the border fails
  // through valid(), before pixel() could read outside the image.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (!image.valid(x + dx, y + dy) || image.pixel(x + dx, y + dy) != colour) return false;
  return true;
}

}  // namespace

TEST(RenderDataFile, ScaleTwoIsTwiceTheSizeWithTheSameFills) {
  DataFolder folder;
  const std::string data = folder.Data("13\r\n962\r\n");
  const QImage one = RenderScaled(folder, data, 1.0);
  const QImage two = RenderScaled(folder, data, 2.0);
  ASSERT_FALSE(one.isNull());
  EXPECT_EQ(two.width(), 2 * one.width());
  EXPECT_EQ(two.height(), 2 * one.height());
  int compared = 0;
  for (QRgb fill : {qRgb(0x12, 0x34, 0x56), qRgb(0xab, 0xcd, 0xef), qRgb(255, 255, 255)}) {
    for (int y = 0; y < one.height(); ++y) {
      for (int x = 0; x < one.width(); ++x) {
        // Points near a line, hatch or letter are skipped, because their edges need not fall on
        // exactly doubled positions at scale 2.
        if (!InsideFill(one, x, y, fill)) continue;
        // Map point (x, y) lands on (2x, 2y) and its neighbours at scale 2.
        ASSERT_EQ(two.pixel(2 * x, 2 * y), fill) << x << "," << y;
        ASSERT_EQ(two.pixel(2 * x + 1, 2 * y + 1), fill) << x << "," << y;
        ++compared;
      }
    }
  }
  // Guards against an empty test: if no point passed InsideFill, the loops would compare nothing
  // and still succeed.
  EXPECT_GT(compared, 1000);
}

TEST(RenderDataFile, SmoothOutlinesAndResolution) {
  DataFolder folder;
  const std::string map = (folder.dir / "kanto.idt").string();
  // Counts the pixels that are neither pure white nor pure black, which on this map come from
  // smoothing.
  auto greys = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        n += p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0);
      }
    return n;
  };
  // The blank map without names: black lines on white, unless smoothed.
  EXPECT_EQ(greys(RenderScaled(folder, map, 1.0)), 0);
  EXPECT_GT(greys(RenderScaled(folder, map, 1.0, true)), 10);
  // The resolution is a note in the file and does not change the size: the width follows from the
  // scale alone, 4 * 640 = 2560.
  const QImage dpi = RenderScaled(folder, map, 4.0, false, 300);
  EXPECT_EQ(dpi.width(), 4 * 640);
  // PNG keeps whole dots per metre. 300 dots per inch are 11811.02 per metre, stored as 11811,
  // which reads back as 299.999; the tolerance covers that rounding.
  EXPECT_NEAR(dpi.dotsPerMeterX() * 0.0254, 300.0, 0.05);
}

// Draws each kind of map twice, once straight from the data file and once by way of a saved map
// image, and requires equal pixels. Anything the image failed to keep would show as a difference.
TEST(RenderMapImage, TheSavedImageDrawsTheSamePixelsAsItsMap) {
  DataFolder folder;
  const std::string data = folder.Data("13\r\n962\r\n");
  const std::string image = (folder.dir / "a.TRX").string();
  const std::string again = (folder.dir / "again.png").string();
  using map::DataMapKind;
  for (auto kind : {DataMapKind::Choropleth, DataMapKind::Circle, DataMapKind::Blank}) {
    // A class count goes with the choropleth alone; with circles the command refuses it.
    const int classes = kind == DataMapKind::Choropleth ? 3 : 0;
    ASSERT_EQ(Render(data, folder.Out(), kind, classes), 0);
    ASSERT_EQ(Render(data, image, kind, classes), 0);
    std::string err;
    // No kind and no classes are passed, as the map image brings its own.
    ASSERT_EQ(Render(image, again, {}, 0, &err), 0) << err;
    const QImage drawn(QString::fromStdString(folder.Out())), redrawn(QString::fromStdString(again));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn, redrawn) << static_cast<int>(kind);
    // A map image read back saves as the same file.
    const std::string copy = (folder.dir / "copy.trx").string();
    ASSERT_EQ(Render(image, copy), 0);
    EXPECT_EQ(platform::ReadFileBytes(copy), platform::ReadFileBytes(image));
  }
}

TEST(RenderMapImage, DrawsTheDecorationsItHolds) {
  DataFolder folder;
  const std::string image = (folder.dir / "a.trx").string();
  // The beginning shared by both files. After it come the number of figures with their records,
  // then the number of texts. A figure record is five lines: two corner points and the kind.
  const std::string plain = platform::Utf8ToSjis("@W\r\n\r\nkanto.idt\r\n#\r\n0\r\n");
  platform::SaveAtomically(image, plain + "0\r\n0\r\n");
  ASSERT_EQ(Render(image, folder.Out()), 0);
  const QImage without(QString::fromStdString(folder.Out()));
  // A rectangle decoration from (20,20) to (60,50).
  platform::SaveAtomically(image, plain + "1\r\n20\r\n20\r\n60\r\n50\r\n3\r\n0\r\n");
  ASSERT_EQ(Render(image, folder.Out()), 0);
  const QImage with(QString::fromStdString(folder.Out()));
  ASSERT_EQ(with.size(), without.size());
  // (40,20) lies on the top edge of the rectangle, halfway between x 20 and x 60. It is white
  // without the decoration, so the black pixel can come from the rectangle alone.
  EXPECT_EQ(without.pixel(40, 20), qRgb(255, 255, 255));
  EXPECT_EQ(with.pixel(40, 20), qRgb(0, 0, 0));
}

TEST(RenderMapImage, FailuresPrintWhyAndWriteNothing) {
  DataFolder folder;
  const std::string image = (folder.dir / "a.trx").string();
  // The first file announces one figure but ends after two of its five lines. The second has no
  // figures and announces 241 texts, one above the limit. The third is complete but names a map
  // that is not in the folder.
  struct Case {
    std::string file;
    const char* why;
  } cases[] = {
      {"@W\r\n\r\nkanto.idt\r\n#\r\n0\r\n1\r\n1\r\n2\r\n", "途中で切れています"},
      {"@W\r\n\r\nkanto.idt\r\n#\r\n0\r\n0\r\n241\r\n", "240 まで"},
      {"@W\r\n\r\nmissing.idt\r\n#\r\n0\r\n0\r\n0\r\n", "missing.idt が読めません"},
  };
  for (const auto& c : cases) {
    platform::SaveAtomically(image, c.file);
    std::string err;
    EXPECT_EQ(Render(image, folder.Out(), {}, 0, &err), 1) << c.why;
    // The message has two parts, the general line with the bare file name and then the particular
    // reason.
    EXPECT_NE(err.find("ファイル：a.trx の読み込みに失敗しました。"), std::string::npos) << err;
    EXPECT_NE(err.find(c.why), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(folder.Out()));
  }
  EXPECT_EQ(Render((folder.dir / "none.trx").string(), folder.Out()), 1);
  // The file still holds the last broken case, which alone would give 1. Getting 2 shows that the
  // options are checked before the file is read.
  EXPECT_EQ(Render(image, folder.Out(), map::DataMapKind::Circle), 2);
  EXPECT_EQ(Render(image, folder.Out(), {}, 3), 2);
  // An output folder that does not exist leaves nothing behind.
  EXPECT_EQ(Render(folder.Data("1\r\n2\r\n"), (folder.dir / "no" / "x.trx").string()), 1);
  // The command must not create the missing folder on its way to the failure.
  EXPECT_FALSE(fs::exists(folder.dir / "no"));
}

// A map image is finished: its classes are already settled, so a proposal method does not apply
// when reading one, and a scale does not apply when writing one. Both requests must be refused
// with a message and without output.
TEST(RenderMapImage, ProposalsAndScaleDoNotApplyToMapImages) {
  DataFolder folder;
  const std::string image = (folder.dir / "a.trx").string();
  ASSERT_EQ(Render(folder.Data("13\r\n962\r\n"), image, {}, 2), 0);
  map::RenderRequest fromImage = Request(image, folder.Out());
  fromImage.choices.method = core::ProposeNatural;
  map::RenderRequest toImage = Request(folder.Data("13\r\n962\r\n"), (folder.dir / "b.trx").string());
  toImage.scale = 2.0;
  for (const map::RenderRequest& request : {fromImage, toImage}) {
    std::ostringstream errors;
    EXPECT_EQ(map::RunRenderCommand(request, errors), 2) << request.output;
    EXPECT_FALSE(errors.str().empty());
  }
  EXPECT_FALSE(fs::exists(folder.Out()));
  EXPECT_FALSE(fs::exists(folder.dir / "b.trx"));
}
