// PNG pictures read back give the drawn pixels exactly, as a palette image up to 256 colours
// and in full colour beyond.
#include "map/png_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

namespace {

// An image of `colours` distinct colours in stripes, with a hatch and a line drawn over
// the first of them, as a map would have.
QImage Striped(int colours) {
  QImage image(300, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (x * 120 + y < colours) image.setPixel(x, y, qRgb(x * 120 + y, (x * 120 + y) >> 8, 7));
  QPainter painter(&image);
  painter.fillRect(QRect(10, 10, 200, 100), QBrush(qRgb(7, 0, 7), Qt::DiagCrossPattern));
  painter.drawLine(0, 0, 299, 119);
  return image;
}

// The colour type of a PNG: 3 palette, 2 full colour.
int ColourType(const QByteArray& png) { return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1; }

}  // namespace

TEST(PngFile, ReadBackGivesTheSamePixelsWithAPaletteUpTo256Colours) {
  struct Case {
    int colours;  // besides the stripes' white and the ink
    int type;
  } cases[] = {{2, 3}, {200, 3}, {253, 3}, {300, 2}, {36000, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours);
    const QImage image = Striped(c.colours);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(map::WritePng(image, &buffer));
    EXPECT_EQ(ColourType(png), c.type);
    const QImage back = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, image);
  }
}

TEST(PngFile, PaletteImageHoldsAtMost256Colours) {
  QImage image(16, 17, QImage::Format_RGB32);
  for (int i = 0; i < 16 * 17; ++i) image.setPixel(i % 16, i / 16, qRgb(i % 256, i / 256, 0));
  EXPECT_TRUE(map::PaletteImage(image).isNull());  // 272 colours
  image.setPixel(0, 16, qRgb(0, 0, 0));
  for (int i = 256; i < 16 * 17; ++i) image.setPixel(i % 16, i / 16, qRgb(0, 0, 0));
  const QImage palette = map::PaletteImage(image);
  ASSERT_FALSE(palette.isNull());  // exactly 256
  EXPECT_EQ(palette.colorCount(), 256);
  EXPECT_EQ(palette.convertToFormat(QImage::Format_RGB32), image);
}
