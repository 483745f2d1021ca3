#pragma once
// Lines of the painter device drawn straight into a 32-bit image. The toolkit's stroker costs
// about a tenth of a microsecond per segment; a map outline is hundreds of thousands of
// one-pixel segments, so image targets take this path. It keeps the meanings of the device:
// a cosmetic line leaves out its end pixel, dots are one on and one off along the whole run
// (gaps painted on an opaque background), NOT-XOR inverts each pixel once.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace platform {

class RasterStroker {
 public:
  struct Style {
    std::uint32_t colour = 0xFF000000;  // ARGB, opaque
    std::uint32_t gapColour = 0xFF000000;
    bool dotted = false;
    int dash = 1;  // pixels on, then as many off, of a dotted line
    bool opaqueGaps = false;
    bool notXor = false;
    int width = 1;  // 1: cosmetic; wider lines stamp a round pen and keep their end points
  };

  // Whether the image can be drawn into and the style is one this stroker draws.
  static bool Supports(const QImage* image, const Style& style);

  // Only pixels inside `clip` (within the image) are touched; the pixels drawn there are the
  // ones the whole line would have there.
  RasterStroker(QImage& image, const Style& style, const QRect& clip = QRect());
  // A run of segments through the points; closed adds the segment back to the first point.
  void Stroke(const QPoint* points, int count, bool closed);

 private:
  void Segment(QPoint a, QPoint b);
  void Plot(int x, int y);
  // Dotted, inverting and wide pens: what Plot does for all but a plain one-pixel line.
  void PlotStyled(int x, int y);

  QImage& image_;
  Style style_;
  std::uint32_t* bits_;
  int stride_;  // in pixels
  int x0_, y0_, x1_, y1_;  // the clip box; x1_ and y1_ lie just outside
  long phase_ = 0;  // pixels along the run, for the dots
  int reach_;       // how far a stamp reaches beyond its centre
  bool plain_;      // one pixel wide, solid, drawn over: each pixel simply takes the colour
};

}  // namespace platform
