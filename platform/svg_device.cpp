#include "platform/svg_device.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

#include "platform/svg_device_text.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

// Outlines in one <path> are checked against each other for overlap; past this many a new
// element starts, which keeps the check cheap.
constexpr std::size_t MaxFilledPerPath = 256;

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

// Writes a number of path data at `at` (with room for 21 bytes) and returns its end: a blank
// separates it from a digit before it (`begin` is the start of the data), a minus sign
// separates itself. Path data holds millions of numbers: they are written in place.
char* PutNumber(char* at, const char* begin, std::int64_t v) {
  if (v >= 0 && at > begin && at[-1] >= '0' && at[-1] <= '9') *at++ = ' ';
  // Most steps of an outline are a pixel or a few.
  if (v >= 0 && v <= 9) {
    *at++ = static_cast<char>('0' + v);
    return at;
  }
  if (v < 0 && v >= -9) {
    *at++ = '-';
    *at++ = static_cast<char>('0' - v);
    return at;
  }
  return std::to_chars(at, at + 20, v).ptr;
}

// A number of at most this size, written after a digit, takes two bytes: its blank or minus
// sign, then its digit. Most steps of an outline are such a pair.
constexpr int SmallStep = 9;

const char* SmallNumberTexts() {
  static const auto table = [] {
    std::array<char, 2 * (2 * SmallStep + 1)> t{};
    for (int v = -SmallStep; v <= SmallStep; ++v) {
      t[2 * (v + SmallStep)] = v < 0 ? '-' : ' ';
      t[2 * (v + SmallStep) + 1] = static_cast<char>('0' + (v < 0 ? -v : v));
    }
    return t;
  }();
  return table.data() + 2 * SmallStep;  // indexed by 2 * v
}

// Appends a number to path data, as PutNumber writes it.
void Number(std::string& out, std::int64_t v) {
  const std::size_t start = out.size();
  out.resize(start + 21);
  const char* end = PutNumber(out.data() + start, out.data(), v);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

// The set cells of a tile as one path: a rectangle per run of set cells in a row.
std::string TileCells(const std::array<std::uint8_t, 8>& rows) {
  std::string d;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8;) {
      if (!(rows[y] & (0x80 >> x))) {
        ++x;
        continue;
      }
      int from = x;
      while (x < 8 && (rows[y] & (0x80 >> x))) ++x;
      d += "M";
      Number(d, from);
      Number(d, y);
      d += "h";
      Number(d, x - from);
      d += "v1h";
      Number(d, from - x);
      d += "z";
    }
  return d;
}

}  // namespace

SvgDevice::SvgDevice() = default;
SvgDevice::~SvgDevice() = default;

void SvgDevice::Reserve(std::size_t bytes) {
  body_.reserve(bytes);
  // A document of megabytes is written into fresh memory: in pages of 2 MiB it takes over a
  // thousand page faults fewer.
  constexpr std::uintptr_t Huge = std::uintptr_t(1) << 21;
  const auto from = (reinterpret_cast<std::uintptr_t>(body_.data()) + Huge - 1) & ~(Huge - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(body_.data()) + body_.capacity()) & ~(Huge - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void SvgDevice::SelectPen(const PenSpec& pen) {
  FlushRun();
  pen_ = pen;
}
void SvgDevice::SelectBrush(const BrushSpec& brush) { brush_ = brush; }
void SvgDevice::SelectFont(const FontSpec& font) {
  if (font == font_) return;
  font_ = font;
  metrics_.reset();
}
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

SvgTextMetrics& SvgDevice::Text() {
  if (!metrics_) metrics_ = std::make_unique<SvgTextMetrics>(font_);
  return *metrics_;
}

std::string SvgDevice::Stroke() const {
  if (pen_.style == PenStyle::Null) return " stroke=\"none\"";
  int width = std::abs(pen_.width);
  std::string s = " stroke=\"" + HexColour(pen_.colour) + "\" stroke-width=\"" + N(width <= 1 ? 1 : width) + "\"";
  if (width > 1) s += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  else if (pen_.style == PenStyle::Dot) {
    // Each dot and gap Trunc(scale) pixels long, as the image devices draw them.
    const std::string dot = N(static_cast<std::int64_t>(std::clamp(std::trunc(patternScale_), 1.0, 1000.0)));
    s += " stroke-dasharray=\"" + dot + "," + dot + "\"";
  }
  return s;
}

std::string SvgDevice::Fill() {
  switch (brush_.kind) {
    case BrushKind::Hollow: return " fill=\"none\"";
    case BrushKind::Solid: return " fill=\"" + HexColour(brush_.colour) + "\"";
    case BrushKind::Hatch:
    case BrushKind::Pattern: break;
  }
  // A large map fills thousands of outlines with a few brushes: each look is made once.
  for (const CachedFill& c : fills_)
    if (c.brush == brush_ && c.mode == mode_ && c.back == back_) return c.fill;
  bool hatch = brush_.kind == BrushKind::Hatch;
  bool opaque = !hatch || mode_ == BackMode::Opaque;
  std::string Transform;
  if (patternScale_ != 1.0) {
    char text[64];
    std::snprintf(text, sizeof text, " patternTransform=\"scale(%.6g)\"", patternScale_);
    Transform = text;
  }
  std::string content;
  if (opaque) content += "<rect width=\"8\" height=\"8\" fill=\"" + HexColour(hatch ? back_ : brush_.clearColour) + "\"/>";
  std::string cells = TileCells(hatch ? HatchRows(brush_.hatch) : brush_.rows);
  if (!cells.empty()) content += "<path d=\"" + cells + "\" fill=\"" + HexColour(brush_.colour) + "\"/>";
  auto it = patterns_.find(content + Transform);
  if (it == patterns_.end()) {
    std::string id = "p" + N(static_cast<std::int64_t>(patterns_.size()));
    defs_ += "<pattern id=\"" + id + "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"" + Transform + ">" +
             content + "</pattern>\n";
    it = patterns_.emplace(content + Transform, id).first;
  }
  fills_.push_back({brush_, mode_, back_, " fill=\"url(#" + it->second + ")\""});
  return fills_.back().fill;
}

void SvgDevice::AddOutline(const DevicePoint* points, int count, bool closed, bool filled, const std::string& look,
                           const std::vector<std::string>& overlays) {
  // Written into a buffer kept from outline to outline, with room for the longest numbers (a
  // difference of two 32-bit values and a blank: 12 bytes) and the 20 PutNumber may look
  // ahead; the outline's box is found on the way.
  const std::size_t room = 24 * static_cast<std::size_t>(count) + 3 + 20;
  if (outline_.size() < room) outline_.resize(room);
  char* const begin = outline_.data();
  char* at = begin;
  *at++ = 'M';
  at = PutNumber(at, begin, points[0].x);
  at = PutNumber(at, begin, points[0].y);
  *at++ = 'l';
  std::int32_t left = points[0].x, right = left, top = points[0].y, bottom = top;
  const char* const small = SmallNumberTexts();
  for (int i = 1; i < count; ++i) {
    const std::int32_t x = points[i].x, y = points[i].y;
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
    const std::int64_t dx = std::int64_t(x) - points[i - 1].x, dy = std::int64_t(y) - points[i - 1].y;
    // Past the first step the data ends in a digit, so a step of a pixel or a few is four
    // bytes from the table.
    if (i > 1 && dx >= -SmallStep && dx <= SmallStep && dy >= -SmallStep && dy <= SmallStep) {
      std::memcpy(at, small + 2 * dx, 2);
      std::memcpy(at + 2, small + 2 * dy, 2);
      at += 4;
      continue;
    }
    at = PutNumber(at, begin, dx);
    at = PutNumber(at, begin, dy);
  }
  if (closed) *at++ = 'z';
  // The outline reaches half the pen beyond the points.
  const std::int64_t reach = std::abs(pen_.width) / 2 + 1;
  const Box box{left - reach, top - reach, right + reach, bottom + reach};
  // Filled outlines join a path only when they overlap none of it: in one path an overlap
  // could cancel out (winding, alternate fill) or show an outline a later fill would cover.
  bool joins = path_.open && path_.look == look && path_.overlays == overlays;
  if (joins && filled) {
    joins = path_.filled.size() < MaxFilledPerPath &&
            std::none_of(path_.filled.begin(), path_.filled.end(), [&](const Box& b) { return b.Meets(box); });
  }
  if (!joins) {
    FlushPath();
    // Outlines drawn in more than one look are written once and shown by each look in turn.
    if (overlays.empty()) body_ += "<path d=\"";
    else body_ += "<defs><path id=\"o" + N(shapes_++) + "\" d=\"";
    path_.open = true;
    path_.data = body_.size();
    path_.look = look;
    path_.overlays = overlays;
  }
  if (filled) path_.filled.push_back(box);
  body_.append(begin, static_cast<std::size_t>(at - begin));
}

void SvgDevice::FlushPath() {
  if (path_.open && path_.overlays.empty()) {
    body_ += '"';
    body_ += path_.look;
    body_ += "/>\n";
  } else if (path_.open) {
    const std::string use = "<use xlink:href=\"#o" + N(shapes_ - 1) + "\"";
    body_ += "\"/></defs>\n";
    body_ += use + path_.look + "/>\n";
    for (const std::string& overlay : path_.overlays) body_ += use + overlay + "/>\n";
  }
  // Cleared, not replaced: the next path reuses the storage.
  path_.open = false;
  path_.look.clear();
  path_.overlays.clear();
  path_.filled.clear();
}

void SvgDevice::Write(const std::string& element) {
  FlushPath();
  body_ += element;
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

bool SvgDevice::DottedOverGaps() const {
  return pen_.style == PenStyle::Dot && std::abs(pen_.width) <= 1 && mode_ == BackMode::Opaque;
}

bool SvgDevice::ThinStroke() const { return pen_.style != PenStyle::Null && std::abs(pen_.width) <= 1; }

std::vector<std::string> SvgDevice::StrokeLooks() const {
  // A one-pixel stroke centred on whole coordinates would straddle two pixels: moved by half a
  // pixel it covers the pixel right of and below each point, the one the bitmap lights.
  const std::string shift = ThinStroke() ? " transform=\"translate(.5 .5)\"" : "";
  std::vector<std::string> looks;
  // The gaps of a dotted line take the background colour on an opaque background.
  if (DottedOverGaps()) looks.push_back(" fill=\"none\" stroke=\"" + HexColour(back_) + "\" stroke-width=\"1\"" + shift);
  looks.push_back(" fill=\"none\"" + Stroke() + shift);
  return looks;
}

void SvgDevice::Polygon(const DevicePoint* points, int count) {
  FlushRun();
  if (count < 2) return;
  std::string fill = Fill();
  bool filled = brush_.kind != BrushKind::Hollow;
  fill += fill_ == FillMode::Winding ? " fill-rule=\"nonzero\"" : " fill-rule=\"evenodd\"";
  if (!ThinStroke()) {
    AddOutline(points, count, true, filled, fill + Stroke(), {});
    return;
  }
  std::vector<std::string> strokes = StrokeLooks();
  if (!filled) {
    const std::string first = strokes.front();
    strokes.erase(strokes.begin());
    AddOutline(points, count, true, false, first, strokes);
    return;
  }
  AddOutline(points, count, true, true, fill + " stroke=\"none\"", strokes);
}

void SvgDevice::Polyline(const DevicePoint* points, int count) {
  FlushRun();
  if (count < 2) return;
  std::vector<std::string> strokes = StrokeLooks();
  const std::string first = strokes.front();
  strokes.erase(strokes.begin());
  AddOutline(points, count, false, false, first, strokes);
}

namespace {

// Half of v, with its ".5" when v is odd.
std::string Half(std::int64_t v) {
  std::string text = N(v / 2);
  if (v % 2 != 0) text = (v < 0 && v / 2 == 0 ? "-" : "") + text + ".5";
  return text;
}

}  // namespace

void SvgDevice::Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  FlushRun();
  // Through the centres of the box's outer pixels, as the bitmap draws it: its outline lies on
  // pixels left..right-1.
  Write("<ellipse cx=\"" + Half(std::int64_t(l) + r) + "\" cy=\"" + Half(std::int64_t(t) + b) + "\" rx=\"" +
        Half(std::max<std::int64_t>(std::llabs(std::int64_t(r) - l) - 1, 0)) + "\" ry=\"" +
        Half(std::max<std::int64_t>(std::llabs(std::int64_t(b) - t) - 1, 0)) + "\"" + Fill() + Stroke() + "/>\n");
}

void SvgDevice::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  FlushRun();
  // A one-pixel outline covers pixels left..right-1 as the bitmap's does; the fill inside it.
  const bool thin = ThinStroke();
  Write("<rect x=\"" + (thin ? Half(2 * std::int64_t(l) + 1) : N(l)) + "\" y=\"" +
        (thin ? Half(2 * std::int64_t(t) + 1) : N(t)) + "\" width=\"" + N(std::int64_t(r) - l - 1) + "\" height=\"" +
        N(std::int64_t(b) - t - 1) + "\"" + Fill() + Stroke() + "/>\n");
}

TextSize SvgDevice::GetTextExtent(const std::string& sjis) { return Text().Extent(sjis); }

void SvgDevice::TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) {
  FlushRun();
  if (sjis.empty()) return;
  const SvgTextMetrics& metrics = Text();
  TextSize size = metrics.Extent(sjis);
  std::int32_t left = align_ == TextAlign::CenterTop ? x - size.width / 2 : x;
  std::string element;
  if (mode_ == BackMode::Opaque)
    element += "<rect x=\"" + N(left) + "\" y=\"" + N(y) + "\" width=\"" + N(size.width) + "\" height=\"" +
               N(size.height) + "\" fill=\"" + HexColour(back_) + "\"/>\n";
  std::string look = " font-family=\"" + Escape(metrics.Families()) + "\" font-size=\"" + N(metrics.PixelSize()) + "\"";
  if (font_.weight >= 600) look += " font-weight=\"bold\"";
  if (font_.italic) look += " font-style=\"italic\"";
  if (font_.underline || font_.strikeOut)
    look += std::string(" text-decoration=\"") + (font_.underline ? "underline" : "") +
            (font_.underline && font_.strikeOut ? " " : "") + (font_.strikeOut ? "line-through" : "") + "\"";
  // The measured width is kept where the reader's font is wider or narrower, so texts placed
  // side by side (the legend's columns) never run into each other.
  if (size.width > 0) look += " textLength=\"" + N(size.width) + "\" lengthAdjust=\"spacingAndGlyphs\"";
  // Blanks are kept: the legend lines up its numbers with leading blanks.
  element += "<text xml:space=\"preserve\" x=\"" + N(left) + "\" y=\"" + N(std::int64_t(y) + metrics.Ascent()) + "\"" +
             look + " fill=\"" + HexColour(text_) + "\">" + Escape(SjisToUtf8(sjis)) + "</text>\n";
  Write(element);
}

void SvgDevice::SetPatternScale(double scale) {
  FlushRun();
  patternScale_ = scale > 0 ? scale : 1.0;
  fills_.clear();
}

std::string SvgDevice::Finish(std::int32_t width, std::int32_t height, bool white) {
  return Finish(width, height, white, 0.0);
}

std::string SvgDevice::Finish(std::int32_t width, std::int32_t height, bool white, double millimetres) {
  FlushRun();
  FlushPath();
  auto side = [millimetres](std::int32_t units) {
    if (millimetres <= 0) return N(units);
    char text[32];
    std::snprintf(text, sizeof text, "%.1fmm", units * millimetres);
    return std::string(text);
  };
  std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  head += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + side(width) + "\" height=\"" + side(height) +
          "\" viewBox=\"0 0 " + N(width) + " " + N(height) + "\" shape-rendering=\"crispEdges\">\n";
  if (!defs_.empty()) head += "<defs>\n" + defs_ + "</defs>\n";
  if (white) head += "<rect width=\"" + N(width) + "\" height=\"" + N(height) + "\" fill=\"#FFFFFF\"/>\n";
  // The body of a large map runs to megabytes: the document is made of it in place, not copied.
  body_.insert(0, head);
  body_ += "</svg>\n";
  std::string doc = std::move(body_);
  body_.clear();
  return doc;
}

}  // namespace platform
