#pragma once
// GIS boundary files to IDT map files: areas by name or code, projection, extent window and
// insets, simplification with shared borders, label positions and the legend anchor.
#include <string>
#include <vector>

#include "convert/gis/geometry.h"
#include "convert/gis/source_map.h"
#include "convert/idt_text.h"

namespace convert::gis {

// A set of areas, or of their parts, moved into a framed rectangle of the map at a scale of
// its own.
struct Inset {
  std::vector<std::string> areas;  // names or codes (UTF-8)
  bool hasWindow = false;          // only the parts whose centre lies in this window of source
                                   // coordinates; the other parts stay where they would be
  Box window;
  Box frame;                       // in map units
};

struct ImportOptions {
  SourceOptions source;
  std::string title;               // comment line (UTF-8); empty: the layer's name
  int width = 640;                 // @RESOLUTION
  int height = 400;
  double tolerance = 0.5;          // simplification, in map units
  std::string projection;          // empty: fitted conic for longitude/latitude; "none": as is
  bool hasWindow = false;          // parts of the main map: those inside this window
  Box window;
  std::vector<Inset> insets;
  bool hasIndexPosition = false;
  int indexX = 0;
  int indexY = 0;
  int margin = 8;                  // map units kept free around the main map
  int titleSpace = 24;             // map units kept free at the top for the title (kTitleSpace)
};

struct ImportSummary {
  int areas = 0;
  int polygons = 0;        // parts kept as polygons (one label position each)
  int lines = 0;           // further parts, islets below one map unit and holes, as closed free lines
  int outside = 0;         // parts outside the window and every inset: left out
  int tinyHoles = 0;       // holes that shrank below one map unit: left out, the land is whole
  long long points = 0;    // point records written
  long long unassigned = 0;  // features without a code or name (所属未定地): left out
  long long filtered = 0;  // features --where left out
  int cutAtMeridian = 0;   // parts cut where the projection wraps round
  int dissolved = 0;       // parts that touched or overlapped another of their area: joined to it
  struct OutlineOnly {
    std::string area;      // UTF-8
    int parts;             // drawn as outlines only: past the 10 polygons, or too thin to fill
  };
  std::vector<OutlineOnly> outlineOnly;
  std::vector<std::string> moved;  // areas put after the area around them (enclaves)
  std::vector<double> insetScales;  // each inset's scale over the main map's, for its caption
  std::vector<std::string> warnings;
};

// Builds the bytes of the IDT file (Shift-JIS header and point records).
Outcome ImportMap(const std::string& path, const ImportOptions& options, std::string* idt, ImportSummary* summary);
// The same from areas already read (taken over: their parts become the map's).
Outcome BuildMap(SourceMap source, const ImportOptions& options, std::string* idt, ImportSummary* summary);

// An area name as the IDT header can hold it: Shift-JIS, no "=" or ";" or leading "@" (they
// would change how the line is read), at most 18 bytes without splitting a character.
// *cut tells whether bytes were lost.
std::string AreaNameForHeader(const std::string& utf8, bool* cut);

}  // namespace convert::gis
