#pragma once
// The bytes of an IDT map file made by the importer: the Shift-JIS header, then each area's
// polygons in header order and the free lines, each run behind a separator.
#include <string>
#include <vector>

#include "convert/gis/geometry.h"

namespace convert::gis {

struct DrawnArea {
  std::string name;               // Shift-JIS, as the header can hold it
  std::vector<MapPt> labels;      // one per polygon
  std::vector<MapRing> polygons;
  std::string code;               // ASCII digits, written as the line's comment; or empty
};

struct DrawnMap {
  std::string comment;            // Shift-JIS, line 1
  int width = 640;
  int height = 400;
  MapPt index;
  std::vector<DrawnArea> areas;
  std::vector<MapRing> lines;     // closed free lines: written with their first point repeated
};

// The IDT bytes; *records counts the point records written.
std::string WriteIdt(const DrawnMap& map, long long* records);

// Line 1 of the file from a UTF-8 title: one line of at most 255 bytes, never empty, never
// one that a reader could take for the header's end.
std::string CommentLine(const std::string& utf8Title);

}  // namespace convert::gis
