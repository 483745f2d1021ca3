#include "convert/gis/geojson_reader.h"

#include <cpl_conv.h>
#include <ogr_spatialref.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <filesystem>

#include "convert/gis/json_scanner.h"
#include "convert/gis/outline_check.h"
#include "convert/gis/source_areas.h"
#include "platform/regular_file.h"

namespace convert::gis {

namespace {

// Features read on while this many wait for their outline check keep the memory bounded.
constexpr std::size_t kMaxPending = 256;
// The library refuses a feature whose text is larger than 200 MB; far below that is sure.
constexpr std::uint64_t kMaxFeatureBytes = std::uint64_t{100} << 20;

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Text the library would take as a date or a time ("2020-04-01", "12:30") and print its own way.
bool MayReadAsDate(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i == s.size() || !(std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+')) return false;
  return s.find_first_of("-/:", i + 1) != std::string::npos;
}

// The coordinate system of a GeoJSON file that names none.
const std::string& Wgs84Wkt() {
  static const std::string wkt = [] {
    OGRSpatialReference srs;
    srs.SetFromUserInput(SRS_WKT_WGS84_LAT_LONG);
    char* text = nullptr;
    srs.exportToWkt(&text);
    std::string result = text ? text : "";
    CPLFree(text);
    return result;
  }();
  return wkt;
}

struct Field {
  std::string wanted;  // as asked for
  std::string key;     // as the file spells it, once seen
  bool given = false;  // some feature has a value
};

class Reader {
 public:
  Reader(JsonScanner* in, const SourceOptions& options, SourceMap* map)
      : in_(*in), map_(map), collector_(map, options), checker_(OutlineChecker::DefaultThreads()) {
    for (const FieldPlan::Wanted& w : FieldPlan::For(options).fields) {
      if (EqualNoCase(w.field, "id")) idField_ = fields_.size();
      fields_.push_back({w.field, "", false});
    }
  }

  bool Read(const std::string& path) {
    std::string key, text;
    if (!in_.BeginObject() || !in_.NextMember(&key) || key != "type" || !in_.ReadString(&text) ||
        text != "FeatureCollection")
      return false;
    bool haveName = false, haveBox = false, haveFeatures = false;
    while (in_.NextMember(&key)) {
      if (key == "name" && !haveName) {
        haveName = true;
        if (in_.Peek() != '"' || !in_.ReadString(&map_->layerName) || map_->layerName.empty()) return false;
      } else if (key == "bbox" && !haveBox) {
        haveBox = true;
        in_.SkipValue();
      } else if (key == "features" && !haveFeatures) {
        haveFeatures = true;
        if (!Features()) return false;
      } else {
        return false;  // "crs", or anything else the library may read in its own way
      }
    }
    if (in_.failed() || in_.Peek() != 0 || in_.failed() || !haveFeatures) return false;
    // A field no feature gives may not be one of the layer's: the library says so.
    if (std::any_of(fields_.begin(), fields_.end(), [](const Field& f) { return !f.given; })) return false;
    Settle(0);
    if (!haveName) map_->layerName = CPLGetBasename(path.c_str());
    map_->srsWkt = Wgs84Wkt();
    map_->geographic = true;
    return collector_.Finish().empty();
  }

 private:
  // Where a field called "id" takes its values from: a property of that name, or the features'
  // own "id" members (text, or integers, which the library keeps as feature numbers only). A
  // file that has both, or members of both kinds, is the library's to read.
  enum class IdSource { Unknown, Property, TextMember, IntegerMember };

  struct Pending {
    SourceFeature feature;
    bool checking = false;
    std::future<bool> valid;
  };

  bool Features() {
    if (!in_.BeginArray()) return false;
    while (in_.NextElement()) {
      const std::uint64_t start = in_.offset();
      Pending p;
      if (!Feature(&p)) return false;
      if (in_.offset() - start > kMaxFeatureBytes) return false;
      pending_.push_back(std::move(p));
      Settle(kMaxPending);
    }
    return !in_.failed();
  }

  // Hands the features whose check is done, in file order, to the collector; waits while more
  // than `keep` are left.
  void Settle(std::size_t keep) {
    while (!pending_.empty()) {
      Pending& p = pending_.front();
      if (p.checking) {
        if (pending_.size() <= keep && p.valid.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        p.feature.crossed = !p.valid.get();
      }
      collector_.Add(std::move(p.feature));
      pending_.pop_front();
    }
  }

  bool Feature(Pending* p) {
    std::string key, text;
    bool haveType = false, haveId = false, haveBox = false, haveProperties = false, haveGeometry = false;
    p->feature.values.assign(fields_.size(), std::string());
    if (!in_.BeginObject()) return false;
    while (in_.NextMember(&key)) {
      if (key == "type" && !haveType) {
        haveType = true;
        if (!in_.ReadString(&text) || text != "Feature") return false;
      } else if (key == "id" && !haveId) {
        haveId = true;
        if (idField_ == kNoField) {
          in_.SkipValue();
        } else if (!MemberId(&p->feature)) {
          return false;
        }
      } else if (key == "bbox" && !haveBox) {
        haveBox = true;
        in_.SkipValue();
      } else if (key == "properties" && !haveProperties) {
        haveProperties = true;
        if (!Properties(&p->feature)) return false;
      } else if (key == "geometry" && !haveGeometry) {
        haveGeometry = true;
        // The outline of a feature that --where leaves out is not read.
        if (haveProperties && (idField_ == kNoField || haveId) && !collector_.Keeps(p->feature.values)) {
          if (!in_.SkipValue()) return false;
        } else if (!Geometry(p)) {
          return false;
        }
      } else {
        return false;
      }
    }
    return !in_.failed() && haveType;
  }

  bool Properties(SourceFeature* f) {
    if (in_.Peek() == 'n') return in_.ReadNull();
    std::string key;
    std::vector<bool> got(fields_.size(), false);
    if (!in_.BeginObject()) return false;
    while (in_.NextMember(&key)) {
      std::size_t i = 0;
      while (i < fields_.size() && !EqualNoCase(key, fields_[i].wanted)) ++i;
      if (i == fields_.size()) {
        if (!in_.SkipValue()) return false;
        continue;
      }
      if (got[i] || !SameSpelling(&fields_[i], key)) return false;
      got[i] = true;
      if (i == idField_) {
        if (idSource_ != IdSource::Unknown && idSource_ != IdSource::Property) return false;
        idSource_ = IdSource::Property;
      }
      std::string value;
      bool set = true;
      if (!Value(&value, &set)) return false;
      if (set) fields_[i].given = true, f->values[i] = std::move(value);
    }
    return !in_.failed();
  }

  // Property names that differ only in letter case make fields the library may tell apart.
  static bool SameSpelling(Field* field, const std::string& key) {
    if (field->key.empty()) field->key = key;
    return field->key == key;
  }

  // A feature's own "id" member as the value of the field "id": text or an integer.
  bool MemberId(SourceFeature* f) {
    if (idSource_ == IdSource::Property) return false;
    const IdSource kind = in_.Peek() == '"' ? IdSource::TextMember : IdSource::IntegerMember;
    if (idSource_ != IdSource::Unknown && idSource_ != kind) return false;
    idSource_ = kind;
    std::string value;
    bool set = true;
    if (in_.Peek() == 'n' || !Value(&value, &set)) return false;
    fields_[idField_].given = true;
    f->values[idField_] = std::move(value);
    return true;
  }

  // A name or code: a string or an integer (its decimal), or null (no value).
  bool Value(std::string* out, bool* set) {
    switch (in_.Peek()) {
      case 'n':
        *set = false;
        return in_.ReadNull();
      case '"':
        return in_.ReadString(out) && out->find('\0') == std::string::npos && IsValidUtf8(*out) && !MayReadAsDate(*out);
      default: {
        JsonScanner::Number n;
        if (!in_.ReadNumber(&n) || !n.integer) return false;
        *out = std::to_string(n.integerValue);
        return true;
      }
    }
  }

  bool Geometry(Pending* p) {
    if (in_.Peek() == 'n') return in_.ReadNull();  // no geometry
    std::string key, type;
    RawOutline raw;
    bool haveCoordinates = false, haveBox = false;
    if (!in_.BeginObject() || !in_.NextMember(&key) || key != "type" || !in_.ReadString(&type)) return false;
    if (type != "Polygon" && type != "MultiPolygon") return false;
    raw.multi = type == "MultiPolygon";
    while (in_.NextMember(&key)) {
      if (key == "coordinates" && !haveCoordinates) {
        haveCoordinates = true;
        if (!(raw.multi ? ReadPolygons(&raw) : ReadPolygon(&raw, true))) return false;
      } else if (key == "bbox" && !haveBox) {
        haveBox = true;
        in_.SkipValue();
      } else {
        return false;
      }
    }
    if (in_.failed() || !haveCoordinates) return false;
    SplitParts(raw, &p->feature);
    // An empty outline, or one with rings left out, is not checked.
    if (p->feature.badRings == 0 && !raw.ringEnds.empty()) {
      p->checking = true;
      p->valid = checker_.Check(std::move(raw));
    }
    return true;
  }

  bool ReadPolygons(RawOutline* raw) {
    if (!in_.BeginArray()) return false;
    while (in_.NextElement()) {
      if (!ReadPolygon(raw, false)) return false;
    }
    return !in_.failed();
  }

  // Rings; a polygon without any is taken only as the whole outline.
  bool ReadPolygon(RawOutline* raw, bool whole) {
    const std::size_t before = raw->ringEnds.size();
    if (!in_.BeginArray()) return false;
    while (in_.NextElement()) {
      if (!ReadRing(raw)) return false;
    }
    if (in_.failed() || (!whole && raw->ringEnds.size() == before)) return false;
    if (raw->ringEnds.size() > before) raw->polygonEnds.push_back(static_cast<std::uint32_t>(raw->ringEnds.size()));
    return true;
  }

  // Positions of exactly two coordinates; an empty ring is not taken.
  bool ReadRing(RawOutline* raw) {
    const std::size_t before = raw->points.size();
    if (!in_.BeginArray()) return false;
    JsonScanner::Number x, y;
    while (in_.NextElement()) {
      if (!in_.BeginArray() || !in_.NextElement() || !in_.ReadNumber(&x) || !in_.NextElement() || !in_.ReadNumber(&y) ||
          in_.NextElement() || in_.failed())
        return false;
      raw->points.push_back({x.value, y.value});
    }
    if (in_.failed() || raw->points.size() == before || raw->points.size() > UINT32_MAX) return false;
    raw->ringEnds.push_back(static_cast<std::uint32_t>(raw->points.size()));
    return true;
  }

  // The parts as the library's polygons give them (closing points dropped, rings of fewer
  // than 3 points left out and counted; a polygon whose outer ring is left out goes whole).
  static void SplitParts(const RawOutline& raw, SourceFeature* f) {
    std::size_t ring = 0;
    for (const std::uint32_t polygonEnd : raw.polygonEnds) {
      Polygon part;
      for (const std::size_t first = ring; ring < polygonEnd; ++ring) {
        const std::uint32_t begin = ring == 0 ? 0 : raw.ringEnds[ring - 1];
        Ring points(raw.points.begin() + begin, raw.points.begin() + raw.ringEnds[ring]);
        if (ring == first && !TrimRing(&points)) {
          f->badRings += static_cast<int>(polygonEnd - first);
          ring = polygonEnd;
          break;
        }
        if (ring == first) {
          part.outer = std::move(points);
        } else if (TrimRing(&points)) {
          part.holes.push_back(std::move(points));
        } else {
          ++f->badRings;
        }
      }
      if (!part.outer.empty()) f->parts.push_back(std::move(part));
    }
  }

  static constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

  JsonScanner& in_;
  SourceMap* map_;
  std::vector<Field> fields_;  // as FieldPlan lists them
  std::size_t idField_ = kNoField;
  IdSource idSource_ = IdSource::Unknown;
  AreaCollector collector_;
  std::deque<Pending> pending_;
  OutlineChecker checker_;  // last: its threads stop before the rest goes
};

}  // namespace

bool HasGeoJsonName(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".geojson" || ext == ".json";
}

bool ReadGeoJson(const std::string& localPath, const SourceOptions& options, SourceMap* map, std::size_t chunk) {
  // A requested layer or an encoding (no option of GeoJSON) is the library's.
  if (!options.layer.empty() || !options.encoding.empty() || options.nameField.empty()) return false;
  const int fd = platform::OpenRegularFile(localPath);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  JsonScanner in(fd, chunk);
  SourceMap read;
  {
    Reader reader(&in, options, &read);
    if (!reader.Read(localPath)) return false;
  }
  map->areas = std::move(read.areas);
  map->layerName = std::move(read.layerName);
  map->srsWkt = std::move(read.srsWkt);
  map->geographic = read.geographic;
  map->unassigned = read.unassigned;
  map->filtered = read.filtered;
  map->warnings.insert(map->warnings.end(), read.warnings.begin(), read.warnings.end());
  return true;
}

}  // namespace convert::gis
