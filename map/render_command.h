#pragma once
// tiruma2 --render MAP.IDT -o OUT.png: the blank map of an IDT file drawn without a window;
// tiruma2 --render DATA -o OUT.png [--kind choropleth|circle|blank] [--classes K]: the map of a
// data file as the map commands show it after OK with the proposed values.
#include <optional>
#include <ostream>
#include <string>

#include "map/data_map_render.h"
#include "map/map_choices.h"

namespace map {

struct RenderRequest {
  std::string program = "tiruma2";  // argv[0]: the program folder and settings file follow it
  std::string input;                // paths as given
  std::string output;
  std::optional<DataMapKind> kind;  // for a data file; a choropleth when not given
  int classes = 0;                  // 2..8, or 0 for the setting
  MapChoices choices;
  double scale = 1.0;  // device pixels per map pixel, 0.1..16, as the print scale
  int dpi = 0;         // the PNG's physical resolution, 0 for none
  bool smooth = false; // anti-aliased outlines in a PNG
  std::string background;           // a metafile drawn beneath the map, as "ＷＭＦ形式 読み込み" loads it
  bool noText = false;              // no title, legend texts, area names or text decorations
  bool monochrome = false;          // lines and texts black
};

// Why the kind, classes or choices cannot apply to the input ("" when they can): an IDT map
// only has a blank map, a map image holds its own kind, classes and limits, and only a
// choropleth has classes.
std::string InputChoiceProblem(const std::string& input, std::optional<DataMapKind> kind, int classes,
                               const MapChoices& choices);

// The map of an input as --render draws it: a map image (.TRX) as saved, an IDT file's blank
// map, or a data file's map of `kind` (a choropleth when not given) with the choices of the
// command line applied; false with the command's message shown (and a map image's fault or a
// proposal's note written to err).
bool ShowInputMap(core::Workspace& ws, platform::Host& host, MapView& view, const std::string& input,
                  std::optional<DataMapKind> kind, int classes, const MapChoices& choices, std::ostream& err);

// The settings file of the program folder applies; the map is drawn at the request's scale on
// white, as large as its extent at that scale, into a PNG, PDF, SVG or web page (.html, .htm:
// the SVG picture inside, web_page.h), or at scale 1 into a
// placeable WMF, or saved as a .TRX, by the output's extension. Fonts, thick pens and fill
// patterns grow with the scale as in printing; one-pixel lines stay one pixel. Messages go to err.
// Returns 0 when written, 1 when the input cannot be drawn or the output cannot be written
// (nothing is written then), 2 when the request itself is wrong.
int RunRenderCommand(const RenderRequest& request, std::ostream& err);

// tiruma2 --legend-text IN (a data file or a .TRX): the title and legend text that the text copy puts on the
// clipboard, of the map --render would draw, in UTF-8 with its CR LF. Exit codes as above.
int RunLegendTextCommand(const RenderRequest& request, std::ostream& out, std::ostream& err);

}  // namespace map
