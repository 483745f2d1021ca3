#pragma once
// The tool-bar glyphs and the program icon, drawn from the SVG resources.
#include <QIcon>

namespace frame {

QIcon Glyph(const char* name);

}  // namespace frame
