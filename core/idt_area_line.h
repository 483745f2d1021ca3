#pragma once
// The one form nearly every header line of an IDT map takes, "name = x,y/x,y/...", read in a
// single walk. Any other line is left to SplitHeaderFields and ParseLabelPositions, which read
// the lines this walk takes exactly as it does.
#include <cstddef>
#include <string_view>

#include "core/idt_format.h"
#include "core/limits.h"

namespace core {

struct AreaLine {
  std::string_view name;  // the cleaned key, not yet cut to the name's bytes
  XY positions[MaxLabelPositions];
  int count = 0;
  std::string_view code;  // the digits of a "; 01101" comment, or empty
};

// Reads the line of bytes that begins at `from` when it is an area line of this form: blanks,
// a key that is no directive and holds no ";" or LF, "=", blanks, 1 to 10 "x,y" pairs of an
// optional sign and at most 9 digits each, separated by "/" (blanks allowed after it), blanks,
// optionally ";", blanks, a code of ASCII digits and blanks, then CR LF or LF, with at most 255
// bytes before the line end. Returns the position after the
// line's LF, or npos for any other line (out is then unspecified).
std::size_t ScanAreaLine(std::string_view bytes, std::size_t from, AreaLine* out);

}  // namespace core
