#pragma once
// The colours of a colour choropleth: named ramps of 3 to 8 classes (sequential, diverging,
// qualitative) or a list of colours of the user's own. A fill setting is the ramp's name or
// "#rrggbb,#rrggbb,...".
#include <cstdint>
#include <string>
#include <vector>

namespace core {

using Colour = std::uint32_t;  // 0xRRGGBB

enum class RampKind { Sequential, Diverging, Qualitative };

struct ColourRamp {
  const char* name;
  RampKind kind;
  // classes[k - 3]: the k colours for k = 3..8 classes, light to dark (diverging: one end to
  // the other); a qualitative ramp lists its eight colours in the row for 8.
  std::vector<std::vector<Colour>> classes;
};

const std::vector<ColourRamp>& ColourRamps();
const ColourRamp* FindRamp(const std::string& name);  // case-insensitive
// The ramps' names in order, ", " between them, for help and error texts.
std::string RampNames();

// The colours of a "#rrggbb,..." list; false when a piece is no such colour or there are
// more than eight.
bool ReadColourList(const std::string& text, std::vector<Colour>* colours);
std::string ColourListText(const std::vector<Colour>& colours);

// True when the text names a ramp or is a valid colour list (empty is no fill setting).
bool IsFillColours(const std::string& text);

// The colours of n classes (1..8) under a fill setting; empty when it is none. A ramp gives
// its n-class colours (two classes: the ends of its three; one class: its middle); a list of
// exactly n colours is used as it is, else its colours are spread over the n classes.
std::vector<Colour> ClassColours(const std::string& fill, int n);

}  // namespace core
