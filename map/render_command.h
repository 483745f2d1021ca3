#pragma once
// tiruma2 --render MAP.IDT -o OUT.png: the blank map of an IDT file drawn without a window;
// tiruma2 --render DATA -o OUT.png [--kind choropleth|circle|blank] [--classes K]: the map of a
// data file as the map commands show it after OK with the proposed values.
#include <string>
#include <vector>

namespace map {

// `args` is the command line, the program name first ("tiruma2", "--render", "MAP.IDT", "-o",
// "OUT.png"). The settings file of the program folder applies; the map is drawn at scale 1 on
// white, as large as its extent, into a PNG (a PDF for ".pdf", an SVG for ".svg"). Messages go to stderr;
// returns 0 on success.
int RunRenderCommand(const std::vector<std::string>& args);

}  // namespace map
