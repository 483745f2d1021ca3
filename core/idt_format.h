#pragma once
// The text rules of the IDT map information file, shared by TIRUMA2's readers and the
// converter: how a header line splits into key and value, which keys are directives, and how
// a list of label positions is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/limits.h"

namespace core {

enum class HeaderKind { Area, StartOfPoints, IndexPosition, Resolution, Comment };

struct HeaderLine {
  std::string key;    // cleaned (TrimField)
  std::string value;  // cleaned
  std::string comment;  // see HeaderFields
  HeaderKind kind = HeaderKind::Area;
};

// The same split as views into the line: nothing is copied.
struct HeaderFields {
  std::string_view key;    // cleaned (TrimmedView)
  std::string_view value;  // cleaned
  // What follows the value's ";" (or, in a line without "=", the key's), without blanks at
  // either end; readers take an area's code from it.
  std::string_view comment;
  HeaderKind kind = HeaderKind::Area;
};

// Splits a header line at its first "=" and cleans both sides.
HeaderLine SplitHeaderLine(std::string_view line);
HeaderFields SplitHeaderFields(std::string_view line);
// The same test as SplitHeaderLine(line).kind == StartOfPoints, without building the line.
bool IsStartOfPoints(std::string_view line);

// An area's code as a line's comment gives it ("name = x,y ; 01101"): the comment when it is
// nothing but ASCII digits, else empty (the comment is then an ordinary note).
std::string_view AreaCodeOf(std::string_view comment);

struct XY {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// "x1,y1/x2,y2/..." as read from the left, at most 10 points into out; returns how many. An
// empty value gives none.
int ParseLabelPositions(std::string_view value, XY out[MaxLabelPositions]);
std::vector<XY> ParseLabelPositions(std::string_view value);

// "x,y" of @INDEXPOSITION and @RESOLUTION.
XY ParsePair(std::string_view value);

// The largest map files the programs can hold: the header lines (the comment, the directives
// and one line per area, each of at most LineBytes and its line end, with room for a few
// more) and as many points as the point store takes, as 4-byte records in an IDT file and as
// "x,y" lines of at most 16 bytes in its text form. A larger file is refused before it is read.
constexpr std::uint64_t MaxHeaderLineBytes = (MaxAreas + 16) * std::uint64_t{LineBytes + 2};
constexpr std::uint64_t MaxMapFileBytes = MaxHeaderLineBytes + std::uint64_t{PointsPerBlock} * MaxPointBlocks * 4;
constexpr std::uint64_t MaxMapTextBytes = MaxHeaderLineBytes + std::uint64_t{PointsPerBlock} * MaxPointBlocks * 16;

}  // namespace core
