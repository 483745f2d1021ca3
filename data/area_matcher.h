#pragma once
// Finding the area a table row names: by its name after folding width and dropping blanks,
// then by the name without one of the suffixes 都道府県市区町村 where that leaves one area
// (東京 and 東京都 meet), by the name the map holds cut to its 18 bytes, or by code: the
// areas' own codes when the map gives them, else the prefecture code on a map of the 47
// prefectures in code order. A name that several areas bear is narrowed to the areas of one
// prefecture when the row says which. Names are Shift-JIS.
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

enum class MatchRule {
  Name,
  Suffix,
  Shortened,      // the map's name is the table's cut to 18 bytes
  InPrefecture,   // the name of several areas, one of them in the row's prefecture
  Code,           // a prefecture code
  MunicipalCode,  // an area code of five digits (or six, or four)
};
enum class MatchOutcome { Matched, Unmatched, Ambiguous, Contradicted };

struct AreaMatch {
  MatchOutcome outcome = MatchOutcome::Unmatched;
  MatchRule rule = MatchRule::Name;
  int area = 0;                 // 1-based, when matched (Contradicted: the code's area)
  std::vector<int> candidates;  // when ambiguous; Contradicted: the area the name gives
};

class AreaMatcher {
 public:
  // names[1..count] are the areas (slot 0 unused, as in the workspace); codes likewise, or
  // empty (as are the codes of a map that gives none).
  AreaMatcher(const std::vector<std::string>& names, int count, const std::vector<std::string>& codes = {});

  // prefecture (1..47, 0 for none): the row's own, from a prefecture column.
  AreaMatch ByName(std::string_view sjisCell, int prefecture = 0) const;
  // A code in any form a code column holds, or a code and a name in one cell (the name must
  // not name another area).
  AreaMatch ByCode(std::string_view sjisCell) const;
  // Codes can be read: the map gives its areas' codes, or it is the 47 prefectures in order.
  bool TakesCodes() const { return prefectureMap_ || !byCode_.empty(); }
  // The areas have prefectures of their own (a municipal map with codes).
  bool KnowsPrefectures() const { return knowsPrefectures_; }

 private:
  AreaMatch ByNameKey(const std::string& key, int prefecture) const;
  AreaMatch ByCodeText(const std::string& code) const;
  AreaMatch Checked(AreaMatch byCode, const std::string& name) const;
  std::vector<int> InPrefecture(const std::vector<int>& areas, int prefecture) const;

  std::unordered_map<std::string, std::vector<int>> byKey_;
  std::unordered_map<std::string, std::vector<int>> byStem_;  // areas whose name lost a suffix
  std::unordered_map<std::string, int> byCode_;
  std::vector<int> prefectureOf_;  // [0..count]: from the area's code, 0 when unknown
  bool prefectureMap_ = false;
  bool knowsPrefectures_ = false;
};

}  // namespace data
