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

// The trimming of TrimmedView on a piece already cut at its ";".
std::string_view TrimBlanks(std::string_view text) {
  while (text.size() > 1 && IsBlank(text.back())) text.remove_suffix(1);
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

HeaderKind KindOf(std::string_view key) {
  if (key.empty() || key[0] != '@') return HeaderKind::Area;
  if (EqualsUpper(key, "@STARTOFPOINTS")) return HeaderKind::StartOfPoints;
  if (EqualsUpper(key, "@INDEXPOSITION")) return HeaderKind::IndexPosition;
  if (EqualsUpper(key, "@RESOLUTION")) return HeaderKind::Resolution;
  return HeaderKind::Comment;
}

}  // namespace

HeaderFields SplitHeaderFields(std::string_view line) {
  // One walk finds the first "=" and the first ";" on each side of it: the key is what comes
  // before the "=" up to its first ";", the value what follows it up to its first ";".
  const std::size_t n = line.size();
  std::size_t eq = n, keyEnd = n;
  for (std::size_t i = 0; i < n; ++i) {
    char c = line[i];
    if (c == '=') {
      eq = i;
      break;
    }
    if (c == ';' && keyEnd == n) keyEnd = i;
  }
  HeaderFields h;
  h.key = TrimBlanks(line.substr(0, keyEnd < eq ? keyEnd : eq));
  std::size_t commentStart = n;
  if (eq < n) {
    std::size_t valueEnd = eq + 1;
    while (valueEnd < n && line[valueEnd] != ';') ++valueEnd;
    h.value = TrimBlanks(line.substr(eq + 1, valueEnd - eq - 1));
    if (valueEnd < n) commentStart = valueEnd + 1;
  } else if (keyEnd < n) {
    commentStart = keyEnd + 1;
  }
  if (commentStart < n) h.comment = TrimBlanks(line.substr(commentStart));
  h.kind = KindOf(h.key);
  return h;
}

std::string_view AreaCodeOf(std::string_view comment) {
  if (comment.empty()) return {};
  for (char c : comment) {
    if (c < '0' || c > '9') return {};
  }
  return comment;
}

bool IsStartOfPoints(std::string_view line) {
  // The key begins at the first byte that is no blank; most lines are ruled out there.
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i == line.size() || line[i] != '@') return false;
  return SplitHeaderFields(line).kind == HeaderKind::StartOfPoints;
}

HeaderLine SplitHeaderLine(std::string_view line) {
  HeaderFields f = SplitHeaderFields(line);
  HeaderLine h;
  h.key.assign(f.key.data(), f.key.size());
  h.value.assign(f.value.data(), f.value.size());
  h.comment.assign(f.comment.data(), f.comment.size());
  h.kind = f.kind;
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
  // One walk over each piece finds its "/" and its first ",": the piece is read as ParsePair
  // reads it.
  int count = 0;
  std::size_t pos = 0, end = value.size();  // the rest is value[pos, end)
  do {
    std::size_t slash = pos, comma = std::string_view::npos;
    while (slash < end && value[slash] != '/') {
      if (value[slash] == ',' && comma == std::string_view::npos) comma = slash;
      ++slash;
    }
    std::string_view x = comma == std::string_view::npos ? value.substr(pos, slash - pos) : value.substr(pos, comma - pos);
    std::string_view y = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1, slash - comma - 1);
    out[count++] = {ReadInt16(x), ReadInt16(y)};
    if (slash >= end) break;  // no "/": nothing is left
    pos = slash + 1;
    // Only blanks are removed here: a ";" inside the list is not a comment any more.
    while (pos < end && IsBlank(value[pos])) ++pos;
    while (pos < end && IsBlank(value[end - 1])) --end;
  } while (pos < end && count < MaxLabelPositions);
  return count;
}

std::vector<XY> ParseLabelPositions(std::string_view value) {
  XY points[MaxLabelPositions];
  int n = ParseLabelPositions(value, points);
  return std::vector<XY>(points, points + n);
}

}  // namespace core
