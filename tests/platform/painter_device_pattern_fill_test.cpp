// Hatched and tiled fills of the painter device against the toolkit filling the same polygons
// with a plain 8 x 8 texture brush: every pixel must be the same, on random polygons, every
// hatch and random tiles, both background modes, brush origins, clip boxes, pattern scales
// from 0.5 to 3, inverting fills and image formats.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>
#include <vector>

#include "platform/painter_device.h"

using namespace platform;

namespace {

// The toolkit's own brush for a pattern: one 8 x 8 tile, alpha 0 where the gaps are left alone.
QBrush ToolkitBrush(const BrushSpec& b, BackMode mode, Rgb back, double scale) {
  const bool hatch = b.kind == BrushKind::Hatch;
  const std::array<std::uint8_t, 8> rows = hatch ? HatchRows(b.hatch) : b.rows;
  const QRgb set = 0xFF000000u | b.colour;
  // The background mode matters for a hatch alone: its gaps take the background colour when opaque
  // and alpha 0 when transparent. A tile paints its clear cells in clearColour in both modes.
  const QRgb clear = hatch ? (mode == BackMode::Opaque ? 0xFF000000u | back : 0u) : 0xFF000000u | b.clearColour;
  QImage tile(8, 8, QImage::Format_ARGB32);
  // The highest bit of a row is its leftmost pixel: 0x81 sets x = 0 (0x80) and x = 7 (0x01).
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.setPixel(x, y, (rows[y] & (0x80 >> x)) ? set : clear);
  QBrush brush(tile);
  // Scaling the brush grows the cells and not the polygon: at scale 3 a cell is 3 x 3 pixels and
  // the tile repeats every 24.
  if (scale != 1.0) brush.setTransform(QTransform::fromScale(scale, scale));
  return brush;
}

struct Fill {
  BrushSpec brush;
  BackMode mode;
  Rgb back;
  FillMode rule;
  std::vector<DevicePoint> points;
};

// The fills are drawn in order onto one image, so later ones overlap earlier ones and, with
// notXor, their result depends on what lies below.
struct Scene {
  QImage::Format format;
  QPoint origin;
  QRect clip;  // null: none
  double scale;
  std::vector<Fill> fills;
  bool notXor = false;
};

// Opaque noise gives nearly every pixel its own colour, so a pixel wrongly touched or left out
// shows up. With alpha at 255 a colour has the same value in the premultiplied format as in the
// plain one. Neither 61 nor 47 is a multiple of 8, so tiles are cut at the far edges.
QImage Noise(std::mt19937& random, QImage::Format format) {
  QImage image(61, 47, format);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
  return image;
}

Scene RandomScene(std::mt19937& random, QImage::Format format) {
  auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  Scene s;
  s.format = format;
  s.origin = pick(0, 3) == 0 ? QPoint() : QPoint(pick(-20, 20), pick(-20, 20));
  // The second corner may lie left of or above the first, as with x from 40 to 20. Such a
  // rectangle is empty but as a rule not null, so it still counts as a clip.
  if (pick(0, 2) == 0) s.clip = QRect(QPoint(pick(-5, 40), pick(-5, 30)), QPoint(pick(20, 70), pick(15, 55)));
  const double scales[] = {1.0, 1.0, 1.0, 2.0, 3.0, 1.5, 0.5};
  s.scale = scales[pick(0, 6)];
  s.notXor = pick(0, 4) == 0;
  for (int f = pick(1, 4); f > 0; --f) {
    Fill fill;
    if (pick(0, 1) == 0) {
      fill.brush.kind = BrushKind::Hatch;
      fill.brush.hatch = static_cast<HatchStyle>(pick(0, 5));
    } else {
      fill.brush.kind = BrushKind::Pattern;
      for (std::uint8_t& row : fill.brush.rows) row = static_cast<std::uint8_t>(pick(0, 255));
      fill.brush.clearColour = pick(0, 4) == 0 ? fill.brush.colour : random() & 0xFFFFFFu;
    }
    fill.brush.colour = random() & 0xFFFFFFu;
    fill.mode = pick(0, 1) ? BackMode::Opaque : BackMode::Transparent;
    fill.back = random() & 0xFFFFFFu;
    fill.rule = pick(0, 1) ? FillMode::Winding : FillMode::Alternate;
    // The points reach beyond the 61 x 47 image on every side, and their random order makes the
    // outline cross itself, which is where the two fill rules differ.
    for (int n = pick(3, 30); n > 0; --n) fill.points.push_back({pick(-30, 90), pick(-30, 80)});
    s.fills.push_back(fill);
  }
  return s;
}

QImage ThroughDevice(const Scene& s, const QImage& under) {
  QImage image = under.copy();
  QPainter painter(&image);
  PainterDevice dev(painter);
  dev.SetPatternScale(s.scale);
  // The origin goes to the painter after the device has been built, so the device has to follow
  // the painter's origin as it is when a fill is drawn.
  painter.setBrushOrigin(s.origin);
  dev.SetClipBox(s.clip);
  // Without a pen only the fills are compared; ThroughToolkit sets no pen either.
  dev.SelectPen(PenSpec{PenStyle::Null, 0, 0});
  if (s.notXor) dev.SetRasterOp(RasterOp::NotXor);
  for (const Fill& f : s.fills) {
    dev.SetBackMode(f.mode);
    dev.SetBackColour(f.back);
    dev.SetFillMode(f.rule);
    dev.SelectBrush(f.brush);
    dev.Polygon(f.points.data(), static_cast<int>(f.points.size()));
  }
  // The device is still alive when the painter ends below, so anything it holds back has to reach
  // the image here.
  dev.Flush();
  painter.end();
  return image;
}

QImage ThroughToolkit(const Scene& s, const QImage& under) {
  QImage image = under.copy();
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrushOrigin(s.origin);
  if (!s.clip.isNull()) painter.setClipRect(s.clip);
  if (s.notXor) painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  for (const Fill& f : s.fills) {
    painter.setBrush(ToolkitBrush(f.brush, f.mode, f.back, s.scale));
    // As the device sets the painter for its background mode.
    painter.setBackgroundMode(f.mode == BackMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(QColor(QRgb(0xFF000000u | f.back)));
    std::vector<QPoint> points;
    for (const DevicePoint& p : f.points) points.emplace_back(p.x, p.y);
    painter.drawPolygon(points.data(), static_cast<int>(points.size()),
                        f.rule == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  }
  painter.end();
  return image;
}

}  // namespace

TEST(PainterDevicePatternFill, EveryPixelIsTheToolkitsOnRandomScenes) {
  // A fixed seed repeats the same scenes on each run with the same standard library. All scenes
  // and backgrounds draw from this one generator, so a failing run number is reached only by going
  // through those before it.
  std::mt19937 random(20261220);
  for (QImage::Format format :
       {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
    for (int run = 0; run < 400; ++run) {
      const Scene scene = RandomScene(random, format);
      const QImage under = Noise(random, format);
      const QImage device = ThroughDevice(scene, under);
      const QImage toolkit = ThroughToolkit(scene, under);
      ASSERT_TRUE(device == toolkit) << "format " << format << ", run " << run << ", scale " << scene.scale;
      // The scene must have drawn something for the comparison to mean anything.
      if (run == 0) {
        EXPECT_FALSE(device == under);
      }
    }
  }
}

TEST(PainterDevicePatternFill, AFillAcrossAWideImageRepeatsTheTileWithoutASeam) {
  // Wider than any tile the device keeps, at scale 3 too, so the phase across copies shows.
  QImage under(2000, 16, QImage::Format_RGB32);
  under.fill(0xFF123456u);
  for (double scale : {1.0, 3.0}) {
    for (BrushKind kind : {BrushKind::Hatch, BrushKind::Pattern}) {
      Fill f;
      f.brush.kind = kind;
      f.brush.hatch = HatchStyle::FDiagonal;
      // The last row is 0x80 and not 0x81, so the tile is not its own mirror image and one drawn
      // upside down or reversed would differ.
      f.brush.rows = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x80};
      f.brush.colour = 0xFF0000;
      f.brush.clearColour = 0x00FF00;
      f.mode = BackMode::Transparent;
      f.back = 0;
      f.rule = FillMode::Alternate;
      f.points = {{-7, 0}, {1999, 0}, {1999, 16}, {-7, 16}};
      // With the origin at x = 3 the tiles start at 3, 11, 19 at scale 1 and at 3, 27, 51 at scale
      // 3. The null rectangle means no clip.
      const Scene s{QImage::Format_RGB32, QPoint(3, 5), QRect(), scale, {f}};
      EXPECT_TRUE(ThroughDevice(s, under) == ThroughToolkit(s, under)) << "scale " << scale;
    }
  }
}
