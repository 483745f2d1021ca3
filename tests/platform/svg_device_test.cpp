#include "platform/svg_device.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <limits>
#include <vector>

#include "platform/painter_device.h"
#include "platform/svg_device_text.h"
#include "platform/text_codec.h"

using namespace platform;

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

const FontSpec Mincho12{Utf8ToSjis("ＭＳ 明朝"), -12, 0, false, false, false};

}  // namespace

TEST(SvgDevice, HatchesAndTilesBecomePatternsOncePerLook) {
  SvgDevice dev;
  BrushSpec hatch;
  hatch.kind = BrushKind::Hatch;
  hatch.hatch = HatchStyle::Horizontal;
  hatch.colour = 0xFF0000;
  const DevicePoint square[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
  const DevicePoint further[4] = {{40, 0}, {56, 0}, {56, 16}, {40, 16}};
  dev.SelectBrush(hatch);
  dev.SetBackMode(BackMode::Transparent);
  dev.Polygon(square, 4);
  dev.Polygon(further, 4);
  dev.SetBackMode(BackMode::Opaque);
  dev.SetBackColour(0x00FF00);
  dev.Polygon(square, 4);
  std::string svg = dev.Finish(16, 16, false);
  SCOPED_TRACE(svg);
  EXPECT_EQ(Count(svg, "<pattern "), 2);
  EXPECT_EQ(Count(svg, "fill=\"url(#p0)\""), 1);  // both squares in one path
  EXPECT_EQ(Count(svg, "fill=\"url(#p1)\""), 1);
  EXPECT_EQ(Count(svg, "<rect width=\"8\" height=\"8\" fill=\"#00FF00\"/>"), 1);  // the opaque hatch's gaps
  EXPECT_EQ(Count(svg, "<path d=\"M0 0h8v1h-8z\" fill=\"#FF0000\"/>"), 2);        // the hatch line, in each
}

// An area's islands share one element; outlines that overlap do not, since in one path an
// overlap could cancel out or show an outline that a later fill would cover.
TEST(SvgDevice, OutlinesOfOneLookShareAPathUnlessTheyOverlap) {
  SvgDevice dev;
  BrushSpec solid;
  solid.kind = BrushKind::Solid;
  solid.colour = 0x0000FF;
  dev.SelectBrush(solid);
  const DevicePoint a[3] = {{0, 0}, {10, 0}, {0, 10}}, b[3] = {{50, 50}, {60, 50}, {50, 60}},
                    c[3] = {{5, 5}, {15, 5}, {5, 15}};
  dev.Polygon(a, 3);
  dev.Polygon(b, 3);
  dev.Polygon(c, 3);  // overlaps a
  dev.MoveTo(0, 0);
  dev.LineTo(5, -5);
  dev.MoveTo(0, 0);  // free lines cross freely: one path
  dev.LineTo(7, 7);
  std::string svg = dev.Finish(100, 100, false);
  SCOPED_TRACE(svg);
  // Filled and outlined, the outlines are written once and used by the fill and the stroke.
  EXPECT_EQ(Count(svg, "<path id=\"o0\" d=\"M0 0l10 0-10 10zM50 50l10 0-10 10z\""), 1);
  EXPECT_EQ(Count(svg, "<use xlink:href=\"#o0\" fill=\"#0000FF\" fill-rule=\"evenodd\" stroke=\"none\"/>"), 1);
  EXPECT_EQ(Count(svg, "<use xlink:href=\"#o0\" fill=\"none\" stroke=\"#000000\""), 1);
  EXPECT_EQ(Count(svg, "d=\"M5 5l10 0-10 10z\""), 1);
  EXPECT_EQ(Count(svg, "<path d=\"M0 0l5-5M0 0l7 7\" fill=\"none\" stroke=\"#000000\""), 1);
  EXPECT_EQ(Count(svg, "<path "), 3);
}

// Path numbers are written in place: small steps, the sign as separator, and the widest
// steps (between the ends of the 32-bit range) all come out whole.
TEST(SvgDevice, PathNumbersOfEveryWidthAreWrittenWhole) {
  constexpr std::int32_t Low = std::numeric_limits<std::int32_t>::min(), High = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::vector<DevicePoint> points;
    const char* data;
  };
  const Case cases[] = {
      {{{0, 0}, {9, 0}, {0, -9}, {10, -10}}, "M0 0l9 0-9-9 10-1"},
      {{{-1, -10}, {-1, -10}, {99, 5}}, "M-1-10l0 0 100 15"},
      {{{Low, High}, {High, Low}, {Low, High}},
       "M-2147483648 2147483647l4294967295-4294967295-4294967295 4294967295"},
  };
  for (const Case& c : cases) {
    SvgDevice dev;
    dev.Polyline(c.points.data(), static_cast<int>(c.points.size()));
    const std::string svg = dev.Finish(10, 10, false);
    EXPECT_EQ(Count(svg, std::string("<path d=\"") + c.data + "\" fill=\"none\""), 1) << svg;
  }
  // Every small step and those just beyond, each after a digit, as the rule of path data
  // writes them: a blank before a number unless it begins with its minus sign.
  std::vector<DevicePoint> walk = {{0, 0}};
  std::string steps = "M0 0l";
  for (int dx = -11; dx <= 11; ++dx)
    for (int dy = -11; dy <= 11; ++dy) {
      walk.push_back({walk.back().x + dx, walk.back().y + dy});
      for (int v : {dx, dy}) steps += (v >= 0 && steps.back() != 'l' ? " " : "") + std::to_string(v);
    }
  SvgDevice stepped;
  stepped.Polyline(walk.data(), static_cast<int>(walk.size()));
  EXPECT_EQ(Count(stepped.Finish(10, 10, false), "<path d=\"" + steps + "\" fill=\"none\""), 1);
  // A long outline after a short one: the room for its numbers grows with it.
  std::vector<DevicePoint> ring;
  for (int i = 0; i < 5000; ++i) ring.push_back({i % 2 ? High : Low, i % 2 ? Low : High});
  std::string data = "M-2147483648 2147483647l";
  for (int i = 1; i < 5000; ++i)
    data += i % 2 == 0 ? "-4294967295 4294967295" : i == 1 ? "4294967295-4294967295" : " 4294967295-4294967295";
  SvgDevice dev;
  dev.Polyline(ring.data(), 3);
  dev.Polyline(ring.data(), static_cast<int>(ring.size()));
  EXPECT_EQ(Count(dev.Finish(10, 10, false), data + "\" fill=\"none\""), 1);
}

// Texts are measured as the image devices measure them, so the legend's columns, laid out
// from these widths, sit where they do in a PNG; blanks that line up numbers are kept.
TEST(SvgDevice, TextsAreMeasuredAsOnAnImageAndKeepTheirBlanks) {
  const std::string texts[] = {" 959502", " 1324473", "～", Utf8ToSjis("東京a"), Utf8ToSjis(" ～ ")};
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  PainterDevice painted(painter);
  SvgDevice dev;
  for (const FontSpec& font : {Mincho12, FontSpec{Utf8ToSjis("ＭＳ ゴシック"), 16, 700, true, false, false}}) {
    painted.SelectFont(font);
    dev.SelectFont(font);
    for (const std::string& text : texts) {
      TextSize expected = painted.GetTextExtent(text), got = dev.GetTextExtent(text);
      EXPECT_EQ(got.width, expected.width) << SjisToUtf8(text);
      EXPECT_EQ(got.height, expected.height) << SjisToUtf8(text);
    }
  }
  painted.SelectFont(Mincho12);
  dev.SelectFont(Mincho12);
  TextSize size = painted.GetTextExtent(" 959502");
  dev.SetBackMode(BackMode::Opaque);
  dev.SetTextAlign(TextAlign::CenterTop);
  dev.TextOut(100, 10, " 959502");
  dev.SetTextAlign(TextAlign::LeftTop);
  dev.SetBackMode(BackMode::Transparent);
  dev.TextOut(0, 30, Utf8ToSjis("東京都<&>"));  // wider than the first in a fixed-pitch face
  std::string svg = dev.Finish(200, 50);
  SCOPED_TRACE(svg);
  const std::string left = std::to_string(100 - size.width / 2);
  EXPECT_EQ(Count(svg, "<rect x=\"" + left + "\" y=\"10\" width=\"" + std::to_string(size.width) + "\" height=\"" +
                           std::to_string(size.height) + "\" fill=\"#FFFFFF\"/>"),
            1);
  EXPECT_EQ(Count(svg, "<text xml:space=\"preserve\" x=\"" + left + "\""), 1);
  EXPECT_EQ(Count(svg, "textLength=\"" + std::to_string(size.width) + "\""), 1);
  EXPECT_EQ(Count(svg, "> 959502</text>"), 1);
  EXPECT_EQ(Count(svg, ">東京都&lt;&amp;&gt;</text>"), 1);
  EXPECT_EQ(Count(svg, "<rect "), 2);  // the white page and the opaque cell, none for the transparent text
}

// The configured face first, then the face the program installs in its stead, as the
// substitution table spells it, then a generic family.
TEST(SvgDevice, FontsAreNamedWithTheirSubstituteAndAGenericFamily) {
  struct Case {
    const char* face;
    const char* generic;
  } cases[] = {{"ＭＳ 明朝", "serif"}, {"ＭＳ Ｐゴシック", "sans-serif"}};
  for (const Case& c : cases) {
    QFont font = PainterDevice::ToQFont({Utf8ToSjis(c.face), -12, 0, false, false, false});
    std::string list = FontFamilyList(font);
    SCOPED_TRACE(list);
    QStringList substitutes = QFont::substitutes(QString::fromUtf8(c.face));
    ASSERT_FALSE(substitutes.isEmpty());
    std::string second = QString::fromStdString(list).section(", ", 1, 1).toLower().toStdString();
    EXPECT_EQ(list.rfind(std::string("'") + c.face + "', ", 0), 0u);
    EXPECT_EQ(second, "'" + substitutes.first().toLower().toStdString() + "'");
    EXPECT_EQ(list.substr(list.rfind(", ") + 2), c.generic);
  }
  EXPECT_EQ(FontFamilyList(QFont("It's")).rfind("'It\\'s', ", 0), 0u);
}

TEST(SvgDevice, DottedLinesKeepTheirMeaning) {
  SvgDevice dev;
  dev.SelectPen({PenStyle::Dot, 0, 0});
  dev.MoveTo(0, 0);
  dev.LineTo(10, 0);
  dev.LineTo(10, 10);
  std::string svg = dev.Finish(200, 50);
  EXPECT_EQ(Count(svg, "d=\"M0 0l10 0 0 10\""), 1);
  EXPECT_EQ(Count(svg, "<use "), 2);  // gaps under, dots on top
  EXPECT_NE(svg.find("stroke-dasharray=\"1,1\""), std::string::npos);
}

// Dotted outlines of areas (border styles with a dotted first line) paint their gaps in the
// background colour on an opaque background, as the image devices do; transparent leaves them.
TEST(SvgDevice, DottedPolygonOutlinesKeepTheBackgroundMode) {
  const DevicePoint square[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
  for (BackMode mode : {BackMode::Opaque, BackMode::Transparent}) {
    SvgDevice dev;
    dev.SetBackMode(mode);
    dev.SetBackColour(0x00FF00);
    dev.SelectPen({PenStyle::Dot, 0, 0});
    dev.Polygon(square, 4);
    std::string svg = dev.Finish(16, 16, false);
    bool opaque = mode == BackMode::Opaque;
    SCOPED_TRACE(svg);
    EXPECT_EQ(Count(svg, "d=\"M0 0l16 0 0 16-16 0z\""), 1);
    EXPECT_EQ(Count(svg, "<use "), opaque ? 2 : 0);
    EXPECT_EQ(Count(svg, "stroke=\"#00FF00\" stroke-width=\"1\""), opaque ? 1 : 0);
    EXPECT_EQ(svg.rfind("stroke-dasharray") > svg.rfind("#00FF00") || !opaque, true);  // dots on top
  }
}
