#include "platform/svg_device.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

using namespace platform;

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(SvgDevice, HatchesAndTilesBecomePatternsOncePerLook) {
  SvgDevice dev;
  BrushSpec hatch;
  hatch.kind = BrushKind::Hatch;
  hatch.hatch = HatchStyle::Horizontal;
  hatch.colour = 0xFF0000;
  const DevicePoint square[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
  dev.SelectBrush(hatch);
  dev.SetBackMode(BackMode::Transparent);
  dev.Polygon(square, 4);
  dev.Polygon(square, 4);
  dev.SetBackMode(BackMode::Opaque);
  dev.SetBackColour(0x00FF00);
  dev.Polygon(square, 4);
  std::string svg = dev.Finish(16, 16, false);
  EXPECT_EQ(Count(svg, "<pattern "), 2);
  EXPECT_EQ(Count(svg, "fill=\"url(#p0)\""), 2);
  EXPECT_EQ(Count(svg, "fill=\"url(#p1)\""), 1);
  EXPECT_EQ(Count(svg, "fill=\"#00FF00\""), 1);  // the opaque hatch's gaps
  EXPECT_EQ(Count(svg, "width=\"1\" height=\"1\" fill=\"#FF0000\""), 16);  // one row of 8 in each
}

TEST(SvgDevice, TextsLinesAndDotsKeepTheirMeaning) {
  SvgDevice dev;
  dev.SelectFont({Utf8ToSjis("ＭＳ 明朝"), -16, 0, false, false, false});
  dev.SetBackMode(BackMode::Opaque);
  dev.SetTextAlign(TextAlign::CenterTop);
  EXPECT_EQ(dev.GetTextExtent(Utf8ToSjis("東京a")).width, 40);
  dev.TextOut(100, 10, Utf8ToSjis("東京<&>"));
  dev.SelectPen({PenStyle::Dot, 0, 0});
  dev.MoveTo(0, 0);
  dev.LineTo(10, 0);
  dev.LineTo(10, 10);
  std::string svg = dev.Finish(200, 50);
  EXPECT_NE(svg.find("<rect x=\"72\" y=\"10\" width=\"56\" height=\"16\" fill=\"#FFFFFF\"/>"), std::string::npos);
  EXPECT_NE(svg.find("text-anchor=\"middle\" fill=\"#000000\">東京&lt;&amp;&gt;</text>"), std::string::npos);
  EXPECT_NE(svg.find("font-family=\"ＭＳ 明朝\""), std::string::npos);
  EXPECT_EQ(Count(svg, "<polyline points=\"0,0 10,0 10,10\""), 2);  // gaps under, dots on top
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
    EXPECT_EQ(Count(svg, "<polygon points=\"0,0 16,0 16,16 0,16\""), opaque ? 2 : 1);
    EXPECT_EQ(Count(svg, "stroke=\"#00FF00\" stroke-width=\"1\""), opaque ? 1 : 0);
    EXPECT_EQ(svg.rfind("stroke-dasharray") > svg.rfind("#00FF00") || !opaque, true);  // dots on top
  }
}
