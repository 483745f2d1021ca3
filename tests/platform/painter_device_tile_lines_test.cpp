// Hatches and tiles on targets that keep drawings: recorded as lines, then played back on an
// image or read from a PDF.
#include "platform/painter_device_tile_lines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "platform/painter_device.h"

using namespace platform;

namespace {

constexpr QRgb White = 0xFFFFFFFF, Red = 0xFFFF0000, Blue = 0xFF0000FF;
const PenSpec NoPen{PenStyle::Null, 0, 0};

BrushSpec Brush(BrushKind kind, Rgb colour) {
  BrushSpec b;
  b.kind = kind;
  b.colour = colour;
  return b;
}

BrushSpec HatchBrush(HatchStyle style, Rgb colour) {
  BrushSpec b = Brush(BrushKind::Hatch, colour);
  b.hatch = style;
  return b;
}

// The same drawing straight into an image and recorded, then played back into one.
QImage Draw(const std::function<void(PainterDevice&)>& draw) {
  QImage image(80, 80, QImage::Format_RGB32);
  image.fill(Blue);
  {
    QPainter painter(&image);
    PainterDevice dev(painter);
    draw(dev);
  }
  return image;
}

QImage Played(const std::function<void(PainterDevice&)>& draw) {
  QPicture picture;
  {
    QPainter painter(&picture);
    PainterDevice dev(painter);
    draw(dev);
  }
  QImage image(80, 80, QImage::Format_RGB32);
  image.fill(Blue);
  {
    QPainter painter(&image);
    picture.play(&painter);
  }
  return image;
}

// Each drawing on a page of one PDF at 96 dpi, read back by pdftoppm (poppler-utils).
std::vector<QImage> PdfPages(const std::vector<std::function<void(PainterDevice&)>>& draws) {
  QTemporaryDir dir;
  const QString file = dir.filePath("pages.pdf");
  {
    QPdfWriter pdf(file);
    pdf.setResolution(96);
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(60, 60), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&pdf);
    for (std::size_t i = 0; i < draws.size(); ++i) {
      if (i) pdf.newPage();
      painter.fillRect(QRect(0, 0, 80, 80), QColor(Blue));
      PainterDevice dev(painter);
      draws[i](dev);
    }
  }
  EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "96", "-png", file, dir.filePath("page")}), 0);
  std::vector<QImage> pages;
  for (const QString& name : QDir(dir.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name))
    pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
  return pages;
}

}  // namespace

// Every set cell of a tile is covered, by few lines: full rows and columns as solid lines.
TEST(TileLines, CoverEachSetCellWithFewLines) {
  struct Case {
    std::array<std::uint8_t, 8> rows;
    std::size_t lines;
  } cases[] = {
      {HatchRows(HatchStyle::Horizontal), 1}, {HatchRows(HatchStyle::Vertical), 1}, {HatchRows(HatchStyle::Cross), 2},
      {HatchRows(HatchStyle::FDiagonal), 8},  {{0xFF, 0x20, 0x20, 0x20, 0xFF, 0x02, 0x02, 0x02}, 4},
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0},          {{0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0x00, 0x00}, 6},
  };
  for (const Case& c : cases) {
    std::vector<TileLine> lines = TileLines(c.rows);
    EXPECT_EQ(lines.size(), c.lines);
    bool covered[8][8] = {};
    for (const TileLine& line : lines) {
      int at = line.start;
      bool on = true;
      std::vector<qreal> dashes(line.dashes.begin(), line.dashes.end());
      if (dashes.empty()) dashes = {8, 0};
      for (std::size_t d = 0; at < line.start + 8; d = (d + 1) % dashes.size(), on = !on)
        for (int k = 0; k < int(dashes[d]); ++k, ++at)
          if (on) (line.vertical ? covered[at % 8][line.index] : covered[line.index][at % 8]) = true;
    }
    for (int r = 0; r < 8; ++r)
      for (int col = 0; col < 8; ++col) EXPECT_EQ(covered[r][col], (c.rows[r] & (0x80 >> col)) != 0) << r << "," << col;
  }
}

// A printer, a PDF or a recorded picture keeps drawings, not pixels: there hatches and tiles
// are drawn as lines, and played back (or read by an independent PDF reader) they must give
// the very cells of the image brushes, aligned to the origin and grown with the pattern
// scale, gaps as the background mode says.
TEST(TileLines, OnAStoredDrawingMatchTheImageBrushesCellForCell) {
  std::vector<BrushSpec> brushes;
  for (HatchStyle style : {HatchStyle::Horizontal, HatchStyle::Vertical, HatchStyle::FDiagonal, HatchStyle::BDiagonal,
                           HatchStyle::Cross, HatchStyle::DiagCross})
    brushes.push_back(HatchBrush(style, 0x008000));
  const std::array<std::uint8_t, 8> tiles[] = {
      {0x18, 0x30, 0x70, 0xD8, 0x8D, 0x07, 0x06, 0x0C}, {0xFF, 0x20, 0x20, 0x20, 0xFF, 0x02, 0x02, 0x02},
      {0x00, 0x7F, 0x7F, 0x7F, 0x00, 0xF7, 0xF7, 0xF7}, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};
  for (const auto& rows : tiles) {
    BrushSpec tile = Brush(BrushKind::Pattern, 0x00BF00);
    tile.clearColour = 0x00FF00;
    tile.rows = rows;
    brushes.push_back(tile);
  }
  // Apart from each other: where a smoothed edge lies over another shape, it blends.
  const DevicePoint area[5] = {{7, 3}, {50, 6}, {46, 36}, {20, 40}, {3, 25}};
  auto shapes = [&](PainterDevice& dev) {
    dev.Polygon(area, 5);
    dev.Rectangle(50, 42, 78, 78);
    dev.Ellipse(2, 45, 40, 78);
  };
  // Where the shapes are: shape edges may fall on other pixels (and a PDF reader smooths them),
  // so only pixels with all their neighbours within two pixels inside are compared.
  QImage inside = Draw([&](PainterDevice& dev) {
    dev.SelectPen(NoPen);
    dev.SelectBrush(Brush(BrushKind::Solid, 0xFF0000));
    shapes(dev);
  });
  struct Case {
    std::string name;
    std::function<void(PainterDevice&)> draw;
  };
  std::vector<Case> cases;
  for (double scale : {1.0, 3.0})
    for (BackMode mode : {BackMode::Transparent, BackMode::Opaque})
      for (std::size_t b = 0; b < brushes.size(); ++b)
        cases.push_back({"brush " + std::to_string(b) + " scale " + std::to_string(scale) + " mode " +
                             std::to_string(int(mode)),
                         [&, scale, mode, b](PainterDevice& dev) {
                           dev.SetPatternScale(scale);
                           dev.SetBackMode(mode);
                           dev.SetBackColour(0xFFFF00);
                           dev.SelectPen(NoPen);
                           dev.SelectBrush(brushes[b]);
                           shapes(dev);
                         }});
  std::vector<std::function<void(PainterDevice&)>> draws;
  for (const Case& c : cases) draws.push_back(c.draw);
  std::vector<QImage> pdf = PdfPages(draws);
  ASSERT_EQ(pdf.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const QImage image = Draw(cases[i].draw), played = Played(cases[i].draw);
    for (const QImage* read : std::initializer_list<const QImage*>{&played, &pdf[i]}) {
      const QImage& stored = *read;
      ASSERT_EQ(stored.size(), image.size());
      int compared = 0, different = 0;
      for (int y = 2; y < 78; ++y)
        for (int x = 2; x < 78; ++x) {
          bool within = true;
          for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) within = within && inside.pixel(x + dx, y + dy) == Red;
          if (!within) continue;
          ++compared;
          different += image.pixel(x, y) != stored.pixel(x, y);
        }
      EXPECT_GT(compared, 1500);
      EXPECT_EQ(different, 0) << (read == &played ? "picture" : "PDF");
    }
  }
}

// A strongly zoomed map on a stored drawing: lines are drawn only over the device plane, so
// an area with corners far beyond it costs no more than one that fills the page.
TEST(TileLines, AHatchedAreaFarBeyondAStoredDrawingStillFillsWhatShows) {
  QPicture picture;
  {
    QPainter painter(&picture);
    PainterDevice dev(painter);
    dev.SelectPen(NoPen);
    dev.SelectBrush(HatchBrush(HatchStyle::DiagCross, 0xFF0000));
    const DevicePoint square[4] = {{-1000000000, -1000000000}, {20, -1000000000}, {20, 1000000000}, {-1000000000, 1000000000}};
    dev.Polygon(square, 4);
  }
  EXPECT_LT(picture.size(), 4 << 20);
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(White);
  {
    QPainter painter(&image);
    picture.play(&painter);
  }
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      bool set = x % 8 == y % 8 || x % 8 == 7 - y % 8;
      ASSERT_EQ(image.pixel(x, y), set ? Red : White) << x << "," << y;
    }
  EXPECT_EQ(image.pixel(30, 30), White);
}
