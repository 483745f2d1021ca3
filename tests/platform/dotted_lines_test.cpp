// Dotted lines of scaled pictures and prints: each dot and gap Trunc(scale) pixels long on
// every device, read back by independent readers where the device writes a file.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/painter_device.h"
#include "platform/svg_device.h"
#include "platform/file_io.h"

using namespace platform;

namespace {

// Lengths of the dark and light runs along row y from x0 to x1 (the first and last run,
// which the ends cut, left out).
std::vector<int> Runs(const QImage& image, int y, int x0, int x1) {
  std::vector<int> runs;
  bool dark = qGray(image.pixel(x0, y)) < 128;
  int length = 0;
  for (int x = x0; x < x1; ++x) {
    const bool d = qGray(image.pixel(x, y)) < 128;
    if (d == dark) {
      ++length;
      continue;
    }
    runs.push_back(length);
    dark = d;
    length = 1;
  }
  if (!runs.empty()) runs.erase(runs.begin());
  return runs;
}

void ExpectDots(const std::vector<int>& runs, int dot, const char* device) {
  ASSERT_GE(runs.size(), 6u) << device;
  for (int run : runs) EXPECT_NEAR(run, dot, dot > 4 ? 1 : 0) << device;
}

// A dotted line from (10, 20) to (10 + length, 20), drawn at the scale.
void DottedLine(Device& dev, int length) {
  dev.SelectPen({PenStyle::Dot, 0, 0x000000});
  dev.SetBackMode(BackMode::Transparent);
  dev.MoveTo(10, 20);
  dev.LineTo(10 + length, 20);
}

}  // namespace

TEST(DottedLines, DotsGrowWithThePicturesScale) {
  for (double scale : {1.0, 2.0, 4.5}) {
    const int dot = static_cast<int>(scale);
    for (bool viaToolkit : {false, true}) {
      QImage image(200, 40, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter painter(&image);
        PainterDevice dev(painter);
        dev.SetPatternScale(scale);
        if (viaToolkit) dev.SetClipBox(QRect(0, 0, 200, 40));  // every line through the toolkit
        DottedLine(dev, 160);
      }
      ExpectDots(Runs(image, 20, 10, 170), dot, viaToolkit ? "image, toolkit" : "image");
    }
    QTemporaryDir dir;
    SvgDevice svg;
    svg.SetPatternScale(scale);
    DottedLine(svg, 160);
    ASSERT_TRUE(SaveAtomically(dir.filePath("line.svg").toStdString(), svg.Finish(200, 40)));
    ASSERT_EQ(QProcess::execute("rsvg-convert", {dir.filePath("line.svg"), "-o", dir.filePath("svg.png")}), 0);
    ExpectDots(Runs(QImage(dir.filePath("svg.png")), 20, 10, 170), dot, "svg");
  }
}

// A print at 1200 dpi, fitted at scale 12: dots of 12 printer dots, a dotted line on paper.
TEST(DottedLines, PrintedDotsAreAsLongAsTheScaleSays) {
  QTemporaryDir dir;
  const QString file = dir.filePath("line.pdf");
  {
    QPdfWriter pdf(file);
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(72, 36), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&pdf);
    PainterDevice dev(painter);
    dev.SetPatternScale(12.5);
    DottedLine(dev, 1000);
  }
  ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "1200", "-png", "-singlefile", file, dir.filePath("page")}), 0);
  const QImage page(dir.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  // The one-dot line may be drawn on row 20 or its neighbour.
  const int y = qGray(page.pixel(11, 19)) < 128 || qGray(page.pixel(22, 19)) < 128 ? 19 : 20;
  ExpectDots(Runs(page, y, 10, 1010), 12, "pdf");
}
