/*
 * Sorts a table cell into empty, marker, number or other text. Folding the width and removing
 * blanks come first, so the later tests meet one spelling of each sign. Markers are tested before
 * the number steps, which would otherwise see a lone "-" as a sign without digits.
 */
#include "data/table_value.h"

#include <algorithm>
#include <array>

#include "core/text_utils.h"
#include "data/width_fold.h"
#include "platform/text_codec.h"

namespace data {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Marker texts after width folding and blank removal.
const std::array<std::string, 9>& Markers() {
  // These are compared with folded text, so an entry must be written in its folded form to be
  // found.
  static const std::array<std::string, 9> m = {
      "-", "x", "X", "***", "...", platform::Utf8ToSjis("…"), platform::Utf8ToSjis("―"),
      platform::Utf8ToSjis("‐"), platform::Utf8ToSjis("…") + platform::Utf8ToSjis("…")};
  return m;
}

// Commas between groups of three digits in the whole-number part: "1,234,567.5".
bool DropThousandsSeparators(std::string* s) {
  const std::size_t start = !s->empty() && (s->front() == '-' || s->front() == '+') ? 1 : 0;
  // The whole part ends at the point or the exponent; a comma after that is left in place for
  // ParseReal to judge.
  std::size_t end = s->find_first_of(".eE", start);
  if (end == std::string::npos) end = s->size();
  const std::string whole = s->substr(start, end - start);
  if (whole.find(',') == std::string::npos) return true;
  std::size_t group = 0;  // digits since the last comma
  bool first = true;
  for (char c : whole) {
    if (c == ',') {
      // The first group may have one to three digits, each later one exactly three: "1234,567"
      // fails at its comma with 4, "12,34,567" at the second with 2.
      if (group == 0 || group > 3 || (!first && group != 3)) return false;
      first = false;
      group = 0;
    } else if (IsDigit(c)) {
      ++group;
    } else {
      return false;
    }
  }
  // The last group has no comma after it and is tested here: "1,23" fails.
  if (group != 3) return false;
  std::string plain;
  std::copy_if(whole.begin(), whole.end(), std::back_inserter(plain), [](char c) { return c != ','; });
  *s = s->substr(0, start) + plain + s->substr(end);
  return true;
}

}  // namespace

CellValue ReadCellValue(std::string_view cell) {
  std::string s = FoldWidth(cell);
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; }), s.end());
  if (s.empty()) return {};
  if (std::find(Markers().begin(), Markers().end(), s) != Markers().end()) return {CellValueKind::Marker, ""};
  // Keeps the cell as it was read, not the folded text, so it can be shown unchanged.
  CellValue bad{CellValueKind::NotANumber, std::string(cell)};
  // Official tables write a negative figure with a triangle in front.
  static const std::array<std::string, 2> triangles = {platform::Utf8ToSjis("△"), platform::Utf8ToSjis("▲")};
  for (const std::string& t : triangles) {
    // "△1,234" becomes "-1,234" here and "-1234" after the separators are dropped.
    if (s.compare(0, t.size(), t) == 0) s = "-" + s.substr(t.size());
  }
  if (!DropThousandsSeparators(&s)) return bad;
  long double v = 0.0L;
  if (!core::ParseReal(s, &v)) return bad;
  // v serves only to test the text. The text itself is returned, so its digits are not rounded.
  return {CellValueKind::Number, s};
}

}  // namespace data
