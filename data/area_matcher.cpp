/*
 * Indexes the area names of a map under their folded key and, where a suffix comes off, under the
 * stem as well, then looks table cells up in those two indexes. The constructor also checks
 * whether the areas are the prefectures in order, which is what lets ByCode answer. Lookups pass
 * their area lists to Found, which turns none, one or several into the outcome.
 */
#include "data/area_matcher.h"

#include <algorithm>
#include <array>

#include "data/width_fold.h"
#include "platform/text_codec.h"

namespace data {
namespace {

constexpr const char* kPrefectures[47] = {
    "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "茨城県", "栃木県", "群馬県",
    "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県", "石川県", "福井県", "山梨県", "長野県",
    "岐阜県", "静岡県", "愛知県", "三重県", "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県",
    "鳥取県", "島根県", "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県", "福岡県",
    "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};

const std::array<std::string, 8>& Suffixes() {
  static const std::array<std::string, 8> s = [] {
    std::array<std::string, 8> out;
    const char* const utf8[8] = {"都", "道", "府", "県", "市", "区", "町", "村"};
    for (int i = 0; i < 8; ++i) out[i] = platform::Utf8ToSjis(utf8[i]);
    return out;
  }();
  return s;
}

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<int> Union(std::vector<int> a, const std::vector<int>& b) {
  for (int x : b) {
    if (std::find(a.begin(), a.end(), x) == a.end()) a.push_back(x);
  }
  std::sort(a.begin(), a.end());
  return a;
}

// An empty list leaves the outcome Unmatched, though rule still names the lookup tried.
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
  // Removing single bytes cannot split a character: a Shift-JIS second byte is 0x40 or above,
  // never a space or tab.
  folded.erase(std::remove_if(folded.begin(), folded.end(), [](char c) { return c == ' ' || c == '\t'; }),
               folded.end());
  return folded;
}

std::string_view SuffixStem(std::string_view key) {
  // Walks whole characters from the front to find where the last one begins, since comparing the
  // final bytes alone could match across two characters. The result is a view into key and lives
  // no longer than it.
  std::size_t last = 0;
  for (std::size_t i = 0; i < key.size(); i += CharLength(key, i)) last = i;
  if (last == 0) return key;
  const std::string_view tail = key.substr(last);
  for (const std::string& s : Suffixes()) {
    if (tail == s) return key.substr(0, last);
  }
  return key;
}

int PrefectureOfCode(std::string_view sjis) {
  const std::string key = NameKey(sjis);
  if (!IsDigits(key)) return 0;
  int code = 0;
  // "13" and "13000" both give 13, while "130" and "48" give 0. At most two digits reach stoi, so
  // it cannot overflow.
  if (key.size() <= 2) {
    code = std::stoi(key);
  } else if (key.size() == 5 && key.compare(2, 3, "000") == 0) {
    code = std::stoi(key.substr(0, 2));
  }
  return code >= 1 && code <= 47 ? code : 0;
}

AreaMatcher::AreaMatcher(const std::vector<std::string>& names, int count) {
  // Starts true only for 47 names, which keeps the kPrefectures index in range; the first name
  // that differs turns it off for good.
  prefectureMap_ = count == 47;
  for (int i = 1; i <= count; ++i) {
    std::string key = NameKey(names[i]);
    const std::string_view stem = SuffixStem(key);
    if (prefectureMap_) {
      // A map that writes 東京 for 東京都 is still the prefecture map.
      const std::string pref = NameKey(platform::Utf8ToSjis(kPrefectures[i - 1]));
      prefectureMap_ = key == pref || stem == pref || key == SuffixStem(pref);
    }
    // stem is a view into key, so it has to be used before key is moved away below.
    if (stem.size() != key.size()) byStem_[std::string(stem)].push_back(i);
    byKey_[std::move(key)].push_back(i);
  }
}

AreaMatch AreaMatcher::ByName(std::string_view cell) const {
  const std::string key = NameKey(cell);
  if (key.empty()) return {};
  // A full-name hit ends the search, even an ambiguous one; suffixes are not tried then.
  if (auto it = byKey_.find(key); it != byKey_.end()) return Found(it->second, MatchRule::Name);
  // One side may lack the suffix the other has: 東京 <-> 東京都. Two different suffixes (大阪市
  // and 大阪府) are different areas.
  std::vector<int> areas;
  if (auto it = byStem_.find(key); it != byStem_.end()) areas = it->second;
  const std::string_view stem = SuffixStem(key);
  if (stem.size() != key.size()) {
    // The cell's stem is looked up among full names only. Looking in byStem_ too would let 大阪市
    // find 大阪府.
    if (auto it = byKey_.find(std::string(stem)); it != byKey_.end()) areas = Union(areas, it->second);
  }
  return Found(areas, MatchRule::Suffix);
}

AreaMatch AreaMatcher::ByCode(std::string_view cell) const {
  const int code = prefectureMap_ ? PrefectureOfCode(cell) : 0;
  if (code == 0) return {};
  // On the prefecture map the code is the area number itself: 13 is area 13.
  return Found({code}, MatchRule::Code);
}

}  // namespace data
