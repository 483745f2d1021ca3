#include "convert/gis/source_areas.h"

#include <algorithm>

namespace convert::gis {

namespace {

bool IsInteger(const std::string& s) {
  if (s.empty() || s.size() > 18) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

bool TrimRing(Ring* ring) {
  while (ring->size() > 1 && ring->front().x == ring->back().x && ring->front().y == ring->back().y) ring->pop_back();
  return ring->size() >= 3;
}

void AreaCollector::Add(SourceFeature&& f) {
  ++featureNo_;
  const std::string no = "地物 " + std::to_string(featureNo_);
  if (f.name.empty()) map_->warnings.push_back(no + ": 名前が空です");
  // A feature without a code is its own area by name: one key for all of them would merge
  // unrelated areas.
  if (byCode_ && f.code.empty()) map_->warnings.push_back(no + " (" + f.name + "): コードが空です");
  const std::string key = byCode_ && !f.code.empty() ? "c:" + f.code : "n:" + f.name;
  auto [it, inserted] = byKey_.emplace(key, map_->areas.size());
  if (inserted) map_->areas.push_back({f.name, f.code, {}});
  SourceArea& area = map_->areas[it->second];
  if (area.name.empty()) area.name = f.name;
  if (f.badRings > 0) {
    map_->warnings.push_back(no + " (" + f.name + "): 壊れた輪 " + std::to_string(f.badRings) + " 個を省きました");
  }
  // A crossed or overlapping outline is taken as it is (it is still drawn), but said.
  if (f.crossed) map_->warnings.push_back(no + " (" + f.name + "): 輪郭が交差しています (そのまま取り込みました)");
  if (f.parts.empty() && f.badRings == 0) map_->warnings.push_back(no + " (" + f.name + "): 面の形がありません");
  if (area.parts.empty()) {
    area.parts = std::move(f.parts);
  } else {
    area.parts.insert(area.parts.end(), std::make_move_iterator(f.parts.begin()), std::make_move_iterator(f.parts.end()));
  }
}

bool AreaCollector::Finish() {
  if (map_->areas.empty()) return false;
  if (byCode_) {
    // Areas without a code keep their file order after the others; they do not turn numeric
    // codes into text ("10" before "2").
    const bool numeric = std::all_of(map_->areas.begin(), map_->areas.end(),
                                     [](const SourceArea& a) { return a.code.empty() || IsInteger(a.code); });
    std::stable_sort(map_->areas.begin(), map_->areas.end(), [numeric](const SourceArea& a, const SourceArea& b) {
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
    map_->geographic = !all.Empty() && all.minX >= -180 && all.maxX <= 360 && all.minY >= -90 && all.maxY <= 90;
  }
  return true;
}

}  // namespace convert::gis
