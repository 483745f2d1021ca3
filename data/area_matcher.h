#pragma once
// Finding the area a table row names: by its name after folding width and dropping blanks,
// then by the name without one of the suffixes 都道府県市区町村 where that leaves one area
// (東京 and 東京都 meet), or by the prefecture code on a map of the 47 prefectures in code
// order. Names are Shift-JIS.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data {

// The form names are compared in: width folded, blanks (half- and full-width, tabs) removed.
std::string NameKey(std::string_view sjis);
// The key without its administrative suffix, or the key itself when it has none (or is only
// the suffix).
std::string_view SuffixStem(std::string_view key);

// The prefecture a code stands for: 1..47 for "1".."47", "01" and "01000".."47000"; 0 otherwise.
int PrefectureOfCode(std::string_view sjis);

enum class MatchRule { Name, Suffix, Code };
enum class MatchOutcome { Matched, Unmatched, Ambiguous };

struct AreaMatch {
  MatchOutcome outcome = MatchOutcome::Unmatched;
  MatchRule rule = MatchRule::Name;
  int area = 0;                 // 1-based, when matched
  std::vector<int> candidates;  // when ambiguous
};

class AreaMatcher {
 public:
  // names[1..count] are the areas (slot 0 unused, as in the workspace).
  AreaMatcher(const std::vector<std::string>& names, int count);

  AreaMatch ByName(std::string_view sjisCell) const;
  AreaMatch ByCode(std::string_view sjisCell) const;
  // The areas are the 47 prefectures in code order, so codes can be read.
  bool TakesCodes() const { return prefectureMap_; }

 private:
  std::unordered_map<std::string, std::vector<int>> byKey_;
  std::unordered_map<std::string, std::vector<int>> byStem_;  // areas whose name lost a suffix
  bool prefectureMap_ = false;
};

}  // namespace data
