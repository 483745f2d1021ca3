// Drawing through DrawWithSerialFills gives the pixels drawing on the calling thread gives,
// and an exception thrown while drawing reaches the caller.
#include "platform/serial_fills.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "platform/painter_device.h"

using namespace platform;

namespace {

// Tall hatched and solid polygons: each fill runs to hundreds of spans, which the toolkit
// would otherwise share out among its threads.
void DrawScene(QImage& image) {
  QPainter painter(&image);
  PainterDevice dev(painter);
  BrushSpec hatch;
  hatch.kind = BrushKind::Hatch;
  hatch.hatch = HatchStyle::DiagCross;
  hatch.colour = 0x3050A0;
  BrushSpec solid;
  solid.kind = BrushKind::Solid;
  solid.colour = 0xC02020;
  for (int i = 0; i < 40; ++i) {
    dev.SelectBrush(i % 2 ? hatch : solid);
    const DevicePoint ring[5] = {{5 * i, 3}, {5 * i + 170, 40 + 7 * i}, {5 * i + 60, 590}, {2 * i, 300 + 3 * i}, {5 * i, 3}};
    dev.Polygon(ring, 5);
  }
}

QImage White() {
  QImage image(400, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

TEST(DrawWithSerialFills, GivesThePixelsOfDrawingOnTheCallingThread) {
  QImage direct = White(), serial = White();
  DrawScene(direct);
  DrawWithSerialFills([&] { DrawScene(serial); });
  EXPECT_EQ(serial, direct);
  EXPECT_NE(serial, White());
}

TEST(DrawWithSerialFills, PassesOnAnExceptionFromTheDrawing) {
  EXPECT_THROW(DrawWithSerialFills([] { throw std::runtime_error("drawing failed"); }), std::runtime_error);
  // Called again from inside: the drawing runs where it is.
  int runs = 0;
  DrawWithSerialFills([&] { DrawWithSerialFills([&] { ++runs; }); });
  EXPECT_EQ(runs, 1);
}
