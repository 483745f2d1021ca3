// The sample choropleth written as PNG, PDF and SVG and read back by independent readers
// (pdftoppm, rsvg-convert): the fills keep their colours and cells and the legend its layout.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "map/render_command.h"
#include "platform/file_io.h"
#include "platform/wmf_format.h"
#include "platform/wmf_recorder.h"
#include "tests/support/reference_image.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A program folder with the shipped base map, the sample data and the shipped settings.
struct SampleFolder : testing_support::ProgramFolder {
  SampleFolder() : ProgramFolder("render_output_test") {
    for (const char* name : {"maps/全国２.IDT", "maps/人口2020.DAT", "settings/tiruma2.INI"})
      Copy(fs::path(SOURCE_DIR "/resources") / name);
  }
  // Renders the sample data into map.<extension>, the request changed by `adjust`; returns the
  // file's bytes.
  std::string Render(const std::string& extension,
                     const std::function<void(map::RenderRequest&)>& adjust = nullptr) const {
    std::string out = (dir / ("map." + extension)).string();
    map::RenderRequest request;
    request.input = (dir / "人口2020.DAT").string();
    request.output = out;
    if (adjust) adjust(request);
    std::ostringstream errors;
    EXPECT_EQ(map::RunRenderCommand(request, errors), 0) << errors.str();
    return platform::ReadFileBytes(out).value_or("");
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
};

QImage Rasterise(const QString& program, const QStringList& arguments, const QString& png) {
  EXPECT_EQ(QProcess::execute(program, arguments), 0) << program.toStdString() << " (poppler-utils, librsvg2-bin)";
  return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// Outlines and texts are smoothed by each reader in its own way; fills are not. A pixel
// counts as fill when no grey or black (ink) lies within two pixels of it in the PNG.
bool Ink(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) < 255; }

struct FillComparison {
  int compared = 0, different = 0;
  std::map<QRgb, int> colours;  // of the compared pixels in the other picture
};

FillComparison CompareFills(const QImage& png, const QImage& other) {
  FillComparison result;
  if (png.size() != other.size()) return result;
  for (int y = 2; y < png.height() - 2; ++y)
    for (int x = 2; x < png.width() - 2; ++x) {
      bool fill = true;
      for (int dy = -2; dy <= 2 && fill; ++dy)
        for (int dx = -2; dx <= 2 && fill; ++dx) fill = !Ink(png.pixel(x + dx, y + dy));
      if (!fill) continue;
      ++result.compared;
      result.different += png.pixel(x, y) != other.pixel(x, y);
      ++result.colours[other.pixel(x, y)];
    }
  return result;
}

// The hatches of the five classes (red, blue, green, purple, olive) must each show in their
// own colour.
void ExpectFillsOfThePng(const QImage& png, const QImage& other) {
  ASSERT_EQ(other.size(), png.size());
  FillComparison fills = CompareFills(png, other);
  EXPECT_GT(fills.compared, 100000);
  EXPECT_EQ(fills.different, 0);
  for (QRgb hatch : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(128, 0, 128), qRgb(128, 128, 0)})
    EXPECT_GT(fills.colours[hatch], 100) << std::hex << hatch;
}

}  // namespace

TEST(RenderOutput, PdfFillsKeepTheExactColoursAndCellsOfThePng) {
  SampleFolder folder;
  std::string png = folder.Render("png"), pdf = folder.Render("pdf");
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(pdf.find("/DCTDecode"), std::string::npos);  // nothing stored as a JPEG
  EXPECT_LT(2 * pdf.size(), 5 * png.size());
  QImage raster = Rasterise("pdftoppm", {"-r", "96", "-png", "-singlefile", QString::fromStdString(folder.Path("map.pdf")),
                                         QString::fromStdString(folder.Path("pdf"))},
                            QString::fromStdString(folder.Path("pdf.png")));
  ExpectFillsOfThePng(QImage(QString::fromStdString(folder.Path("map.png"))).convertToFormat(QImage::Format_RGB32),
                      raster);
}

TEST(RenderOutput, SvgKeepsTheFillsAndTheLegendLayoutOfThePng) {
  SampleFolder folder;
  std::string png = folder.Render("png"), svg = folder.Render("svg");
  ASSERT_FALSE(svg.empty());
  // Compact: a small multiple of the PNG (a palette image, one byte a pixel before compression).
  EXPECT_LT(svg.size(), 3 * png.size());
  QImage image = QImage(QString::fromStdString(folder.Path("map.png"))).convertToFormat(QImage::Format_RGB32);
  QImage raster = Rasterise("rsvg-convert", {QString::fromStdString(folder.Path("map.svg")), "-o",
                                             QString::fromStdString(folder.Path("svg.png"))},
                            QString::fromStdString(folder.Path("svg.png")));
  ExpectFillsOfThePng(image, raster);

  // The legend's texts: blanks kept, and on each line one column ends before the next begins.
  const QString doc = QString::fromStdString(svg);
  QRegularExpression text(R"re(<text xml:space="preserve" x="(-?\d+)" y="(-?\d+)"[^>]* textLength="(\d+)"[^>]*>([^<]*)</text>)re");
  std::map<int, std::vector<std::pair<int, int>>> lines;  // baseline -> (left, right)
  int legendTop = image.height(), legendBottom = 0, legendLeft = image.width(), legendRight = 0;
  bool first = true;
  for (const QRegularExpressionMatch& m : text.globalMatch(doc)) {
    int x = m.captured(1).toInt(), y = m.captured(2).toInt(), width = m.captured(3).toInt();
    if (std::exchange(first, false)) continue;  // the title
    lines[y].push_back({x, x + width});
    legendTop = std::min(legendTop, y - 12);
    legendBottom = std::max(legendBottom, y + 3);
    legendLeft = std::min(legendLeft, x);
    legendRight = std::max(legendRight, x + width);
  }
  ASSERT_GE(lines.size(), 5u);
  EXPECT_TRUE(doc.contains(QStringLiteral(">  959502<")) || doc.contains(QStringLiteral("> 959502<")));
  for (auto& [y, columns] : lines) {
    std::sort(columns.begin(), columns.end());
    for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_LE(columns[i - 1].second, columns[i].first) << "line " << y;
  }
  // Read back, the legend's ink lies where the PNG has it (within a pixel).
  auto dark = [](const QImage& im, int x, int y) { return qGray(im.pixel(x, y)) < 160; };
  int ink = 0, astray = 0;
  for (const auto& [a, b] : {std::pair{&image, &raster}, std::pair{&raster, &image}})
    for (int y = legendTop; y <= legendBottom; ++y)
      for (int x = legendLeft; x <= legendRight; ++x) {
        if (!dark(*a, x, y)) continue;
        ++ink;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) near = dark(*b, x + dx, y + dy);
        astray += !near;
      }
  EXPECT_GT(ink, 500);
  EXPECT_LT(astray, ink / 20);
}

// At scale 2 the SVG's hatches and tiles repeat every 16 pixels with lines 2 pixels wide, as
// the PNG's do: read back, its fills are the PNG's.
TEST(RenderOutput, SvgPatternsScaleWithThePicture) {
  SampleFolder folder;
  for (bool tiles : {false, true}) {
    auto scaled = [&](map::RenderRequest& r) {
      r.scale = 2.0;
      r.noText = true;
      if (!tiles) return;
      std::string rows;  // a row of eight for each number of classes, 2 to 8
      for (int row = 2; row <= 8; ++row) rows += std::string(rows.empty() ? "" : ",") + "15,17,19,24,26,30,31,33";
      r.choices.settings.push_back("Pattern=" + rows);
    };
    folder.Render("png", scaled);
    folder.Render("svg", scaled);
    const QImage png = QImage(QString::fromStdString(folder.Path("map.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage raster = Rasterise("rsvg-convert", {QString::fromStdString(folder.Path("map.svg")), "-o",
                                                     QString::fromStdString(folder.Path("svg.png"))},
                                    QString::fromStdString(folder.Path("svg.png")));
    ASSERT_EQ(raster.size(), png.size());
    const FillComparison fills = CompareFills(png, raster);
    EXPECT_GT(fills.compared, 400000) << tiles;
    EXPECT_EQ(fills.different, 0) << tiles;
    if (tiles) {
      EXPECT_TRUE(test_support::MatchesReferenceImage(raster, FIXTURE_DIR "/pictures/svg_tiles_scale2.png", {8, 200}));
    }
  }
}

// One-pixel outlines of the SVG, read back, light the pixels the PNG lights: the outlines of
// areas, the legend's boxes and the frames of the insets alike.
TEST(RenderOutput, SvgOutlinesLandOnThePngsPixels) {
  SampleFolder folder;
  auto noText = [](map::RenderRequest& r) { r.noText = true; };
  folder.Render("png", noText);
  folder.Render("svg", noText);
  const QImage png = QImage(QString::fromStdString(folder.Path("map.png"))).convertToFormat(QImage::Format_RGB32);
  const QImage raster = Rasterise("rsvg-convert", {QString::fromStdString(folder.Path("map.svg")), "-o",
                                                   QString::fromStdString(folder.Path("svg.png"))},
                                  QString::fromStdString(folder.Path("svg.png")));
  ASSERT_EQ(raster.size(), png.size());
  int black = 0, same = 0;
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) {
      if (png.pixel(x, y) != qRgb(0, 0, 0)) continue;
      ++black;
      same += raster.pixel(x, y) == qRgb(0, 0, 0);
    }
  EXPECT_GT(black, 8000);
  EXPECT_GT(same, black * 95 / 100) << same << " of " << black;
  EXPECT_TRUE(test_support::MatchesReferenceImage(raster, FIXTURE_DIR "/pictures/svg_outlines.png", {0, 0}));
}

// Smoothed, a one-pixel outline stays one pixel wide on the pixels the unsmoothed picture
// lights (not two half-grey rows beside them).
TEST(RenderOutput, SmoothedOutlinesStayOnTheirPixels) {
  SampleFolder folder;
  folder.Render("png", [](map::RenderRequest& r) { r.noText = true; });
  const QImage plain = QImage(QString::fromStdString(folder.Path("map.png"))).convertToFormat(QImage::Format_RGB32);
  folder.Render("png", [](map::RenderRequest& r) {
    r.noText = true;
    r.smooth = true;
  });
  const QImage smooth = QImage(QString::fromStdString(folder.Path("map.png"))).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(plain.size(), smooth.size());
  // The frames of the insets are straight: smoothing leaves them exactly as they are.
  int black = 0, dark = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) != qRgb(0, 0, 0)) continue;
      ++black;
      dark += qGray(smooth.pixel(x, y)) < 96;
    }
  EXPECT_GT(dark, black * 85 / 100) << dark << " of " << black;
  EXPECT_EQ(smooth.pixel(250, 28), qRgb(0, 0, 0));  // the top of the upper inset's frame
  EXPECT_EQ(smooth.pixel(250, 27), qRgb(255, 255, 255));
  EXPECT_EQ(smooth.pixel(250, 29), qRgb(255, 255, 255));
  EXPECT_TRUE(test_support::MatchesReferenceImage(smooth, FIXTURE_DIR "/pictures/smooth_outlines.png", {8, 50}));
}

// Over a background picture the hatches leave their gaps unpainted in every output: where the
// PDF read back shows the picture (as it always did), so does the PNG.
TEST(RenderOutput, HatchGapsShowTheBackgroundPicture) {
  SampleFolder folder;
  platform::WmfRecorder picture;
  picture.SelectBrush(platform::BrushSpec{platform::BrushKind::Solid, 0x00FFFF});
  picture.Rectangle(0, 0, 640, 600);
  const std::string wmf = folder.Path("cyan.wmf");
  ASSERT_TRUE(platform::SaveAtomically(wmf, platform::wmf::PlaceableHeader(0, 0, 640, 600) + picture.Finish()));
  auto withBackground = [&](map::RenderRequest& r) { r.background = wmf; };
  folder.Render("png", withBackground);
  folder.Render("pdf", withBackground);
  const QImage png = QImage(QString::fromStdString(folder.Path("map.png"))).convertToFormat(QImage::Format_RGB32);
  QImage raster = Rasterise("pdftoppm", {"-r", "96", "-png", "-singlefile", QString::fromStdString(folder.Path("map.pdf")),
                                         QString::fromStdString(folder.Path("pdf"))},
                            QString::fromStdString(folder.Path("pdf.png")));
  ASSERT_EQ(raster.size(), png.size());
  int shown = 0, painted = 0;
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) {
      if (raster.pixel(x, y) != qRgb(0, 255, 255)) continue;
      ++shown;
      painted += png.pixel(x, y) == qRgb(255, 255, 255);
    }
  EXPECT_GT(shown, 200000);
  EXPECT_EQ(painted, 0);
  EXPECT_TRUE(test_support::MatchesReferenceImage(png, FIXTURE_DIR "/pictures/hatches_over_background.png"));
}

// The pictures of the sample data as they were drawn before the fills and the SVG writer were
// made faster (the SVG's since its one-pixel outlines land on the PNG's pixels and its patterns
// follow the scale): PNG pixels against reference images, SVG bytes against reference files
// (tests/fixtures/pictures/sample_*). The texts take the fonts that scripts/setup.sh installs.
TEST(RenderOutput, PicturesKeepThePixelsAndBytesTheyHadBefore) {
  SampleFolder folder;
  // Eight classes of hatches, tiles and a solid brush.
  const std::string tiles = "Pattern=" + [] {
    std::string p;
    for (int row = 2; row <= 8; ++row) p += std::string(p.empty() ? "" : ",") + "15,0,19,3,24,9,30,34";
    return p;
  }();
  struct Case {
    const char* extension;
    bool patterns;
    double scale;
    bool noText;
    const char* reference;
  };
  const Case cases[] = {
      {"png", false, 1.0, false, "sample_texts.png"},
      {"svg", false, 1.0, false, "sample_texts.svg"},
      {"png", true, 1.0, true, "sample_tiles.png"},
      {"svg", true, 1.0, true, "sample_tiles.svg"},
      {"png", true, 2.0, true, "sample_tiles_scale2.png"},
      {"svg", true, 2.0, false, "sample_tiles_texts_scale2.svg"},
  };
  // Glyphs may be rasterised a little differently elsewhere; a changed fill or line moves
  // hundreds of pixels.
  const test_support::ImageTolerance glyphs{4, 8};
  for (const Case& c : cases) {
    const std::string bytes = folder.Render(c.extension, [&](map::RenderRequest& r) {
      if (c.patterns) {
        r.classes = 8;
        r.choices.settings.push_back(tiles);
      }
      r.scale = c.scale;
      r.noText = c.noText;
    });
    const std::string reference = std::string(FIXTURE_DIR "/pictures/") + c.reference;
    if (std::string(c.extension) == "png")
      EXPECT_TRUE(test_support::MatchesReferenceImage(QImage::fromData(QByteArray::fromStdString(bytes)), reference, glyphs));
    else
      EXPECT_TRUE(test_support::MatchesReferenceFile(bytes, reference));
  }
}
