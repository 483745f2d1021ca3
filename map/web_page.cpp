/*
 * Draws the map into an SVG text and builds a page around it by appending to one string. The facts
 * of the areas are gathered once, already escaped, and feed both the outlines over the picture and
 * the table, so the two agree. Entry i of the facts, the outline paths and the circle paths stands
 * for area i + 1. Picture and outlines take the same scale, which keeps them on top of each other.
 */
#include "map/web_page.h"

#include <algorithm>

#include "core/statistics.h"
#include "core/text_utils.h"
#include "map/area_outlines.h"
#include "map/legend_text.h"
#include "map/render_pipeline.h"
#include "map/web_page_script.h"
#include "platform/svg_device.h"
#include "platform/text_codec.h"

namespace map {
namespace {

// Text from the data file or the map file goes into the page as text only, never as markup.
std::string Html(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // The cast keeps the bytes of multi-byte UTF-8 characters, which are negative where char
        // is signed and would fail the test. Control characters other than tab are dropped, line
        // breaks included.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

// The result is ready for element text and for quoted attributes; escaping it again would show the
// entities themselves.
std::string Text(const std::string& sjis) { return Html(platform::SjisToUtf8(core::TrimmedField(sjis))); }

// What the page tells of one area: its name, its value text ("" for none) and class range.
struct AreaFacts {
  // All three hold escaped HTML. An empty value with hasValue set marks a table row that has no
  // value to show.
  std::string name, value, range;
  bool hasValue = false;       // a data map's area with a row in the table
  long double number = 0.0L;   // the value, when valid
  int cls = core::NoClass;
};

// "下限 ～ 上限" of class k (0-based), an open end left out, as the legend writes the ranges.
std::string RangeText(const core::Workspace& ws, int k, int classes) {
  // Limit k - 1 is the lower end of class k and limit k the upper. With three classes and limits
  // 10 and 20, class 0 reads "～ 10", class 1 "10 ～ 20" and class 2 "20 ～".
  const std::string low = k > 0 ? core::TrimmedField(ws.ClassLimits[k - 1]) : std::string();
  const std::string high = k < classes - 1 ? core::TrimmedField(ws.ClassLimits[k]) : std::string();
  return Html(platform::SjisToUtf8(low + (low.empty() ? "" : " ") + "\x81\x60" + (high.empty() ? "" : " ") + high));
}

std::vector<AreaFacts> Facts(const core::Workspace& ws) {
  // The clamp also keeps a negative count from turning into a huge vector size below.
  const int areas = std::clamp<int>(ws.MapAreaCount, 0, core::MaxAreas);
  const bool data = ws.MapKind == core::MapChoropleth || ws.MapKind == core::MapCircle;
  // With 0 rows, as on a blank map, every area gets its name from the map and nothing else.
  const int rows = data ? core::TableRows(ws) : 0;
  const core::ClassBounds bounds = core::ReadClassBounds(ws.ClassLimits);
  std::vector<AreaFacts> facts(static_cast<std::size_t>(areas));
  for (int a = 1; a <= areas; ++a) {
    AreaFacts& f = facts[static_cast<std::size_t>(a - 1)];
    f.name = a <= rows ? Text(ws.AreaName[a]) : std::string();
    if (f.name.empty()) f.name = Text(ws.MapArea[a].Name);
    if (a > rows) continue;
    f.hasValue = true;
    const long double v = ws.Value[a];
    // The row stays in the table, but with an empty value, number 0 and no class, so number may be
    // read only when value is not empty.
    if (core::IsInvalidValue(v)) continue;
    f.number = v;
    f.value = Text(ws.ValueText[a]);
    if (ws.MapKind != core::MapChoropleth) continue;
    f.cls = core::ClassOf(bounds, ws.ClassMethod, v);
    if (f.cls != core::NoClass) f.range = RangeText(ws, f.cls, bounds.count);
  }
  return facts;
}

// The picture without its XML declaration, which has no place inside a page.
std::string InlineSvg(std::string svg) {
  // Without a line break find gives npos, and npos + 1 wraps to 0, so nothing is erased.
  if (svg.compare(0, 5, "<?xml") == 0) svg.erase(0, svg.find('\n') + 1);
  return svg;
}

void AppendOutlines(std::string& page, const std::vector<std::string>& paths, const std::vector<std::string>& circles,
                    const std::vector<AreaFacts>& facts, Extent extent) {
  const std::string w = std::to_string(extent.width), h = std::to_string(extent.height);
  page += "<svg class=\"hit\" tabindex=\"-1\" role=\"group\" aria-label=\"区域\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
          "\" viewBox=\"0 0 " + w + " " + h + "\" fill-rule=\"nonzero\">\n";
  for (std::size_t i = 0; i < paths.size() && i < facts.size(); ++i) {
    if (paths[i].empty()) continue;
    const AreaFacts& f = facts[i];
    std::string label = f.name;
    if (f.hasValue) label += " " + (f.value.empty() ? std::string("値なし") : f.value);
    if (!f.range.empty()) label += " (" + f.range + ")";
    page += "<path tabindex=\"0\" aria-label=\"" + label + "\" data-n=\"" + f.name + "\"";
    // An empty data-v differs from a missing one: the script shows "なし" for the first and no value
    // line for the second.
    if (f.hasValue) page += " data-v=\"" + f.value + "\"";
    if (!f.range.empty()) page += " data-r=\"" + f.range + "\"";
    page += " d=\"" + paths[i] + "\"/>\n";
  }
  // A circle reaches over its neighbours: it answers for its own area, on top as drawn.
  for (std::size_t i = 0; i < circles.size() && i < facts.size(); ++i) {
    if (circles[i].empty()) continue;
    const AreaFacts& f = facts[i];
    // No tabindex or label here: the keyboard reaches the area once, through its outline above.
    page += "<path data-n=\"" + f.name + "\" data-v=\"" + f.value + "\" d=\"" + circles[i] + "\"/>\n";
  }
  page += "</svg>\n";
}

// The legend's lines after the title, as the text copy gives them.
void AppendLegend(std::string& page, const core::Workspace& ws) {
  const std::string text = LegendText(ws);
  std::string items;
  // Starting at the first line break skips the title. Each line lies between two breaks, so
  // "T\r\nA\r\nB\r\n" gives A and B, and text after the last break is left out.
  std::size_t at = text.find("\r\n");
  while (at != std::string::npos) {
    const std::size_t next = text.find("\r\n", at + 2);
    if (next == std::string::npos) break;
    const std::string line = Html(platform::SjisToUtf8(text.substr(at + 2, next - at - 2)));
    // Trimming serves only the test for blank lines; the line is written with its spaces, which
    // the style sheet preserves.
    if (!core::TrimmedField(line).empty()) items += "<li>" + line + "</li>\n";
    at = next;
  }
  if (!items.empty()) page += "<ul class=\"legend\" aria-label=\"凡例\">\n" + items + "</ul>\n";
}

void AppendTable(std::string& page, const core::Workspace& ws, const std::vector<AreaFacts>& facts) {
  const bool classes = ws.MapKind == core::MapChoropleth;
  page += "<table id=\"data\">\n<thead><tr>";
  for (const char* head : {"番号", "区域名", "値", "区分"}) {
    // The header cells must match the cells of each row below, because the script pairs them by
    // column index.
    if (!classes && std::string(head) == "区分") continue;
    page += std::string("<th scope=\"col\"><button type=\"button\">") + head + "</button></th>";
  }
  page += "</tr></thead>\n<tbody>\n";
  char number[64];
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const AreaFacts& f = facts[i];
    if (!f.hasValue) continue;
    // data-k is the sort key: read as a number, it puts 10 after 9, where a text comparison would
    // not. The name cell has none and sorts by its text.
    page += "<tr><td class=\"n\" data-k=\"" + std::to_string(i + 1) + "\">" + std::to_string(i + 1) + "</td><td>" +
            f.name + "</td>";
    // Stays empty for a row without a value, which the script then sorts last.
    std::string key;
    if (!f.value.empty()) {
      // 17 significant digits tell any two doubles apart, and a double is what the script makes of
      // the key.
      std::snprintf(number, sizeof number, "%.17Lg", f.number);
      key = number;
    }
    page += "<td class=\"n\" data-k=\"" + key + "\">" + f.value + "</td>";
    if (classes) {
      // The key is the class number, so the column sorts in class order and not by the wording of
      // the ranges.
      const std::string k = f.cls == core::NoClass ? std::string() : std::to_string(f.cls);
      page += "<td data-k=\"" + k + "\">" + f.range + "</td>";
    }
    page += "</tr>\n";
  }
  page += "</tbody>\n</table>\n";
}

}  // namespace

std::string SvgPicture(const core::Workspace& ws, const DrawingResources& res, Extent extent, double scale,
                       std::uint8_t flags) {
  platform::SvgDevice dev;
  // An outline's step takes a few bytes; more are reserved than most maps use.
  dev.Reserve(std::size_t(8) * static_cast<std::size_t>(std::max<std::int32_t>(ws.LastPoint, 0)) + 65536);
  dev.SetPatternScale(scale);
  DrawMapToCanvas(ws, res, dev, scale, flags, 0, 0);
  return dev.Finish(extent.width, extent.height);
}

std::string WebPage(const core::Workspace& ws, const DrawingResources& res, Extent extent, double scale,
                    std::uint8_t flags) {
  const std::string picture = InlineSvg(SvgPicture(ws, res, extent, scale, flags));
  const std::vector<AreaFacts> facts = Facts(ws);
  const std::string title = Text(ws.DataTitle);
  std::string page;
  page.reserve(picture.size() * 2 + 65536);
  page += "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
          (title.empty() ? std::string("地図") : title) + "</title>\n<style>" + WebPageStyle + "</style>\n</head>\n<body>\n";
  if (!title.empty()) page += "<h1>" + title + "</h1>\n";
  page += "<div class=\"map\" id=\"map\">\n" + picture;
  AppendOutlines(page, AreaOutlinePaths(ws, res, scale), AreaCirclePaths(ws, scale), facts, extent);
  // The tooltip sits inside the map box because the script places it relative to that box.
  page += "<div id=\"tip\" role=\"tooltip\" hidden></div>\n</div>\n";
  if (ws.MapKind == core::MapChoropleth || ws.MapKind == core::MapCircle) {
    AppendLegend(page, ws);
    AppendTable(page, ws, facts);
  }
  // The script comes last because it looks up the map, the tooltip and the table as soon as it
  // runs.
  page += std::string("<script>") + WebPageScript + "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace map
