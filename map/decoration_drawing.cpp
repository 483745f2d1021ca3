/*
 * Paints the figures placed on the map and works out the room that figures and texts take. A
 * figure is two points and a kind code: lines and rectangles run between the points, while the
 * other shapes are centred on the first and sized by the second. For those, the code is the
 * shape's base plus a colour of 0 to 9. Painting and FigureBox use device points, DecorationExtent
 * the stored coordinates; the size rules are repeated in all three and must change together.
 */
#include "map/decoration_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "map/map_transform.h"

namespace map {
namespace {

using platform::DevicePoint;

// The conversion to double comes before the product: 50000 squared is 2,500,000,000, too large for
// a 32-bit integer.
double Distance(std::int32_t dx, std::int32_t dy) { return std::sqrt(double(dx) * dx + double(dy) * dy); }
std::int32_t Larger(std::int32_t dx, std::int32_t dy) { return std::max(std::abs(dx), std::abs(dy)); }

void SelectShapeBrush(platform::Device& dev, const DrawingResources& res, int colour) {
  dev.SelectBrush(res.BrushTable[ShapeBrushIndex(colour)]);
}

}  // namespace

// Colours 0 to 8 select the solid brushes in order; any other, such as the 9 that ends each
// shape's range of codes, leaves the shape unfilled.
int ShapeBrushIndex(int colour) { return colour >= 0 && colour <= 8 ? colour + FirstSolidBrush : HollowBrush; }

std::int32_t DrawCircle(platform::Device& dev, const DrawingResources& res, std::int32_t x1, std::int32_t y1,
                        std::int32_t x2, std::int32_t y2, int colour) {
  SelectShapeBrush(dev, res, colour);
  // The second point lies on the circle: centre (10, 10) and point (13, 14) give the radius 5 and
  // the box from 5 to 15 both ways.
  std::int32_t r = RoundHalfEven(Distance(x1 - x2, y1 - y2));
  dev.Ellipse(x1 - r, y1 - r, x1 + r, y1 + r);
  return r;
}

std::int32_t DrawSquare(platform::Device& dev, const DrawingResources& res, std::int32_t x1, std::int32_t y1,
                        std::int32_t x2, std::int32_t y2, int colour) {
  SelectShapeBrush(dev, res, colour);
  // Half the side is the larger offset, so the second point falls on an edge: (10, 10) and (13,
  // 14) give 4, a square from 6 to 14.
  std::int32_t h = Larger(x1 - x2, y1 - y2);
  dev.Rectangle(x1 - h, y1 - h, x1 + h, y1 + h);
  return h;
}

std::int32_t DrawTriangle(platform::Device& dev, const DrawingResources& res, std::int32_t x1, std::int32_t y1,
                          std::int32_t x2, std::int32_t y2, int colour) {
  SelectShapeBrush(dev, res, colour);
  std::int32_t r = RoundHalfEven(Distance(x1 - x2, y1 - y2));
  // An equilateral triangle with its corners at distance r from the centre and one pointing up.
  // For r = 10, a is 9 and b is 5, so the corners lie at (0, -10), (-9, 5) and (9, 5) from the
  // centre.
  std::int32_t a = RoundHalfEven(std::sqrt(3.0) * r / 2.0);
  std::int32_t b = RoundHalfEven(r / 2.0);
  const DevicePoint points[4] = {{x1, y1 - r}, {x1 - a, y1 + b}, {x1 + a, y1 + b}, {x1, y1 - r}};
  dev.Polygon(points, 4);
  return r;
}

std::int32_t DrawCross(platform::Device& dev, const DrawingResources& res, std::int32_t x1, std::int32_t y1,
                       std::int32_t x2, std::int32_t y2, int colour) {
  SelectShapeBrush(dev, res, colour);
  std::int32_t m = Larger(x1 - x2, y1 - y2);
  // A diagonal cross within a square of half side m. For m = 10, u is 6: the arms end at offsets
  // such as (-6, -10) and (-10, -6), and the notches between them lie 4 from the centre.
  std::int32_t u = RoundHalfEven(m * 3.0 / 5.0);
  const DevicePoint points[13] = {
      {x1 - u, y1 - m}, {x1, y1 - m + u}, {x1 + u, y1 - m}, {x1 + m, y1 - u}, {x1 + m - u, y1},
      {x1 + m, y1 + u}, {x1 + u, y1 + m}, {x1, y1 + m - u}, {x1 - u, y1 + m}, {x1 - m, y1 + u},
      {x1 - m + u, y1}, {x1 - m, y1 - u}, {x1 - u, y1 - m}};
  dev.Polygon(points, 13);
  return m;
}

// Draws with the pen the caller has selected. Returns the radius or half side of a centred shape,
// 0 for lines and rectangles, and -1 for an unknown code, which draws nothing.
std::int32_t DrawFigure(platform::Device& dev, const DrawingResources& res, int code, DevicePoint a, DevicePoint b) {
  if (code == core::KindLine || code == core::KindDottedLine) {
    dev.MoveTo(a.x, a.y);
    dev.LineTo(b.x, b.y);
    return 0;
  }
  // Stroked as four lines rather than with Rectangle, so the inside stays unpainted and the two
  // corners may come in any order.
  if (code == core::KindRectangle) {
    dev.MoveTo(a.x, a.y);
    dev.LineTo(b.x, a.y);
    dev.LineTo(b.x, b.y);
    dev.LineTo(a.x, b.y);
    dev.LineTo(a.x, a.y);
    return 0;
  }
  if (code >= core::KindCircle && code <= core::KindCircle + 9)
    return DrawCircle(dev, res, a.x, a.y, b.x, b.y, code - core::KindCircle);
  if (code >= core::KindSquare && code <= core::KindSquare + 9)
    return DrawSquare(dev, res, a.x, a.y, b.x, b.y, code - core::KindSquare);
  if (code >= core::KindTriangle && code <= core::KindTriangle + 9)
    return DrawTriangle(dev, res, a.x, a.y, b.x, b.y, code - core::KindTriangle);
  if (code >= core::KindCross && code <= core::KindCross + 9)
    return DrawCross(dev, res, a.x, a.y, b.x, b.y, code - core::KindCross);
  return -1;
}

// The box that encloses the figure as DrawFigure paints it, with a margin. A line from (10, 20) to
// (4, 30) gives (2, 18, 13, 33). Unknown codes are boxed by their two points.
FigureBounds FigureBox(int code, DevicePoint a, DevicePoint b) {
  std::int32_t reach = 0;
  bool centred = true;
  if ((code >= core::KindCircle && code <= core::KindCircle + 9) ||
      (code >= core::KindTriangle && code <= core::KindTriangle + 9)) {
    // For a triangle this is more than needed at the sides and below, as only the top corner lies
    // a full radius away along an axis.
    reach = RoundHalfEven(Distance(a.x - b.x, a.y - b.y));
  } else if ((code >= core::KindSquare && code <= core::KindSquare + 9) ||
             (code >= core::KindCross && code <= core::KindCross + 9)) {
    reach = Larger(a.x - b.x, a.y - b.y);
  } else {
    centred = false;
  }
  // One pixel for the outline's width, one more for rounding inside the painter.
  constexpr std::int32_t margin = 2;
  if (centred) return {a.x - reach - margin, a.y - reach - margin, a.x + reach + margin + 1, a.y + reach + margin + 1};
  return {std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::max(a.x, b.x) + margin + 1,
          std::max(a.y, b.y) + margin + 1};
}

void DrawFigures(const RenderPass& pass) {
  platform::Device& dev = pass.dev;
  dev.SetBackMode(platform::BackMode::Transparent);
  const core::FigureList& list = pass.ws.Figures;
  // The clamp keeps a count out of range from reading past the list.
  int count = std::clamp<int>(list.Count, 0, core::MaxFigures);
  for (int i = 0; i < count; ++i) {
    const core::FigureDecoration& f = list.Items[i];
    int code = f.KindCode;
    dev.SelectPen(pass.Pen(code == core::KindDottedLine ? PenDotted : PenThin));
    DevicePoint a = DecorationToDevice(f.X1, f.Y1, pass.scale, pass.orgX, pass.orgY);
    DevicePoint b = DecorationToDevice(f.X2, f.Y2, pass.scale, pass.orgX, pass.orgY);
    DrawFigure(dev, pass.res, code, a, b);
  }
  // The device is left in Copy mode for whatever is drawn next.
  dev.SetRasterOp(platform::RasterOp::Copy);
}

// The right and bottom limits of the decorations, measured from 0 in stored coordinates, without
// scale or origin. Parts left of or above 0 do not count.
platform::DevicePoint DecorationExtent(const core::Workspace& ws) {
  std::int32_t x = 0, y = 0;
  auto raise = [&](std::int32_t rx, std::int32_t ry) {
    x = std::max(x, rx);
    y = std::max(y, ry);
  };
  const core::FigureList& figures = ws.Figures;
  int figureCount = std::clamp<int>(figures.Count, 0, core::MaxFigures);
  for (int i = 0; i < figureCount; ++i) {
    const core::FigureDecoration& f = figures.Items[i];
    int code = f.KindCode;
    if (code >= core::KindLine && code <= core::KindRectangle) {
      raise(std::max(f.X1, f.X2), std::max(f.Y1, f.Y2));
    } else if (code >= core::KindCircle && code <= core::KindCircle + 9) {
      std::int32_t r = RoundHalfEven(Distance(f.X1 - f.X2, f.Y1 - f.Y2));
      raise(f.X1 + r, f.Y1 + r);
    } else if ((code >= core::KindSquare && code <= core::KindSquare + 9) ||
               (code >= core::KindCross && code <= core::KindCross + 9)) {
      std::int32_t h = Larger(f.X1 - f.X2, f.Y1 - f.Y2);
      raise(f.X1 + h, f.Y1 + h);
    } else if (code >= core::KindTriangle && code <= core::KindTriangle + 9) {
      std::int32_t r = RoundHalfEven(Distance(f.X1 - f.X2, f.Y1 - f.Y2));
      std::int32_t a = RoundHalfEven(std::sqrt(3.0) * r / 2.0);
      raise(f.X1 + a, f.Y1 + RoundHalfEven(r / 2.0));
    }
  }
  // The margin of 5 goes on after the figures and before the texts, so texts are compared with the
  // widened extent; with no decorations the result is (5, 5).
  x += 5;
  y += 5;
  std::int32_t h = std::abs(ws.FancyFont.Height);
  std::int32_t half = (h + 1) / 2;
  const core::TextList& texts = ws.Texts;
  int textCount = std::clamp<int>(texts.Count, 0, core::MaxTexts);
  for (int i = 0; i < textCount; ++i) {
    const core::TextDecoration& t = texts.Items[i];
    std::int32_t n = static_cast<std::int32_t>(t.Text.size());
    // The width is estimated from the byte count, half a font height for each byte, plus one half
    // height to spare: with h = 16, five bytes give 8 + 32 + 8 = 48.
    std::int32_t width = half * (n % 2) + (n / 2) * h + half;
    raise(t.X + width, t.Y + h / 3 + h);
  }
  return {x, y};
}

}  // namespace map
