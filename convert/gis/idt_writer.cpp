#include "convert/gis/idt_writer.h"

#include <cstdint>

#include "core/text_utils.h"
#include "platform/text_codec.h"

namespace convert::gis {

std::string CommentLine(const std::string& utf8Title) {
  std::string comment;
  for (char c : platform::Utf8ToSjis(utf8Title)) comment.push_back(c == '\r' || c == '\n' || c == '\0' ? ' ' : c);
  // Readers never take line 1 for the header's end, but a title that reads like the end
  // ("@STARTOFPOINTS ...") is not written as one: its "@" becomes the full-width one.
  std::size_t first = comment.find_first_not_of(" \t");
  if (first != std::string::npos && core::AsciiUpper(comment.substr(first, 14)) == "@STARTOFPOINTS") {
    comment.replace(first, 1, platform::Utf8ToSjis("＠"));
  }
  comment = core::CutBytes(comment, 255);
  return comment.empty() ? "MAP" : comment;
}

std::string WriteIdt(const DrawnMap& map, long long* records) {
  std::string out = map.comment + "\r\n";
  out += "@RESOLUTION = " + std::to_string(map.width) + "," + std::to_string(map.height) + "\r\n";
  out += "@INDEXPOSITION = " + std::to_string(map.index.x) + "," + std::to_string(map.index.y) + "\r\n";
  for (const DrawnArea& a : map.areas) {
    out += a.name;
    if (!a.labels.empty()) {
      out += " = ";
      for (std::size_t k = 0; k < a.labels.size(); ++k) {
        out += (k ? "/" : "") + std::to_string(a.labels[k].x) + "," + std::to_string(a.labels[k].y);
      }
    }
    // Readers cut everything from ";": the code is a comment to them, and TIRUMA2 reads it.
    if (!a.code.empty()) out += " ; " + a.code;
    out += "\r\n";
  }
  out += "@STARTOFPOINTS\r\n";

  // The records' room at once: 4 bytes each, a separator before every run, free lines closed.
  std::size_t count = 1;
  for (const DrawnArea& a : map.areas)
    for (const MapRing& ring : a.polygons) count += 1 + ring.size();
  for (const MapRing& ring : map.lines) count += 2 + ring.size();
  out.reserve(out.size() + 4 * count);

  *records = 0;
  auto put = [&](int x, int y) {
    const auto ux = static_cast<std::uint16_t>(x), uy = static_cast<std::uint16_t>(y);
    const char record[4] = {static_cast<char>(ux & 0xFF), static_cast<char>(ux >> 8), static_cast<char>(uy & 0xFF),
                            static_cast<char>(uy >> 8)};
    out.append(record, 4);
    ++*records;
  };
  // Every run follows a separator, so the point data begins with the 0 byte readers look for.
  for (const DrawnArea& a : map.areas) {
    for (const MapRing& ring : a.polygons) {
      put(0, 0);
      for (const MapPt& q : ring) put(q.x, q.y);
    }
  }
  for (const MapRing& ring : map.lines) {
    put(0, 0);
    for (const MapPt& q : ring) put(q.x, q.y);
    put(ring[0].x, ring[0].y);
  }
  put(0, 0);
  return out;
}

}  // namespace convert::gis
