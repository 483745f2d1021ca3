/*
 * Turns a fill setting, a ramp's name or a list of colours, into the colours for a given number of
 * classes. ClassColours looks for a ramp first and takes its colours from a table built on first
 * use; any other text is parsed as a list, whose colours are then interpolated to the number of
 * classes. Names are compared without regard to case. A text that is neither gives an empty result
 * instead of an error, and the same two lookups decide whether a text is a valid setting at all.
 */
#include "core/colour_ramps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/text_utils.h"

namespace core {
namespace {

using Rows = std::vector<std::vector<Colour>>;
constexpr RampKind Seq = RampKind::Sequential;
constexpr RampKind Div = RampKind::Diverging;
constexpr RampKind Qual = RampKind::Qualitative;

// The published values of the colour-scheme set named in the README, 3 to 8 classes each.
std::vector<ColourRamp> MakeRamps() {
  // ClassColours picks row n - 3 without a check, so a sequential or diverging ramp needs all six
  // rows in order of class count. A qualitative ramp has a single row, which must hold eight
  // colours because up to eight are copied from its start.
  return {
      {"Blues", Seq, Rows{
           {0xdeebf7, 0x9ecae1, 0x3182bd},
           {0xeff3ff, 0xbdd7e7, 0x6baed6, 0x2171b5},
           {0xeff3ff, 0xbdd7e7, 0x6baed6, 0x3182bd, 0x08519c},
           {0xeff3ff, 0xc6dbef, 0x9ecae1, 0x6baed6, 0x3182bd, 0x08519c},
           {0xeff3ff, 0xc6dbef, 0x9ecae1, 0x6baed6, 0x4292c6, 0x2171b5, 0x084594},
           {0xf7fbff, 0xdeebf7, 0xc6dbef, 0x9ecae1, 0x6baed6, 0x4292c6, 0x2171b5, 0x084594}}},
      {"Greens", Seq, Rows{
           {0xe5f5e0, 0xa1d99b, 0x31a354},
           {0xedf8e9, 0xbae4b3, 0x74c476, 0x238b45},
           {0xedf8e9, 0xbae4b3, 0x74c476, 0x31a354, 0x006d2c},
           {0xedf8e9, 0xc7e9c0, 0xa1d99b, 0x74c476, 0x31a354, 0x006d2c},
           {0xedf8e9, 0xc7e9c0, 0xa1d99b, 0x74c476, 0x41ab5d, 0x238b45, 0x005a32},
           {0xf7fcf5, 0xe5f5e0, 0xc7e9c0, 0xa1d99b, 0x74c476, 0x41ab5d, 0x238b45, 0x005a32}}},
      {"Oranges", Seq, Rows{
           {0xfee6ce, 0xfdae6b, 0xe6550d},
           {0xfeedde, 0xfdbe85, 0xfd8d3c, 0xd94701},
           {0xfeedde, 0xfdbe85, 0xfd8d3c, 0xe6550d, 0xa63603},
           {0xfeedde, 0xfdd0a2, 0xfdae6b, 0xfd8d3c, 0xe6550d, 0xa63603},
           {0xfeedde, 0xfdd0a2, 0xfdae6b, 0xfd8d3c, 0xf16913, 0xd94801, 0x8c2d04},
           {0xfff5eb, 0xfee6ce, 0xfdd0a2, 0xfdae6b, 0xfd8d3c, 0xf16913, 0xd94801, 0x8c2d04}}},
      {"Reds", Seq, Rows{
           {0xfee0d2, 0xfc9272, 0xde2d26},
           {0xfee5d9, 0xfcae91, 0xfb6a4a, 0xcb181d},
           {0xfee5d9, 0xfcae91, 0xfb6a4a, 0xde2d26, 0xa50f15},
           {0xfee5d9, 0xfcbba1, 0xfc9272, 0xfb6a4a, 0xde2d26, 0xa50f15},
           {0xfee5d9, 0xfcbba1, 0xfc9272, 0xfb6a4a, 0xef3b2c, 0xcb181d, 0x99000d},
           {0xfff5f0, 0xfee0d2, 0xfcbba1, 0xfc9272, 0xfb6a4a, 0xef3b2c, 0xcb181d, 0x99000d}}},
      {"Purples", Seq, Rows{
           {0xefedf5, 0xbcbddc, 0x756bb1},
           {0xf2f0f7, 0xcbc9e2, 0x9e9ac8, 0x6a51a3},
           {0xf2f0f7, 0xcbc9e2, 0x9e9ac8, 0x756bb1, 0x54278f},
           {0xf2f0f7, 0xdadaeb, 0xbcbddc, 0x9e9ac8, 0x756bb1, 0x54278f},
           {0xf2f0f7, 0xdadaeb, 0xbcbddc, 0x9e9ac8, 0x807dba, 0x6a51a3, 0x4a1486},
           {0xfcfbfd, 0xefedf5, 0xdadaeb, 0xbcbddc, 0x9e9ac8, 0x807dba, 0x6a51a3, 0x4a1486}}},
      {"Greys", Seq, Rows{
           {0xf0f0f0, 0xbdbdbd, 0x636363},
           {0xf7f7f7, 0xcccccc, 0x969696, 0x525252},
           {0xf7f7f7, 0xcccccc, 0x969696, 0x636363, 0x252525},
           {0xf7f7f7, 0xd9d9d9, 0xbdbdbd, 0x969696, 0x636363, 0x252525},
           {0xf7f7f7, 0xd9d9d9, 0xbdbdbd, 0x969696, 0x737373, 0x525252, 0x252525},
           {0xffffff, 0xf0f0f0, 0xd9d9d9, 0xbdbdbd, 0x969696, 0x737373, 0x525252, 0x252525}}},
      {"YlOrRd", Seq, Rows{
           {0xffeda0, 0xfeb24c, 0xf03b20},
           {0xffffb2, 0xfecc5c, 0xfd8d3c, 0xe31a1c},
           {0xffffb2, 0xfecc5c, 0xfd8d3c, 0xf03b20, 0xbd0026},
           {0xffffb2, 0xfed976, 0xfeb24c, 0xfd8d3c, 0xf03b20, 0xbd0026},
           {0xffffb2, 0xfed976, 0xfeb24c, 0xfd8d3c, 0xfc4e2a, 0xe31a1c, 0xb10026},
           {0xffffcc, 0xffeda0, 0xfed976, 0xfeb24c, 0xfd8d3c, 0xfc4e2a, 0xe31a1c, 0xb10026}}},
      {"YlGnBu", Seq, Rows{
           {0xedf8b1, 0x7fcdbb, 0x2c7fb8},
           {0xffffcc, 0xa1dab4, 0x41b6c4, 0x225ea8},
           {0xffffcc, 0xa1dab4, 0x41b6c4, 0x2c7fb8, 0x253494},
           {0xffffcc, 0xc7e9b4, 0x7fcdbb, 0x41b6c4, 0x2c7fb8, 0x253494},
           {0xffffcc, 0xc7e9b4, 0x7fcdbb, 0x41b6c4, 0x1d91c0, 0x225ea8, 0x0c2c84},
           {0xffffd9, 0xedf8b1, 0xc7e9b4, 0x7fcdbb, 0x41b6c4, 0x1d91c0, 0x225ea8, 0x0c2c84}}},
      {"RdBu", Div, Rows{
           {0xef8a62, 0xf7f7f7, 0x67a9cf},
           {0xca0020, 0xf4a582, 0x92c5de, 0x0571b0},
           {0xca0020, 0xf4a582, 0xf7f7f7, 0x92c5de, 0x0571b0},
           {0xb2182b, 0xef8a62, 0xfddbc7, 0xd1e5f0, 0x67a9cf, 0x2166ac},
           {0xb2182b, 0xef8a62, 0xfddbc7, 0xf7f7f7, 0xd1e5f0, 0x67a9cf, 0x2166ac},
           {0xb2182b, 0xd6604d, 0xf4a582, 0xfddbc7, 0xd1e5f0, 0x92c5de, 0x4393c3, 0x2166ac}}},
      {"RdYlBu", Div, Rows{
           {0xfc8d59, 0xffffbf, 0x91bfdb},
           {0xd7191c, 0xfdae61, 0xabd9e9, 0x2c7bb6},
           {0xd7191c, 0xfdae61, 0xffffbf, 0xabd9e9, 0x2c7bb6},
           {0xd73027, 0xfc8d59, 0xfee090, 0xe0f3f8, 0x91bfdb, 0x4575b4},
           {0xd73027, 0xfc8d59, 0xfee090, 0xffffbf, 0xe0f3f8, 0x91bfdb, 0x4575b4},
           {0xd73027, 0xf46d43, 0xfdae61, 0xfee090, 0xe0f3f8, 0xabd9e9, 0x74add1, 0x4575b4}}},
      {"PuOr", Div, Rows{
           {0xf1a340, 0xf7f7f7, 0x998ec3},
           {0xe66101, 0xfdb863, 0xb2abd2, 0x5e3c99},
           {0xe66101, 0xfdb863, 0xf7f7f7, 0xb2abd2, 0x5e3c99},
           {0xb35806, 0xf1a340, 0xfee0b6, 0xd8daeb, 0x998ec3, 0x542788},
           {0xb35806, 0xf1a340, 0xfee0b6, 0xf7f7f7, 0xd8daeb, 0x998ec3, 0x542788},
           {0xb35806, 0xe08214, 0xfdb863, 0xfee0b6, 0xd8daeb, 0xb2abd2, 0x8073ac, 0x542788}}},
      {"Set2", Qual, Rows{{0x66c2a5, 0xfc8d62, 0x8da0cb, 0xe78ac3, 0xa6d854, 0xffd92f, 0xe5c494, 0xb3b3b3}}},
      {"Dark2", Qual, Rows{{0x1b9e77, 0xd95f02, 0x7570b3, 0xe7298a, 0x66a61e, 0xe6ab02, 0xa6761d, 0x666666}}},
  };
}

bool ReadColour(const std::string& text, Colour* colour) {
  // The exact length keeps the loop below within the text and rules out short forms such as
  // "#fff".
  if (text.size() != 7 || text[0] != '#') return false;
  Colour c = 0;
  for (std::size_t i = 1; i < 7; ++i) {
    const char ch = text[i];
    int digit;
    if (ch >= '0' && ch <= '9') digit = ch - '0';
    else if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
    else return false;
    // Six digits fill 24 bits, so the value cannot overflow. *colour is written after the last
    // digit, so a refused text leaves it unchanged.
    c = c * 16 + static_cast<Colour>(digit);
  }
  *colour = c;
  return true;
}

// Mixes red, green and blue separately, so that no channel carries into its neighbour. t must lie
// within 0 to 1, or a channel could leave its 8 bits. Black and white at 0.5 give 127.5 per
// channel, rounded to 128, which is 0x808080.
Colour Mix(Colour a, Colour b, double t) {
  Colour out = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<Colour>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// Needs at least one stop, since the size less one is taken unsigned. ReadColourList ensures this:
// it refuses an empty text, so a list it accepts holds a colour.
std::vector<Colour> Spread(const std::vector<Colour>& stops, int n) {
  if (static_cast<int>(stops.size()) == n) return stops;
  if (stops.size() == 1) return std::vector<Colour>(static_cast<std::size_t>(n), stops.front());
  std::vector<Colour> out;
  const double last = static_cast<double>(stops.size() - 1);
  for (int k = 0; k < n; ++k) {
    // Places the classes evenly along the stops, with the first and last class on the end colours.
    // Three stops over five classes give the positions 0, 0.5, 1, 1.5 and 2, so the second class
    // is halfway between the first two stops. A single class takes the middle, which also avoids
    // dividing by zero.
    const double at = n == 1 ? last / 2 : last * k / (n - 1);
    // The last class falls exactly on the last stop, where i + 1 would be past the end. Held one
    // lower, i gives a share of 1 and so the last stop itself.
    const std::size_t i = std::min(static_cast<std::size_t>(at), stops.size() - 2);
    out.push_back(Mix(stops[i], stops[i + 1], at - static_cast<double>(i)));
  }
  return out;
}

}  // namespace

const std::vector<ColourRamp>& ColourRamps() {
  // Built once, on the first call, and not changed afterwards, so the pointers FindRamp hands out
  // stay valid and must not be freed.
  static const std::vector<ColourRamp> ramps = MakeRamps();
  return ramps;
}

const ColourRamp* FindRamp(const std::string& name) {
  for (const ColourRamp& r : ColourRamps())
    if (AsciiUpper(name) == AsciiUpper(r.name)) return &r;
  return nullptr;
}

std::string RampNames() {
  std::string names;
  for (const ColourRamp& r : ColourRamps()) names += std::string(names.empty() ? "" : ", ") + r.name;
  return names;
}

// An empty piece is no colour, so an empty text or a trailing comma is refused. After a false
// return *colours may still hold the pieces read so far, or more than eight, and must not be used.
bool ReadColourList(const std::string& text, std::vector<Colour>* colours) {
  colours->clear();
  std::size_t start = 0;
  for (;;) {
    // After the last comma this is npos, and the length computed from it below is so large that
    // substr takes the rest of the text.
    const std::size_t comma = text.find(',', start);
    Colour c = 0;
    if (!ReadColour(TrimmedField(text.substr(start, comma - start)), &c)) return false;
    colours->push_back(c);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return colours->size() <= 8;
}

std::string ColourListText(const std::vector<Colour>& colours) {
  std::string text;
  for (Colour c : colours) {
    // Room for "#", six digits and the closing zero. The mask below keeps the number to six
    // digits, so nothing is cut off.
    char piece[8];
    std::snprintf(piece, sizeof piece, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
    text += (text.empty() ? "" : ",") + std::string(piece);
  }
  return text;
}

bool IsFillColours(const std::string& text) {
  std::vector<Colour> list;
  return FindRamp(text) != nullptr || ReadColourList(text, &list);
}

std::vector<Colour> ClassColours(const std::string& fill, int n) {
  // A count of 0 is treated as one class and a count above 8 as eight, so the result can have a
  // different size from the n passed in.
  n = std::clamp(n, 1, 8);
  if (const ColourRamp* ramp = FindRamp(fill)) {
    if (ramp->kind == RampKind::Qualitative) {
      const std::vector<Colour>& all = ramp->classes.back();
      // Taking the colours from the front means a class keeps its colour when the number of
      // classes changes.
      return std::vector<Colour>(all.begin(), all.begin() + n);
    }
    const std::vector<Colour>& three = ramp->classes.front();
    // There are no rows for one or two classes, and n - 3 would be negative, so both are served
    // from the row for three.
    if (n == 1) return {three[1]};
    if (n == 2) return {three[0], three[2]};
    // Five classes take row 2, which holds five colours.
    return ramp->classes[static_cast<std::size_t>(n - 3)];
  }
  std::vector<Colour> list;
  // A list that fails partway gives no colours at all, not the ones read before the bad piece.
  if (fill.empty() || !ReadColourList(fill, &list)) return {};
  return Spread(list, n);
}

}  // namespace core
