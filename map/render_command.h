#pragma once
// tiruma2 --render MAP.IDT -o OUT.png: the blank map of an IDT file drawn without a window.
#include <string>
#include <vector>

namespace map {

// `args` is the command line, the program name first ("tiruma2", "--render", "MAP.IDT", "-o",
// "OUT.png"). The settings file of the program folder applies; the map is drawn at scale 1 on
// white, as large as its extent, into a PNG (or a PDF for ".pdf"). Messages go to stderr;
// returns 0 on success.
int RunRenderCommand(const std::vector<std::string>& args);

}  // namespace map
