#include "core/idt_format.h"

#include "core/text_utils.h"

namespace core {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool EqualsUpper(std::string_view key, std::string_view upper) {
  if (key.size() != upper.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    char c = key[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

}  // namespace

bool IsStartOfPoints(std::string_view line) {
  std::string_view key = TrimmedView(line.substr(0, line.find('=')));
  return EqualsUpper(key, "@STARTOFPOINTS");
}

HeaderLine SplitHeaderLine(std::string_view line) {
  HeaderLine h;
  std::size_t eq = line.find('=');
  std::string_view key = TrimmedView(line.substr(0, eq));
  std::string_view value = eq == std::string_view::npos ? std::string_view() : TrimmedView(line.substr(eq + 1));
  h.key.assign(key.data(), key.size());
  h.value.assign(value.data(), value.size());
  if (!key.empty() && key[0] == '@') {
    if (EqualsUpper(key, "@STARTOFPOINTS")) {
      h.kind = HeaderKind::StartOfPoints;
    } else if (EqualsUpper(key, "@INDEXPOSITION")) {
      h.kind = HeaderKind::IndexPosition;
    } else if (EqualsUpper(key, "@RESOLUTION")) {
      h.kind = HeaderKind::Resolution;
    } else {
      h.kind = HeaderKind::Comment;
    }
  }
  return h;
}

XY ParsePair(std::string_view value) {
  std::size_t comma = value.find(',');
  std::string_view x = value.substr(0, comma);
  std::string_view y = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
  return {ReadInt16(x), ReadInt16(y)};
}

int ParseLabelPositions(std::string_view value, XY out[MaxLabelPositions]) {
  if (value.empty()) return 0;
  int count = 0;
  std::string_view rest = value;
  do {
    std::size_t slash = rest.find('/');
    std::string_view piece = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Only blanks are removed here: a ";" inside the list is not a comment any more.
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    out[count++] = ParsePair(piece);
  } while (!rest.empty() && count < MaxLabelPositions);
  return count;
}

std::vector<XY> ParseLabelPositions(std::string_view value) {
  XY points[MaxLabelPositions];
  int n = ParseLabelPositions(value, points);
  return std::vector<XY>(points, points + n);
}

}  // namespace core
