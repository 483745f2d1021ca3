#include "core/idt_format.h"

#include "core/text_utils.h"

namespace core {

HeaderLine SplitHeaderLine(const std::string& line) {
  HeaderLine h;
  auto [key, value] = SplitAt(line, '=');
  h.key = TrimmedField(key);
  h.value = TrimmedField(value);
  if (!h.key.empty() && h.key[0] == '@') {
    std::string upper = AsciiUpper(h.key);
    if (upper == "@STARTOFPOINTS") {
      h.kind = HeaderKind::StartOfPoints;
    } else if (upper == "@INDEXPOSITION") {
      h.kind = HeaderKind::IndexPosition;
    } else if (upper == "@RESOLUTION") {
      h.kind = HeaderKind::Resolution;
    } else {
      h.kind = HeaderKind::Comment;
    }
  }
  return h;
}

XY ParsePair(const std::string& value) {
  auto [x, y] = SplitAt(value, ',');
  return {ReadInt16(x), ReadInt16(y)};
}

std::vector<XY> ParseLabelPositions(const std::string& value) {
  std::vector<XY> points;
  if (value.empty()) return points;
  std::string rest = value;
  do {
    auto [piece, after] = SplitAt(rest, '/');
    rest = after;
    // Only blanks are removed here: a ";" inside the list is not a comment any more.
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.erase(0, 1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
    points.push_back(ParsePair(piece));
  } while (!rest.empty() && points.size() < static_cast<std::size_t>(MaxLabelPositions));
  return points;
}

}  // namespace core
