// Hatches and tiles on targets that keep drawings: recorded as lines, played back on an image.
#include "platform/painter_device_tile_lines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <functional>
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
  QPainter painter(&image);
  PainterDevice dev(painter);
  draw(dev);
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
  QPainter painter(&image);
  picture.play(&painter);
  return image;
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
// are drawn as lines, and played back they must give the very cells of the image brushes,
// aligned to the origin and grown with the pattern scale, gaps as the background mode says.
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
  const DevicePoint area[5] = {{7, 3}, {70, 9}, {66, 61}, {30, 70}, {3, 40}};
  auto shapes = [&](PainterDevice& dev) {
    dev.Polygon(area, 5);
    dev.Rectangle(40, 40, 75, 75);
    dev.Ellipse(0, 50, 30, 75);
  };
  // Where the shapes are: shape edges may fall on other pixels, so only pixels with all their
  // neighbours inside are compared.
  QImage inside = Draw([&](PainterDevice& dev) {
    dev.SelectPen(NoPen);
    dev.SelectBrush(Brush(BrushKind::Solid, 0xFF0000));
    shapes(dev);
  });
  for (double scale : {1.0, 3.0})
    for (BackMode mode : {BackMode::Transparent, BackMode::Opaque})
      for (std::size_t b = 0; b < brushes.size(); ++b) {
        SCOPED_TRACE(testing::Message() << "brush " << b << " scale " << scale << " mode " << int(mode));
        auto draw = [&](PainterDevice& dev) {
          dev.SetPatternScale(scale);
          dev.SetBackMode(mode);
          dev.SetBackColour(0xFFFF00);
          dev.SelectPen(NoPen);
          dev.SelectBrush(brushes[b]);
          shapes(dev);
        };
        QImage image = Draw(draw), played = Played(draw);
        int compared = 0, different = 0;
        for (int y = 1; y < 79; ++y)
          for (int x = 1; x < 79; ++x) {
            bool within = true;
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx) within = within && inside.pixel(x + dx, y + dy) == Red;
            if (!within) continue;
            ++compared;
            different += image.pixel(x, y) != played.pixel(x, y);
          }
        EXPECT_GT(compared, 3000);
        EXPECT_EQ(different, 0);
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
