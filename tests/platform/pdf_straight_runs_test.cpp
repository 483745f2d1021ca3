// Outlines on a PDF page leave out the points inside straight runs along an axis: the page
// reads back with the same pixels as the outline drawn without them, and a turn back or a
// slanted run keeps its points.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include "platform/painter_device.h"

using namespace platform;

namespace {

using Points = std::vector<DevicePoint>;

// The shape as outline and as filled ring (hatched, so the ring also clips the hatch lines),
// on a page of its own; the page read back at 150 dpi.
QImage PdfPixels(const QString& file, const Points& points) {
  {
    QPdfWriter pdf(file);
    pdf.setResolution(96);
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(90, 90), QPageSize::Point), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    QPainter painter(&pdf);
    PainterDevice dev(painter);
    dev.SelectPen({PenStyle::Dot, 0, 0x000000});
    dev.Polyline(points.data(), static_cast<int>(points.size()));
    dev.SelectPen({PenStyle::Solid, 2, 0x0000FF});
    dev.SelectBrush({BrushKind::Hatch, 0xFF0000, HatchStyle::Cross});
    Points ring = points;
    for (DevicePoint& p : ring) p = {p.x, p.y + 40};
    dev.Polygon(ring.data(), static_cast<int>(ring.size()));
  }
  const QString png = file + ".png";
  EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "150", "-png", "-singlefile", file, file}), 0);
  return QImage(png).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(PdfStraightRuns, PointsInsideAStraightRunChangeNoPixel) {
  struct Case {
    const char* what;
    Points full, thinned;
    bool samePixels;
  };
  const std::vector<Case> cases = {
      {"runs along both axes", {{5, 5}, {10, 5}, {20, 5}, {30, 5}, {30, 12}, {30, 30}, {20, 30}, {5, 30}, {5, 5}},
       {{5, 5}, {30, 5}, {30, 30}, {5, 30}, {5, 5}}, true},
      {"a turn back along the run", {{5, 5}, {30, 5}, {15, 5}, {15, 30}, {5, 5}}, {{5, 5}, {15, 5}, {15, 30}, {5, 5}},
       false},
      {"a slanted run", {{5, 5}, {20, 13}, {35, 20}, {5, 30}}, {{5, 5}, {35, 20}, {5, 30}}, false},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const QImage full = PdfPixels(dir.filePath("full.pdf"), c.full);
    const QImage thinned = PdfPixels(dir.filePath("thinned.pdf"), c.thinned);
    ASSERT_FALSE(full.isNull()) << c.what;
    EXPECT_EQ(full == thinned, c.samePixels) << c.what;
    // The straight runs' points are not written: the page stream is the thinned one's.
    if (c.samePixels) {
      EXPECT_EQ(QFileInfo(dir.filePath("full.pdf")).size(), QFileInfo(dir.filePath("thinned.pdf")).size());
    }
  }
}
