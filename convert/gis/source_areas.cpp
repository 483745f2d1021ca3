/*
 * Gathers the features of a source into the areas of a map. FieldPlan::For lists the distinct
 * fields the options need, and each feature's values are looked up by position in that list. Add
 * filters a feature, works out its name and key, and joins its parts to the area with that key.
 * Finish comes once, after the last Add: it sets city codes, explains an empty result and sorts
 * the areas. The sort moves areas, so positions remembered during Add no longer hold after it.
 */
#include "convert/gis/source_areas.h"

#include <algorithm>
#include <cctype>

namespace convert::gis {

const char* const kUnassignedLand = "所属未定地";

namespace {

bool IsInteger(const std::string& s) {
  // Eighteen digits fit in a long long, so the std::stoll calls in Finish cannot overflow.
  if (s.empty() || s.size() > 18) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool EndsWith(const std::string& text, const char* suffix) {
  const std::string s(suffix);
  // The text must be longer than the suffix, so "市" alone does not count as a city.
  return text.size() > s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// Field names as the libraries match them: letters in any case.
bool SameField(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

bool IsValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xE3 shifted right by 4 is 0xE, so three bytes. A stray
    // continuation byte matches no case and gives 0.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// Removes the closing repeats, however many there are, by exact comparison: A B C A becomes A B C.
// False means fewer than three points are left; the ring has been shortened even then.
bool TrimRing(Ring* ring) {
  while (ring->size() > 1 && ring->front().x == ring->back().x && ring->front().y == ring->back().y) ring->pop_back();
  return ring->size() >= 3;
}

// Splits at each plus sign and skips empty pieces, so "A++B" gives A and B, and an empty text
// gives no fields.
std::vector<std::string> NameFields(const std::string& nameField) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t plus = nameField.find('+', from);
    std::string part = nameField.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
    if (!part.empty()) out.push_back(std::move(part));
    if (plus == std::string::npos) break;
    from = plus + 1;
  }
  return out;
}

// A field used in several roles is listed once, under the role that named it first. With the name
// "A+B" and the code "b", the fields are A and B, nameParts is 0, 1 and code is 1.
FieldPlan FieldPlan::For(const SourceOptions& options) {
  FieldPlan plan;
  auto index = [&](const std::string& field, const char* role) {
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
      if (SameField(plan.fields[i].field, field)) return static_cast<int>(i);
    }
    plan.fields.push_back({field, role});
    return static_cast<int>(plan.fields.size()) - 1;
  };
  for (const std::string& part : NameFields(options.nameField)) plan.nameParts.push_back(index(part, "名前の欄"));
  if (!options.codeField.empty()) plan.code = index(options.codeField, "コードの欄");
  for (const WhereFilter& w : options.where) plan.where.push_back(index(w.field, "--where の欄"));
  return plan;
}

std::string AreaName(const std::vector<std::string>& parts) {
  std::vector<const std::string*> given;
  for (const std::string& p : parts) {
    if (!p.empty()) given.push_back(&p);
  }
  std::string name;
  for (std::size_t i = 0; i < given.size(); ++i) {
    // A county is left out only when the next non-empty part is a town or village: "北海道", "虻田郡",
    // "倶知安町" gives "北海道倶知安町".
    const bool county = EndsWith(*given[i], "郡") && i + 1 < given.size() &&
                        (EndsWith(*given[i + 1], "町") || EndsWith(*given[i + 1], "村"));
    if (!county) name += *given[i];
  }
  return name;
}

AreaCollector::AreaCollector(SourceMap* map, const SourceOptions& options)
    : map_(map), options_(options), plan_(FieldPlan::For(options)) {}

bool AreaCollector::Keeps(const std::vector<std::string>& values) const {
  // A feature must pass every filter, and passes one when its value equals any of those listed.
  // plan_.where runs parallel to options_.where.
  for (std::size_t i = 0; i < plan_.where.size(); ++i) {
    const std::vector<std::string>& wanted = options_.where[i].values;
    if (std::find(wanted.begin(), wanted.end(), values[plan_.where[i]]) == wanted.end()) return false;
  }
  return true;
}

void AreaCollector::Add(SourceFeature&& f) {
  // Counted before filtering, so warnings give the feature's place in the input and Finish can
  // tell when all were filtered out.
  ++featureNo_;
  if (!Keeps(f.values)) {
    ++map_->filtered;
    return;
  }
  std::vector<std::string> nameParts;
  for (int i : plan_.nameParts) nameParts.push_back(f.values[i]);
  const std::string name = AreaName(nameParts);
  const bool byCode = plan_.code >= 0;
  const std::string code = byCode ? f.values[plan_.code] : std::string();
  // Land of no municipality, or a feature that names no area, belongs to no area of the map.
  const bool unassigned = byCode ? code.empty() : name.empty();
  // The unassigned-land name excludes a feature even when it has a code. A feature with a code but
  // no name stays and gets a warning below.
  if (unassigned || std::find(nameParts.begin(), nameParts.end(), kUnassignedLand) != nameParts.end()) {
    ++map_->unassigned;
    return;
  }
  const std::string no = "地物 " + std::to_string(featureNo_);
  // The prefixes keep codes, names and merged cities from colliding as keys.
  std::string key = byCode ? "c:" + code : "n:" + name;
  std::string areaName = name;
  bool ward = false;
  if (options_.mergeWards) {
    // A ward (…区) right after its city (…市) joins the city, one area per prefecture and city.
    std::vector<std::string> given;
    for (const std::string& p : nameParts) {
      if (!p.empty()) given.push_back(p);
    }
    if (given.size() >= 2 && EndsWith(given.back(), "区") && EndsWith(given[given.size() - 2], "市")) {
      given.pop_back();
      areaName = AreaName(given);
      // With "札幌市", "中央区" and code 01101 the key is "w:01:札幌市", so cities of the same name in two
      // prefectures stay apart.
      key = "w:" + (code.size() >= 2 ? code.substr(0, 2) : std::string()) + ":" + areaName;
      ward = true;
    }
  }
  if (name.empty()) map_->warnings.push_back(no + ": 名前が空です");
  // For a known key emplace changes nothing and returns the earlier index; for a new one, the
  // current size is the index the next line fills.
  auto [it, inserted] = byKey_.emplace(key, map_->areas.size());
  if (inserted) map_->areas.push_back({areaName, ward ? std::string() : code, {}});
  SourceArea& area = map_->areas[it->second];
  // An area begun by a nameless feature takes its name from the first later one that has one.
  if (area.name.empty()) area.name = areaName;
  if (ward && !code.empty()) {
    std::string& smallest = cityCodes_[it->second];
    if (smallest.empty() || code < smallest) smallest = code;
  }
  if (f.badRings > 0) {
    map_->warnings.push_back(no + " (" + name + "): 壊れた輪 " + std::to_string(f.badRings) + " 個を省きました");
  }
  // A crossed or overlapping outline is taken as it is (it is still drawn), but said.
  if (f.crossed) map_->warnings.push_back(no + " (" + name + "): 輪郭が交差しています (そのまま取り込みました)");
  if (f.parts.empty() && f.badRings == 0) map_->warnings.push_back(no + " (" + name + "): 面の形がありません");
  if (area.parts.empty()) {
    area.parts = std::move(f.parts);
  } else {
    area.parts.insert(area.parts.end(), std::make_move_iterator(f.parts.begin()), std::make_move_iterator(f.parts.end()));
  }
}

std::string AreaCollector::Finish() {
  // A designated city's code is its smallest ward's with the last digit 0 (01101 → 01100).
  for (auto& [area, code] : cityCodes_) {
    // Add stores only non-empty codes here, so back() has a character to replace.
    code.back() = '0';
    map_->areas[area].code = code;
  }
  if (map_->areas.empty()) {
    if (featureNo_ == 0) return "地物がありません";
    if (map_->filtered == featureNo_) {
      std::string filters;
      for (const WhereFilter& w : options_.where) {
        filters += (filters.empty() ? "" : " ") + w.field + "=";
        for (std::size_t i = 0; i < w.values.size(); ++i) filters += (i ? "," : "") + w.values[i];
      }
      return "--where に合う地物がありません: " + filters;
    }
    return "コードか名前のある地物がありません (所属未定地などで省いた地物: " + std::to_string(map_->unassigned) + ")";
  }
  if (plan_.code >= 0) {
    // One code that is not a plain number switches the whole sort to text order, so that two kinds
    // of comparison are never mixed.
    const bool numeric = std::all_of(map_->areas.begin(), map_->areas.end(),
                                     [](const SourceArea& a) { return a.code.empty() || IsInteger(a.code); });
    // Numeric codes in their numbers' order ("2" before "10"); equal numbers ("01101" and
    // "1101") keep their file order.
    std::stable_sort(map_->areas.begin(), map_->areas.end(), [numeric](const SourceArea& a, const SourceArea& b) {
      // Areas without a code go last. Two of them compare as equal, and the stable sort keeps them
      // in the order they were added.
      if (a.code.empty() || b.code.empty()) return !a.code.empty() && b.code.empty();
      if (numeric) return std::stoll(a.code) < std::stoll(b.code);
      return a.code < b.code;
    });
  }
  if (map_->srsWkt.empty()) {
    // Without a coordinate system, coordinates that fit longitude and latitude are taken as such.
    Box all;
    for (const auto& a : map_->areas)
      for (const auto& p : a.parts) all.Add(BoundsOf(p.outer));
    // The upper limit of 360 also admits longitudes counted from 0 to 360. One outer ring beyond
    // the limits, as with coordinates in metres, makes the whole map count as projected.
    map_->geographic = !all.Empty() && all.minX >= -180 && all.maxX <= 360 && all.minY >= -90 && all.maxY <= 90;
  }
  return std::string();
}

}  // namespace convert::gis
