#pragma once
// Features of a boundary file gathered into areas by code or name, with the warnings each
// feature gives: the one rule every reader of boundary files follows (which features are kept,
// how an area's name is made, which features make one area).
#include <map>
#include <string>
#include <vector>

#include "convert/gis/source_map.h"

namespace convert::gis {

// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(const std::string& bytes);

// Drops the closing repeats of the first point; false when fewer than 3 points are left.
bool TrimRing(Ring* ring);

// The fields a reader takes from each feature: each one once, in the order first asked for.
struct FieldPlan {
  struct Wanted {
    std::string field;  // as the options spell it
    std::string role;   // what asked for it, for the message when the layer lacks it
  };
  std::vector<Wanted> fields;
  std::vector<int> nameParts;  // into fields
  int code = -1;               // into fields, or -1
  std::vector<int> where;      // into fields, one per filter

  static FieldPlan For(const SourceOptions& options);
};

// The name parts of "A+B" (empty parts dropped).
std::vector<std::string> NameFields(const std::string& nameField);

// An area's name from the values of its name fields, joined: empty values are skipped, and a
// county (…郡) is left out before a town or village of it (…町, …村), so that the name is the
// municipality's own.
std::string AreaName(const std::vector<std::string>& parts);

// The name "所属未定地" that boundary data gives to land that belongs to no municipality.
extern const char* const kUnassignedLand;

struct SourceFeature {
  std::vector<std::string> values;  // one per FieldPlan field; empty when unset
  std::vector<Polygon> parts;
  int badRings = 0;      // rings left out
  bool crossed = false;  // the outline as read is not a valid polygon
};

class AreaCollector {
 public:
  AreaCollector(SourceMap* map, const SourceOptions& options);
  // Whether --where keeps a feature with these values: readers may skip the rest of one it
  // does not keep (Add counts it).
  bool Keeps(const std::vector<std::string>& values) const;
  void Add(SourceFeature&& feature);
  // Puts the areas in code order, gives merged cities their codes and, without a coordinate
  // system, decides whether the coordinates are longitude and latitude. The message when no
  // area is left, else "".
  std::string Finish();

 private:
  SourceMap* map_;
  const SourceOptions& options_;
  FieldPlan plan_;
  long long featureNo_ = 0;
  std::map<std::string, std::size_t> byKey_;
  std::map<std::size_t, std::string> cityCodes_;  // area of a merged city → its smallest ward code
};

}  // namespace convert::gis
