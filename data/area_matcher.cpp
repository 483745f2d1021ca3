/*
 * Finds the map area that a table cell means, by name or by code. The constructor indexes the
 * areas once by full key, by key without suffix and by code, and the lookups only read these
 * indexes. ByName tries the whole key, then a code beside the name, then a leading prefecture;
 * ByCode goes by the code. Both let Checked compare the area of a code with the name written
 * beside it.
 */
#include "data/area_matcher.h"

#include <algorithm>
#include <array>

#include "core/limits.h"
#include "core/text_utils.h"
#include "data/area_code.h"
#include "data/width_fold.h"
#include "platform/text_codec.h"

namespace data {
namespace {

const std::array<std::string, 8>& Suffixes() {
  static const std::array<std::string, 8> s = [] {
    std::array<std::string, 8> out;
    const char* const utf8[8] = {"都", "道", "府", "県", "市", "区", "町", "村"};
    for (int i = 0; i < 8; ++i) out[i] = platform::Utf8ToSjis(utf8[i]);
    return out;
  }();
  return s;
}

// Gives the areas in ascending order and adds none of b twice, since Found judges ambiguity by the
// length of the list alone.
std::vector<int> Union(std::vector<int> a, const std::vector<int>& b) {
  for (int x : b) {
    if (std::find(a.begin(), a.end(), x) == a.end()) a.push_back(x);
  }
  std::sort(a.begin(), a.end());
  return a;
}

// One area is a match and several are ambiguous; an empty list sets only the rule, so callers test
// for it first.
AreaMatch Found(const std::vector<int>& areas, MatchRule rule) {
  AreaMatch m;
  m.rule = rule;
  if (areas.size() == 1) {
    m.outcome = MatchOutcome::Matched;
    m.area = areas.front();
  } else if (areas.size() > 1) {
    m.outcome = MatchOutcome::Ambiguous;
    m.candidates = areas;
  }
  return m;
}

}  // namespace

std::string NameKey(std::string_view sjis) {
  std::string folded = FoldWidth(sjis);
  // Removing single bytes is sound in Shift-JIS: the second byte of a double-byte character is
  // never a blank or a tab.
  folded.erase(std::remove_if(folded.begin(), folded.end(), [](char c) { return c == ' ' || c == '\t'; }),
               folded.end());
  return folded;
}

std::string_view SuffixStem(std::string_view key) {
  std::size_t last = 0;
  // Walks from the front, because a byte at the end does not tell whether it is a whole character
  // or a second byte. A key of one character keeps last at 0 and is returned whole, so 市 alone
  // does not become an empty stem.
  for (std::size_t i = 0; i < key.size(); i += CharLength(key, i)) last = i;
  if (last == 0) return key;
  const std::string_view tail = key.substr(last);
  for (const std::string& s : Suffixes()) {
    if (tail == s) return key.substr(0, last);
  }
  return key;
}

AreaMatcher::AreaMatcher(const std::vector<std::string>& names, int count, const std::vector<std::string>& codes)
    : prefectureOf_(count + 1, 0) {
  // Starts from the count; the first area whose name is not that of the prefecture with its number
  // turns it off for good.
  prefectureMap_ = count == 47;
  for (int i = 1; i <= count; ++i) {
    std::string key = NameKey(names[i]);
    const std::string_view stem = SuffixStem(key);
    if (prefectureMap_) {
      // A map that writes 東京 for 東京都 is still the prefecture map.
      const std::string pref = NameKey(PrefectureName(i));
      prefectureMap_ = key == pref || stem == pref || key == SuffixStem(pref);
    }
    // The stem is a view into key, so it has to be used before key is moved into byKey_ below.
    if (stem.size() != key.size()) byStem_[std::string(stem)].push_back(i);
    byKey_[std::move(key)].push_back(i);
    const std::string code = static_cast<std::size_t>(i) < codes.size() ? CodeOfKey(codes[i], CodeForm::Strict) : "";
    if (!code.empty()) {
      // When two areas bear the same code, emplace keeps the first.
      byCode_.emplace(code, i);
      prefectureOf_[i] = PrefectureOfAreaCode(code);
      knowsPrefectures_ = knowsPrefectures_ || code.size() == 5;
    }
  }
  if (prefectureMap_ && byCode_.empty()) {
    // On a prefecture map without codes the area number is the prefecture number.
    for (int i = 1; i <= 47; ++i) prefectureOf_[i] = i;
  }
}

std::vector<int> AreaMatcher::InPrefecture(const std::vector<int>& areas, int prefecture) const {
  std::vector<int> in;
  for (int a : areas) {
    // An area of unknown prefecture holds 0 and so drops out for prefectures 1..47.
    if (prefectureOf_[a] == prefecture) in.push_back(a);
  }
  return in;
}

// Goes from the strictest comparison to the loosest and stops at the first that finds something.
// The prefecture (0 when unknown) only narrows several hits; a single hit is returned even when it
// lies elsewhere.
AreaMatch AreaMatcher::ByNameKey(const std::string& key, int prefecture) const {
  if (key.empty()) return {};
  if (auto it = byKey_.find(key); it != byKey_.end()) {
    AreaMatch m = Found(it->second, MatchRule::Name);
    if (m.outcome == MatchOutcome::Ambiguous && prefecture != 0) {
      const std::vector<int> in = InPrefecture(m.candidates, prefecture);
      // If no candidate lies in the prefecture, the ambiguous result with all of them stands.
      if (!in.empty()) m = Found(in, MatchRule::InPrefecture);
    }
    return m;
  }
  // One side may lack the suffix the other has: 東京 <-> 東京都. Two different suffixes (大阪市
  // and 大阪府) are different areas.
  std::vector<int> areas;
  // The key 東京 finds an area 東京都 here; the reverse case, key 東京都 and area 東京, is the lookup by
  // stem below.
  if (auto it = byStem_.find(key); it != byStem_.end()) areas = it->second;
  const std::string_view stem = SuffixStem(key);
  if (stem.size() != key.size()) {
    if (auto it = byKey_.find(std::string(stem)); it != byKey_.end()) areas = Union(areas, it->second);
  }
  if (areas.size() > 1 && prefecture != 0) {
    const std::vector<int> in = InPrefecture(areas, prefecture);
    if (!in.empty()) return Found(in, MatchRule::InPrefecture);
  }
  if (!areas.empty()) return Found(areas, MatchRule::Suffix);
  // A map made from this table may hold the name cut to the bytes an area name has.
  if (key.size() > static_cast<std::size_t>(core::AreaNameBytes)) {
    // A cut that several areas bear is listed as ambiguous.
    if (auto it = byKey_.find(core::CutBytes(key, core::AreaNameBytes)); it != byKey_.end())
      return Found(it->second, MatchRule::Shortened);
  }
  return {};
}

AreaMatch AreaMatcher::ByName(std::string_view cell, int prefecture) const {
  const std::string key = NameKey(cell);
  if (key.empty()) return {};
  AreaMatch m = ByNameKey(key, prefecture);
  // An ambiguous result goes on as well, since a code or a leading prefecture may still settle it.
  if (m.outcome == MatchOutcome::Matched) return m;
  // The cell may carry a code beside the name, or start with the prefecture.
  if (const CodeAndName split = SplitCodeAndName(key); !split.code.empty()) {
    if (TakesCodes()) {
      AreaMatch byCode = ByCodeText(split.code);
      if (byCode.outcome == MatchOutcome::Matched) return Checked(byCode, split.name);
    }
    // Reached when the map takes no codes or the code finds no area: the name then counts without
    // its code.
    AreaMatch byName = ByNameKey(split.name, prefecture);
    if (byName.outcome != MatchOutcome::Unmatched) return byName;
  }
  std::string_view rest;
  // A prefecture given by the caller that differs from the one in the cell rules this reading out.
  if (const int p = LeadingPrefecture(key, &rest); p != 0 && (prefecture == 0 || prefecture == p)) {
    AreaMatch inside = ByNameKey(std::string(rest), p);
    // Only an area known to lie in that prefecture: 北海道伊達市 is not 福島県's 伊達市.
    if (inside.outcome == MatchOutcome::Matched && prefectureOf_[inside.area] == p) {
      inside.rule = MatchRule::InPrefecture;
      return inside;
    }
    if (inside.outcome == MatchOutcome::Ambiguous) return inside;
  }
  // As the exact and suffix tries left it: unmatched or ambiguous.
  return m;
}

// Expects "" or a code of two or five digits, as CodeOfKey gives it. If the map has codes, they
// alone decide; otherwise only a prefecture map can answer.
AreaMatch AreaMatcher::ByCodeText(const std::string& code) const {
  if (code.empty()) return {};
  const MatchRule rule = code.size() == 2 || (code.size() == 5 && code.compare(2, 3, "000") == 0 && prefectureMap_)
                             ? MatchRule::Code
                             : MatchRule::MunicipalCode;
  if (!byCode_.empty()) {
    auto it = byCode_.find(code);
    // A prefecture is "01" on one map and "01000" on another.
    if (it == byCode_.end() && code.size() == 5 && code.compare(2, 3, "000") == 0) it = byCode_.find(code.substr(0, 2));
    // "01" is looked up as "01000" too, the reverse of the step above.
    if (it == byCode_.end() && code.size() == 2) it = byCode_.find(code + "000");
    if (it == byCode_.end()) return {};
    return Found({it->second}, it->first.size() == 2 ? MatchRule::Code : MatchRule::MunicipalCode);
  }
  if (!prefectureMap_) return {};
  // "13" and "13000" give area 13, while "13101" gives 0 and stays unmatched.
  const int p = code.size() == 2 || code.compare(2, 3, "000") == 0 ? PrefectureOfAreaCode(code) : 0;
  return p ? Found({p}, rule) : AreaMatch{};
}

// The name is looked up within the prefecture of the code's area, so namesakes elsewhere do not
// count against it. A name that finds nothing is no contradiction, nor is an ambiguous one that
// has the area among its candidates. byCode must be a match, because its area is used as an index.
AreaMatch AreaMatcher::Checked(AreaMatch byCode, const std::string& name) const {
  const AreaMatch byName = ByNameKey(name, prefectureOf_[byCode.area]);
  const bool contradicts =
      (byName.outcome == MatchOutcome::Matched && byName.area != byCode.area) ||
      (byName.outcome == MatchOutcome::Ambiguous &&
       std::find(byName.candidates.begin(), byName.candidates.end(), byCode.area) == byName.candidates.end());
  if (!contradicts) return byCode;
  byCode.outcome = MatchOutcome::Contradicted;
  // The area stays the one of the code; the candidates are what the name points to.
  byCode.candidates = byName.outcome == MatchOutcome::Matched ? std::vector<int>{byName.area} : byName.candidates;
  return byCode;
}

AreaMatch AreaMatcher::ByCode(std::string_view cell) const {
  const std::string key = NameKey(cell);
  if (!TakesCodes() || key.empty()) return {};
  if (const CodeAndName split = SplitCodeAndName(key); !split.code.empty()) {
    AreaMatch m = ByCodeText(split.code);
    // Unlike ByName, a code that finds no area is not followed by a try of the name.
    return m.outcome == MatchOutcome::Matched ? Checked(m, split.name) : m;
  }
  // Loose lets "1101" stand for "01101"; a cell that holds no code gives "" and so an empty
  // result.
  return ByCodeText(CodeOfKey(key, CodeForm::Loose));
}

}  // namespace data
