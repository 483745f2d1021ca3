#pragma once
// Features of a boundary file gathered into areas by code or name, with the warnings each
// feature gives: the one rule every reader of boundary files follows.
#include <map>
#include <string>
#include <vector>

#include "convert/gis/source_map.h"

namespace convert::gis {

// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(const std::string& bytes);

// Drops the closing repeats of the first point; false when fewer than 3 points are left.
bool TrimRing(Ring* ring);

struct SourceFeature {
  std::string name;
  std::string code;
  std::vector<Polygon> parts;
  int badRings = 0;      // rings left out
  bool crossed = false;  // the outline as read is not a valid polygon
};

class AreaCollector {
 public:
  // Features are grouped by code when `byCode`, else by name.
  AreaCollector(SourceMap* map, bool byCode) : map_(map), byCode_(byCode) {}
  void Add(SourceFeature&& feature);
  // Puts the areas in code order and, without a coordinate system, decides whether the
  // coordinates are longitude and latitude. False when there is no area.
  bool Finish();

 private:
  SourceMap* map_;
  bool byCode_;
  long long featureNo_ = 0;
  std::map<std::string, std::size_t> byKey_;
};

}  // namespace convert::gis
