/*
 * Draws through the device into small images in memory and compares chosen pixels, or whole
 * images, with values worked out by hand or with a second drawing. Draw owns the image and the
 * painter and runs the lambda it is given on a device of its own, so no state passes from one
 * drawing to the next. Within a lambda the pen, brush, modes and raster op stay set until changed,
 * so they are chosen before the shapes that need them. Tests that take viaToolkit hold both ways
 * of drawing lines to the same pixels.
 */
#include "platform/painter_device.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/text_codec.h"

using namespace platform;

namespace {

// These are pixel values as QImage returns them, with alpha 0xFF. Colours handed to the device are
// plain 0xRRGGBB without alpha, so red is 0xFF0000 there.
constexpr QRgb White = 0xFFFFFFFF, Black = 0xFF000000, Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF;

BrushSpec SolidBrush(platform::Rgb colour) {
  BrushSpec brush;
  brush.kind = BrushKind::Solid;
  brush.colour = colour;
  return brush;
}

// With `viaToolkit` a clip rectangle (the whole image) makes the device leave every line to
// the toolkit's stroker instead of drawing image lines itself; both must look the same.
QImage Draw(int w, int h, QRgb fill, const std::function<void(PainterDevice&)>& draw, bool viaToolkit = false) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(fill);
  QPainter painter(&image);
  if (viaToolkit) painter.setClipRect(0, 0, w, h);
  {
    // The inner block destroys the device while the painter is still active, so anything it does
    // on its way out can still be drawn.
    PainterDevice dev(painter);
    draw(dev);
  }
  painter.end();
  return image;
}

BrushSpec HatchBrush(HatchStyle style, Rgb colour) {
  BrushSpec b;
  b.kind = BrushKind::Hatch;
  b.hatch = style;
  b.colour = colour;
  return b;
}

const PenSpec NoPen{PenStyle::Null, 0, 0};

}  // namespace

TEST(PainterDevice, HatchGapsFollowTheBackgroundMode) {
  for (BackMode mode : {BackMode::Transparent, BackMode::Opaque}) {
    QImage image = Draw(24, 24, Blue, [&](PainterDevice& dev) {
      dev.SetBackMode(mode);
      dev.SetBackColour(0x00FF00);
      dev.SelectPen(NoPen);
      dev.SelectBrush(HatchBrush(HatchStyle::Horizontal, 0xFF0000));
      dev.Rectangle(0, 0, 24, 24);
    });
    QRgb gap = mode == BackMode::Opaque ? Green : Blue;
    for (int y = 1; y < 20; ++y) {
      // The line of a horizontal hatch is the first row of its 8-row tile, counted from the top of
      // the image: rows 8 and 16 are red, rows 9 to 15 are gap.
      QRgb expected = y % 8 == 0 ? Red : gap;
      EXPECT_EQ(image.pixel(5, y), expected) << "row " << y << " mode " << int(mode);
    }
  }
}

TEST(PainterDevice, PatternTilesAreAlignedToTheDeviceOrigin) {
  BrushSpec tile;
  tile.kind = BrushKind::Pattern;
  tile.colour = 0x000080;
  tile.clearColour = 0xFFFFFF;
  tile.rows = {0x18, 0x30, 0x70, 0xD8, 0x8D, 0x07, 0x06, 0x0C};
  QImage image = Draw(32, 32, Red, [&](PainterDevice& dev) {
    dev.SelectPen({PenStyle::Solid, 0, 0});
    dev.SelectBrush(tile);
    // The corner (3, 5) is no multiple of 8 on purpose. Pixel (14, 8) is column 6 of row 0, clear
    // in 0x18; a tile started at the corner would put column 3 of row 3 there, which is set in
    // 0xD8.
    const DevicePoint square[4] = {{3, 5}, {30, 5}, {30, 30}, {3, 30}};
    dev.Polygon(square, 4);
  });
  EXPECT_EQ(image.pixel(3, 10), Black);  // the outline on top of the fill
  EXPECT_EQ(image.pixel(12, 5), Black);
  EXPECT_EQ(image.pixel(30, 30), Black);
  EXPECT_EQ(image.pixel(2, 10), Red);
  // These bounds stay clear of the outline at 3, 5 and 30, so each pixel looked at comes from the
  // fill alone.
  for (int y = 8; y < 28; ++y)
    for (int x = 6; x < 28; ++x) {
      bool set = tile.rows[y % 8] & (0x80 >> (x % 8));
      ASSERT_EQ(image.pixel(x, y), set ? 0xFF000080u : White) << x << "," << y;
    }
}

TEST(PainterDevice, CosmeticPensAreOnePixelAndDotsOneOnOneOff) {
  for (bool viaToolkit : {false, true}) {
    SCOPED_TRACE(viaToolkit ? "toolkit lines" : "image lines");
    QImage solid = Draw(
        24, 9, White,
        [](PainterDevice& dev) {
          dev.SelectPen({PenStyle::Solid, 0, 0});
          dev.MoveTo(0, 4);
          dev.LineTo(20, 4);
        },
        viaToolkit);
    EXPECT_EQ(solid.pixel(10, 4), Black);
    EXPECT_EQ(solid.pixel(10, 3), White);
    EXPECT_EQ(solid.pixel(10, 5), White);
    EXPECT_EQ(solid.pixel(19, 4), Black);
    EXPECT_EQ(solid.pixel(20, 4), White);  // a LineTo leaves out its end point

    for (BackMode mode : {BackMode::Transparent, BackMode::Opaque}) {
      QImage dotted = Draw(
          24, 9, White,
          [&](PainterDevice& dev) {
            dev.SetBackMode(mode);
            dev.SetBackColour(0x00FF00);
            dev.SelectPen({PenStyle::Dot, 0, 0});
            dev.MoveTo(0, 4);
            dev.LineTo(21, 4);
          },
          viaToolkit);
      // A dotted line starts with ink on its first pixel: x = 0, 2, 4 are black and x = 1, 3, 5
      // are gaps, painted green in opaque mode and left white in transparent mode.
      QRgb gap = mode == BackMode::Opaque ? Green : White;
      for (int x = 0; x < 20; ++x)
        EXPECT_EQ(dotted.pixel(x, 4), x % 2 == 0 ? Black : gap) << x << " mode " << int(mode);
    }
  }
}

TEST(PainterDevice, WidePensAndFarAwayEndPoints) {
  for (bool viaToolkit : {false, true}) {
    SCOPED_TRACE(viaToolkit ? "toolkit lines" : "image lines");
    QImage image = Draw(
        40, 20, White,
        [](PainterDevice& dev) {
          dev.SelectPen({PenStyle::Solid, 2, 0});
          dev.MoveTo(5, 5);
          dev.LineTo(30, 5);
          dev.SelectPen({PenStyle::Solid, 0, 0xFF0000});
          // The two ends are 2,000,000,000 apart, which just fits a 32-bit int; a product of such
          // a length with another coordinate does not.
          dev.MoveTo(-1000000000, 15);  // a zoomed map far beyond the image
          dev.LineTo(1000000000, 15);
        },
        viaToolkit);
    // Two rows cannot lie evenly about y = 5, so the test counts black rows from 2 to 8 and leaves
    // open on which side the extra one falls.
    int rows = 0;
    for (int y = 2; y < 9; ++y) rows += image.pixel(15, y) == Black;
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(image.pixel(0, 15), Red);
    EXPECT_EQ(image.pixel(39, 15), Red);
    EXPECT_EQ(image.pixel(20, 14), White);
  }
}

TEST(PainterDevice, NotXorInvertsAndTwiceRestores) {
  QImage original(32, 32, QImage::Format_RGB32);
  // The colours vary across the image, so restoring it means bringing back each pixel's own value
  // and not one flat colour.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) original.setPixel(x, y, qRgb(x * 8, y * 8, (x * y) & 0xFF));
  for (bool viaToolkit : {false, true}) {
    SCOPED_TRACE(viaToolkit ? "toolkit lines" : "image lines");
    QImage image = original;
    auto band = [](PainterDevice& dev) {
      dev.SetRasterOp(RasterOp::NotXor);
      dev.SelectPen({PenStyle::Solid, 0, 0});
      dev.SelectBrush(BrushSpec{});
      dev.Rectangle(2, 2, 30, 30);
      dev.MoveTo(0, 0);
      dev.LineTo(31, 31);
    };
    // Each call builds a new painter and device over the same image, so the second pass has
    // nothing but the pixels to restore from.
    auto draw = [&] {
      QPainter painter(&image);
      if (viaToolkit) painter.setClipRect(image.rect());
      PainterDevice dev(painter);
      band(dev);
    };
    draw();
    EXPECT_NE(image, original);
    // Pixel (10, 2) starts as (80, 16, 20), that is 10 * 8, 2 * 8 and 10 * 2, and turns into (175,
    // 239, 235). It lies on the top edge and off the diagonal, so one stroke touches it.
    EXPECT_EQ(image.pixel(10, 2), qRgb(255 - 80, 255 - 16, 255 - 20));  // black pen: NOT(dst)
    // With pen p and pixel d, NOT(p XOR NOT(p XOR d)) is d again. This holds only if the second
    // pass touches the same pixels as often as the first.
    draw();
    EXPECT_EQ(image, original);
  }
}

TEST(PainterDevice, TextTopSitsAtYAndAnOpaqueCellTakesTheBackground) {
  FontSpec font{Utf8ToSjis("ＭＳ 明朝"), -16, 0, false, false, false};
  for (TextAlign align : {TextAlign::LeftTop, TextAlign::CenterTop}) {
    int width = 0, height = 0;
    QImage image = Draw(120, 60, White, [&](PainterDevice& dev) {
      dev.SelectFont(font);
      dev.SetBackMode(BackMode::Opaque);
      dev.SetBackColour(0x00FF00);
      dev.SetTextAlign(align);
      TextSize size = dev.GetTextExtent(Utf8ToSjis("東京"));
      width = size.width;
      height = size.height;
      dev.TextOut(60, 20, Utf8ToSjis("東京"));
    });
    // One full-width character of this font is 16 pixels wide, so a greater width shows that more
    // than the first one was measured.
    ASSERT_GT(width, 16);
    ASSERT_GE(height, 16);
    // For centred text x = 60 is the middle of the cell: a width of 32 puts it at columns 44 to
    // 75, while left-aligned text starts at column 60 itself.
    int left = align == TextAlign::CenterTop ? 60 - width / 2 : 60;
    EXPECT_EQ(image.pixel(left, 20), Green);
    EXPECT_EQ(image.pixel(left, 19), White);
    EXPECT_EQ(image.pixel(left - 1, 20), White);
    EXPECT_EQ(image.pixel(left + width - 1, 20 + height - 1), Green);
    // Pure green has a qGray of 127, so a limit of 100 counts the dark strokes and leaves out the
    // background of the cell.
    int ink = 0;
    for (int y = 20; y < 20 + height; ++y)
      for (int x = left; x < left + width; ++x) ink += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(ink, 20);
  }
}

TEST(PainterDevice, WindingFillsTheCentreOfAStar) {
  // The corners are listed so that each side skips one tip. The outline runs around the centre
  // twice: an even count, which Alternate leaves empty, but a winding number of 2, which Winding
  // fills. The tip at (20, 8) is enclosed once and is filled in both modes.
  const DevicePoint star[5] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
  for (FillMode mode : {FillMode::Alternate, FillMode::Winding}) {
    QImage image = Draw(40, 40, White, [&](PainterDevice& dev) {
      dev.SetFillMode(mode);
      dev.SelectPen(NoPen);
      dev.SelectBrush(SolidBrush(0xFF0000));
      dev.Polygon(star, 5);
    });
    EXPECT_EQ(image.pixel(20, 20), mode == FillMode::Winding ? Red : White);
    EXPECT_EQ(image.pixel(20, 8), Red);
  }
}

TEST(PainterDevice, EllipsesAndRectanglesStayInsideTheirBoxAndAnEmptyEllipseIsAPoint) {
  QImage image = Draw(40, 40, White, [](PainterDevice& dev) {
    dev.SelectPen({PenStyle::Solid, 0, 0});
    dev.SelectBrush(SolidBrush(0xFF0000));
    // The right and bottom of a box are left out: 5 to 25 covers pixels 5 to 24, so the lower edge
    // is black at y = 24 and y = 25 stays white.
    dev.Ellipse(5, 5, 25, 25);
    // This box has no width or height, yet the pen must still leave one pixel at its corner.
    dev.Ellipse(30, 30, 30, 30);
    dev.Rectangle(28, 2, 38, 12);
  });
  EXPECT_EQ(image.pixel(28, 7), Black);
  EXPECT_EQ(image.pixel(37, 7), Black);
  EXPECT_EQ(image.pixel(38, 7), White);
  EXPECT_EQ(image.pixel(33, 11), Black);
  EXPECT_EQ(image.pixel(33, 12), White);
  EXPECT_EQ(image.pixel(33, 7), Red);
  EXPECT_EQ(image.pixel(15, 15), Red);
  EXPECT_EQ(image.pixel(15, 5), Black);
  EXPECT_EQ(image.pixel(15, 24), Black);
  EXPECT_EQ(image.pixel(15, 25), White);
  EXPECT_EQ(image.pixel(25, 15), White);
  EXPECT_EQ(image.pixel(30, 30), Black);
}

TEST(PainterDevice, ANotXorPolygonWithAWidePenIsFilledOnce) {
  QImage image = Draw(30, 30, White, [](PainterDevice& dev) {
    dev.SetRasterOp(RasterOp::NotXor);
    dev.SelectPen({PenStyle::Solid, 2, 0});
    dev.SelectBrush(SolidBrush(0xFF0000));
    const DevicePoint square[4] = {{5, 5}, {25, 5}, {25, 25}, {5, 25}};
    dev.Polygon(square, 4);
  });
  EXPECT_EQ(image.pixel(15, 15), Red);  // NOT(red XOR white) is red; a second fill would undo it
}

// Scrolling moves a line's far end out of the image; the pixels that stay in view must not
// shift when it does, whatever the slope (halves included) and whether the line is dotted.
TEST(PainterDevice, ALineLooksTheSameWhetherItsEndIsInOrFarOutsideTheImage) {
  struct Case {
    int dx, dy;
    PenStyle style;
  };
  // Slopes of one half pass exactly between two pixels at every other step, so the choice there
  // depends on rounding. A line cut at the image border and started afresh from the cut could
  // round the other way. The signs cover different directions, and the dotted cases also show a
  // shift in the dot phase.
  const Case cases[] = {{2, 1, PenStyle::Solid}, {-2, 1, PenStyle::Solid}, {1, -2, PenStyle::Solid},
                        {-1, -2, PenStyle::Solid}, {2, 1, PenStyle::Dot}, {3, 2, PenStyle::Dot}, {1, 1, PenStyle::Solid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << (c.style == PenStyle::Dot ? " dotted" : ""));
    auto line = [&](int length) {
      return Draw(200, 200, White, [&](PainterDevice& dev) {
        dev.SelectPen({c.style, 0, 0});
        dev.MoveTo(100, 100);
        dev.LineTo(100 + c.dx * length, 100 + c.dy * length);
      });
    };
    // 30 steps stay inside; 4000 go far beyond the image. Inside the box of the short line
    // (its end pixel left out, as a line leaves it) both must be equal.
    QImage near = line(30), far = line(4000);
    int x0 = std::min(100, 100 + c.dx * 30), x1 = std::max(100, 100 + c.dx * 30);
    int y0 = std::min(100, 100 + c.dy * 30), y1 = std::max(100, 100 + c.dy * 30);
    int mismatches = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if ((x != 100 + c.dx * 30 || y != 100 + c.dy * 30) && near.pixel(x, y) != far.pixel(x, y)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
  }
}

// A filled box drawn inverting (a text marker, a shape's rubber band) touches each pixel once:
// its edge pixels are inverted by the pen alone, never by the pen and the fill together.
TEST(PainterDevice, NotXorBoxesInvertEachPixelOnce) {
  for (int shape : {0, 1, 2}) {
    SCOPED_TRACE(shape == 0 ? "rectangle" : shape == 1 ? "ellipse" : "polygon");
    QImage image = Draw(30, 30, White, [&](PainterDevice& dev) {
      dev.SetRasterOp(RasterOp::NotXor);
      dev.SelectPen({PenStyle::Solid, 0, 0});
      // On white the raster op gives each colour back as itself: NOT(blue XOR white) is blue and
      // NOT(black XOR white) is black. A pixel touched once therefore shows the plain pen or brush
      // colour.
      dev.SelectBrush(SolidBrush(0x0000FF));
      const DevicePoint square[4] = {{5, 5}, {25, 5}, {25, 25}, {5, 25}};
      if (shape == 0) dev.Rectangle(5, 5, 25, 25);
      if (shape == 1) dev.Ellipse(5, 5, 25, 25);
      if (shape == 2) dev.Polygon(square, 4);
    });
    int both = 0, pen = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        both += image.pixel(x, y) == 0xFFFFFF00u;  // NOT(blue XOR NOT(white)): pen and fill
        pen += image.pixel(x, y) == Black;
      }
    EXPECT_EQ(both, 0);
    EXPECT_GT(pen, 0);
    EXPECT_EQ(image.pixel(15, 15), Blue);
  }
}

// A strongly zoomed map hands the device areas whose corners lie far beyond the image.
TEST(PainterDevice, AFilledAreaFarBeyondTheImageStillFillsWhatShows) {
  QImage image = Draw(40, 40, White, [](PainterDevice& dev) {
    dev.SelectPen({PenStyle::Solid, 0, 0});
    dev.SelectBrush(SolidBrush(0xFF0000));
    // Of the four sides only the right one, at x = 20, crosses the image. Pixels left of it are
    // fill, those on it are pen and those right of it stay white.
    const DevicePoint square[4] = {{-1000000000, -1000000000}, {20, -1000000000}, {20, 1000000000}, {-1000000000, 1000000000}};
    dev.Polygon(square, 4);
  });
  EXPECT_EQ(image.pixel(5, 5), Red);
  EXPECT_EQ(image.pixel(20, 5), Black);
  EXPECT_EQ(image.pixel(30, 30), White);
}

TEST(PainterDevice, AClipAreaKeepsThePixelsOfTheWholeDrawingInsideIt) {
  // Long runs that leave and cross the image, in thin, dotted, opaque-dotted and wide pens,
  // polygons in hatches and tiles, and an inverted band: inside each clip area the clipped
  // drawing is the whole drawing, outside it nothing changes.
  auto draw = [](PainterDevice& dev) {
    // The generator starts afresh inside the lambda, so each call makes exactly the same drawing.
    // The whole image and the clipped ones can be compared only because of this.
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      // A quarter of the range is taken off so that some points fall before the image: next(240)
      // gives -60 to 179 for a width of 160, and next(180) gives -45 to 134 for a height of 120.
      return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range)) - range / 4;
    };
    const PenSpec pens[] = {{PenStyle::Solid, 0, 0x000000}, {PenStyle::Dot, 0, 0x0000FF}, {PenStyle::Solid, 3, 0xFF0000},
                            {PenStyle::Solid, 2, 0x008000}};
    BrushSpec hatch;
    hatch.kind = BrushKind::Hatch;
    hatch.hatch = HatchStyle::DiagCross;
    hatch.colour = 0x800080;
    BrushSpec tile;
    tile.kind = BrushKind::Pattern;
    tile.rows = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
    tile.colour = 0x00A0A0;
    tile.clearColour = 0xFFFF00;
    for (int k = 0; k < 40; ++k) {
      // The divisors 4, 3, 2 and 5 run out of step, so pens, background modes and shapes meet in
      // changing combinations as k grows.
      dev.SelectPen(pens[k % 4]);
      dev.SetBackMode(k % 3 == 0 ? BackMode::Opaque : BackMode::Transparent);
      dev.SelectBrush(k % 2 ? hatch : tile);
      std::vector<DevicePoint> points;
      for (int i = 0; i < 6; ++i) points.push_back({next(240), next(180)});
      if (k % 5 == 0) {
        dev.MoveTo(points[0].x, points[0].y);
        for (int i = 1; i < 6; ++i) dev.LineTo(points[i].x, points[i].y);
      } else if (k % 2) {
        dev.Polygon(points.data(), 6);
      } else {
        dev.Polyline(points.data(), 6);
      }
    }
    for (int k = 0; k < 12; ++k) {
      dev.SelectPen(pens[k % 4]);
      dev.SelectBrush(k % 3 == 0 ? hatch : k % 3 == 1 ? tile : SolidBrush(0x00FF00));
      const int l = next(240), t = next(180);
      // Adding 60 makes the width 0 to 239, while adding 40 makes the height -5 to 174. Empty
      // boxes and boxes with the bottom above the top can thus come up too.
      if (k % 2) dev.Rectangle(l, t, l + next(240) + 60, t + next(180) + 40);
      else dev.Ellipse(l, t, l + next(240) + 60, t + next(180) + 40);
    }
    dev.SelectPen(pens[0]);
    // White leaves the inside of the band as it was, since NOT(white XOR d) is d, while the black
    // pen inverts the edge. Both results rest on the pixels below, so an earlier mistake carries
    // through into the comparison.
    dev.SelectBrush(SolidBrush(0xFFFFFF));
    dev.SetRasterOp(RasterOp::NotXor);
    dev.Rectangle(20, 15, 150, 100);
    dev.MoveTo(-30, 170);
    dev.LineTo(200, -20);
    // The raster op would otherwise stay in force and the text would be combined with the pixels
    // below it.
    dev.SetRasterOp(RasterOp::Copy);
    dev.SelectFont(FontSpec{"", -12, 400});
    dev.TextOut(60, 50, "Text");
  };
  const QImage whole = Draw(160, 120, White, draw);
  // The single boxes are strips along all four borders, bands across the middle and one box
  // inside. Those one pixel wide or high show a clip that is off by one, as no other row or column
  // hides it.
  const QRect single[] = {{0, 0, 160, 8},   {0, 112, 160, 8}, {0, 0, 13, 120},  {147, 0, 13, 120}, {40, 30, 50, 1},
                          {70, 0, 1, 120},  {0, 0, 160, 1},   {0, 119, 160, 1}, {0, 0, 1, 120},    {159, 0, 1, 120},
                          {0, 56, 160, 16}, {80, 0, 16, 120}, {33, 20, 7, 90}};
  std::vector<QRegion> areas(std::begin(single), std::end(single));
  // Areas of several boxes: the strips of a step of both scroll bars (an L, a crossing pair)
  // and boxes apart from each other.
  areas.push_back(QRegion(0, 0, 160, 8) | QRegion(0, 0, 16, 120));
  areas.push_back(QRegion(0, 104, 160, 16) | QRegion(152, 0, 8, 120));
  // The strips cross at columns 70 to 74 of rows 56 to 58; pixels there belong to both, but
  // inverting strokes may still touch them only as often as in the whole drawing.
  areas.push_back(QRegion(0, 56, 160, 3) | QRegion(70, 0, 5, 120));
  areas.push_back(QRegion(10, 10, 20, 20) | QRegion(100, 60, 30, 50) | QRegion(0, 119, 160, 1));
  for (const QRegion& box : areas) {
    const QImage clipped = Draw(160, 120, White, [&](PainterDevice& dev) {
      // The area is set once before everything else, so it has to stay in force through all the
      // later changes of pen, brush, mode and raster op.
      dev.SetClipArea(box);
      draw(dev);
    });
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x) {
        // Inside the area the pixel must equal the unclipped drawing; outside it must still be the
        // white that Draw filled in.
        const bool bad = clipped.pixel(x, y) != (box.contains(QPoint(x, y)) ? whole.pixel(x, y) : White);
        if (bad) ADD_FAILURE() << x << "," << y << " " << std::hex << clipped.pixel(x, y) << " " << whole.pixel(x, y) << std::dec;
        wrong += bad;
      }
    const QRect b = box.boundingRect();
    EXPECT_EQ(wrong, 0) << box.rectCount() << " boxes in " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
  }
}
