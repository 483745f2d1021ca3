#include "platform/svg_device.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text_codec.h"

namespace platform {
namespace {

std::string Escape(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Control characters are not allowed in XML text.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

std::string N(std::int64_t v) { return std::to_string(v); }

}  // namespace

void SvgDevice::SelectPen(const PenSpec& pen) {
  FlushRun();
  pen_ = pen;
}
void SvgDevice::SelectBrush(const BrushSpec& brush) { brush_ = brush; }
void SvgDevice::SelectFont(const FontSpec& font) { font_ = font; }
void SvgDevice::SetBackMode(BackMode mode) {
  FlushRun();
  mode_ = mode;
}
void SvgDevice::SetBackColour(Rgb colour) {
  FlushRun();
  back_ = colour;
}
void SvgDevice::SetTextColour(Rgb colour) { text_ = colour; }
void SvgDevice::SetTextAlign(TextAlign align) { align_ = align; }
void SvgDevice::SetFillMode(FillMode mode) { fill_ = mode; }
void SvgDevice::SetRasterOp(RasterOp) { FlushRun(); }

void SvgDevice::Points(std::string& out, const DevicePoint* points, int count) const {
  out += " points=\"";
  for (int i = 0; i < count; ++i) {
    if (i) out += ' ';
    out += N(points[i].x) + "," + N(points[i].y);
  }
  out += "\"";
}

std::string SvgDevice::Stroke() const {
  if (pen_.style == PenStyle::Null) return " stroke=\"none\"";
  int width = std::abs(pen_.width);
  std::string s = " stroke=\"" + HexColour(pen_.colour) + "\" stroke-width=\"" + N(width <= 1 ? 1 : width) + "\"";
  if (width > 1) s += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  else if (pen_.style == PenStyle::Dot) s += " stroke-dasharray=\"1,1\"";
  return s;
}

std::string SvgDevice::Fill() {
  switch (brush_.kind) {
    case BrushKind::Hollow: return " fill=\"none\"";
    case BrushKind::Solid: return " fill=\"" + HexColour(brush_.colour) + "\"";
    case BrushKind::Hatch:
    case BrushKind::Pattern: break;
  }
  bool hatch = brush_.kind == BrushKind::Hatch;
  std::array<std::uint8_t, 8> rows = hatch ? HatchRows(brush_.hatch) : brush_.rows;
  std::uint64_t bits = 0;
  for (std::uint8_t r : rows) bits = (bits << 8) | r;
  bool opaque = !hatch || mode_ == BackMode::Opaque;
  Rgb clear = hatch ? back_ : brush_.clearColour;
  auto key = std::make_tuple(static_cast<std::uint8_t>(brush_.kind), brush_.colour,
                             static_cast<std::uint8_t>(opaque), bits, opaque ? clear : 0u, 0u);
  auto it = patterns_.find(key);
  if (it == patterns_.end()) {
    std::string id = "p" + N(static_cast<std::int64_t>(patterns_.size()));
    defs_ += "<pattern id=\"" + id + "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">";
    if (opaque) defs_ += "<rect width=\"8\" height=\"8\" fill=\"" + HexColour(clear) + "\"/>";
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (rows[y] & (0x80 >> x))
          defs_ += "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"1\" height=\"1\" fill=\"" +
                   HexColour(brush_.colour) + "\"/>";
    defs_ += "</pattern>\n";
    it = patterns_.emplace(key, id).first;
  }
  return " fill=\"url(#" + it->second + ")\"";
}

void SvgDevice::FlushRun() {
  if (run_.size() >= 2) {
    std::vector<DevicePoint> run;
    run.swap(run_);
    Polyline(run.data(), static_cast<int>(run.size()));
  }
  run_.clear();
}

void SvgDevice::MoveTo(std::int32_t x, std::int32_t y) {
  FlushRun();
  current_ = {x, y};
}

void SvgDevice::LineTo(std::int32_t x, std::int32_t y) {
  if (run_.empty()) run_.push_back(current_);
  current_ = {x, y};
  run_.push_back(current_);
}

void SvgDevice::Polygon(const DevicePoint* points, int count) {
  FlushRun();
  if (count < 2) return;
  std::string fill = Fill() + (fill_ == FillMode::Winding ? " fill-rule=\"nonzero\"" : " fill-rule=\"evenodd\"");
  body_ += "<polygon";
  Points(body_, points, count);
  if (DottedOverGaps()) {
    // The outline's gaps take the background colour, as those of a dotted line do.
    body_ += fill + " stroke=\"" + HexColour(back_) + "\" stroke-width=\"1\"/>\n<polygon";
    Points(body_, points, count);
    fill = " fill=\"none\"";
  }
  body_ += fill + Stroke() + "/>\n";
}

bool SvgDevice::DottedOverGaps() const {
  return pen_.style == PenStyle::Dot && std::abs(pen_.width) <= 1 && mode_ == BackMode::Opaque;
}

void SvgDevice::Polyline(const DevicePoint* points, int count) {
  FlushRun();
  if (count < 2) return;
  // The gaps of a dotted line take the background colour on an opaque background.
  if (DottedOverGaps()) {
    body_ += "<polyline";
    Points(body_, points, count);
    body_ += " fill=\"none\" stroke=\"" + HexColour(back_) + "\" stroke-width=\"1\"/>\n";
  }
  body_ += "<polyline";
  Points(body_, points, count);
  body_ += " fill=\"none\"" + Stroke() + "/>\n";
}

void SvgDevice::Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  FlushRun();
  body_ += "<ellipse cx=\"" + N((std::int64_t(l) + r) / 2) + "\" cy=\"" + N((std::int64_t(t) + b) / 2) +
           "\" rx=\"" + N(std::llabs(std::int64_t(r) - l) / 2) + "\" ry=\"" + N(std::llabs(std::int64_t(b) - t) / 2) +
           "\"" + Fill() + Stroke() + "/>\n";
}

void SvgDevice::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  FlushRun();
  body_ += "<rect x=\"" + N(l) + "\" y=\"" + N(t) + "\" width=\"" + N(std::int64_t(r) - l - 1) + "\" height=\"" +
           N(std::int64_t(b) - t - 1) + "\"" + Fill() + Stroke() + "/>\n";
}

TextSize SvgDevice::GetTextExtent(const std::string& sjis) {
  std::int32_t h = std::abs(font_.height);
  if (h == 0) h = 12;
  std::int32_t width = 0;
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(sjis[i]);
    bool lead = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < sjis.size();
    width += lead ? h : (h + 1) / 2;
    if (lead) ++i;
  }
  return {width, h};
}

void SvgDevice::TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) {
  FlushRun();
  if (sjis.empty()) return;
  TextSize size = GetTextExtent(sjis);
  std::int32_t left = align_ == TextAlign::CenterTop ? x - size.width / 2 : x;
  if (mode_ == BackMode::Opaque)
    body_ += "<rect x=\"" + N(left) + "\" y=\"" + N(y) + "\" width=\"" + N(size.width) + "\" height=\"" +
             N(size.height) + "\" fill=\"" + HexColour(back_) + "\"/>\n";
  std::string weight = font_.weight >= 600 ? " font-weight=\"bold\"" : "";
  std::string style = font_.italic ? " font-style=\"italic\"" : "";
  // The top of the text cell sits at y; the baseline lies about seven eighths of the height below.
  body_ += "<text x=\"" + N(x) + "\" y=\"" + N(y + size.height * 7 / 8) + "\" font-family=\"" +
           Escape(SjisToUtf8(font_.face)) + "\" font-size=\"" + N(size.height) + "\"" + weight + style +
           (align_ == TextAlign::CenterTop ? " text-anchor=\"middle\"" : "") + " fill=\"" + HexColour(text_) + "\">" +
           Escape(SjisToUtf8(sjis)) + "</text>\n";
}

std::string SvgDevice::Finish(std::int32_t width, std::int32_t height, bool white) {
  FlushRun();
  std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(width) + "\" height=\"" + N(height) +
         "\" viewBox=\"0 0 " + N(width) + " " + N(height) + "\" shape-rendering=\"crispEdges\">\n";
  if (!defs_.empty()) doc += "<defs>\n" + defs_ + "</defs>\n";
  if (white) doc += "<rect width=\"" + N(width) + "\" height=\"" + N(height) + "\" fill=\"#FFFFFF\"/>\n";
  doc += body_;
  doc += "</svg>\n";
  return doc;
}

}  // namespace platform
