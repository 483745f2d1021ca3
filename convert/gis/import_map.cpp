#include "convert/gis/import_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "convert/gis/label_point.h"
#include "convert/gis/projection.h"
#include "convert/gis/shared_lines.h"
#include "core/text_utils.h"
#include "platform/text_codec.h"

namespace convert::gis {

namespace {

constexpr int kMaxPolygons = 10;
constexpr std::size_t kMaxName = 18;
// What TIRUMA2 can load: 3440 areas, 100 blocks of 15,360 points.
constexpr std::size_t kMaxAreas = 3440;
constexpr long long kMaxPoints = 100LL * 15360;

struct Part {
  std::size_t area;
  int frame;             // 0 the main map, 1.. the insets
  Polygon geometry;      // source, then projected, then map coordinates
  int outerRing = -1;    // in SharedLines
  std::vector<int> holeRings;
  double size = 0;       // area in map units before simplification
};

struct Frame {
  Box target;            // map units
  Box projected;
  Projector projector;
};

bool InsetHolds(const Inset& inset, const SourceArea& area) {
  return std::any_of(inset.areas.begin(), inset.areas.end(),
                     [&](const std::string& a) { return a == area.name || (!area.code.empty() && a == area.code); });
}

std::vector<Pt*> PointsOf(Polygon& p) {
  std::vector<Pt*> out;
  for (Pt& q : p.outer) out.push_back(&q);
  for (Ring& h : p.holes)
    for (Pt& q : h) out.push_back(&q);
  return out;
}

std::string Record(int x, int y) {
  const auto ux = static_cast<std::uint16_t>(x), uy = static_cast<std::uint16_t>(y);
  return {static_cast<char>(ux & 0xFF), static_cast<char>(ux >> 8), static_cast<char>(uy & 0xFF), static_cast<char>(uy >> 8)};
}

bool Inside(const Pt& p, const MapRing& ring) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const MapPt& a = ring[i];
    const MapPt& b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / static_cast<double>(b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The legend goes into the corner of the map that holds the least land and no inset.
MapPt DefaultIndexPosition(const ImportOptions& o, const std::vector<MapRing>& polygons) {
  const double w = o.width * 0.28, h = o.height * 0.3;
  const double left = o.margin, top = o.margin;
  const double right = o.width - o.margin - w, bottom = o.height - o.margin - h;
  const Pt corners[] = {{right, bottom}, {left, bottom}, {right, top}, {left, top}};
  double bestCover = 1e300;
  Pt best = corners[0];
  for (const Pt& c : corners) {
    Box box{c.x, c.y, c.x + w, c.y + h};
    double cover = 0;
    for (const Inset& inset : o.insets) {
      const Box& f = inset.frame;
      if (f.minX < box.maxX && f.maxX > box.minX && f.minY < box.maxY && f.maxY > box.minY) cover += 1e6;
    }
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
      for (int j = 0; j < steps; ++j) {
        const Pt p{box.minX + (i + 0.5) * w / steps, box.minY + (j + 0.5) * h / steps};
        for (const MapRing& r : polygons) {
          if (Inside(p, r)) {
            cover += 1;
            break;
          }
        }
      }
    }
    for (const MapRing& r : polygons)
      for (const MapPt& q : r)
        if (box.Contains(Pt{static_cast<double>(q.x), static_cast<double>(q.y)})) cover += 0.01;
    if (cover < bestCover) bestCover = cover, best = c;
  }
  return {static_cast<int>(std::lround(best.x)), static_cast<int>(std::lround(best.y))};
}

}  // namespace

std::string AreaNameForHeader(const std::string& utf8, bool* cut) {
  std::string name;
  for (char c : utf8) {
    if (c == '\r' || c == '\n' || c == '\t' || c == '\0') c = ' ';
    name.push_back(c);
  }
  // Characters that would change how the header line is read get their full-width forms.
  std::string safe;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '=') {
      safe += "＝";
    } else if (name[i] == ';') {
      safe += "；";
    } else {
      safe.push_back(name[i]);
    }
  }
  std::string sjis = platform::Utf8ToSjis(safe);
  while (!sjis.empty() && sjis.front() == ' ') sjis.erase(0, 1);
  while (!sjis.empty() && sjis.back() == ' ') sjis.pop_back();
  if (!sjis.empty() && sjis[0] == '@') sjis = platform::Utf8ToSjis("＠") + sjis.substr(1);
  std::string result = core::CutBytes(sjis, kMaxName);
  *cut = result.size() < sjis.size();
  return result;
}

Outcome ImportMap(const std::string& path, const ImportOptions& options, std::string* idt, ImportSummary* summary) {
  SourceMap source;
  Outcome read = ReadSourceMap(path, options.source, &source);
  if (!read.ok) return read;
  return BuildMap(source, options, idt, summary);
}

Outcome BuildMap(const SourceMap& source, const ImportOptions& o, std::string* idt, ImportSummary* summary) {
  *summary = ImportSummary{};
  summary->warnings = source.warnings;
  if (o.width < 2 * o.margin + 8 || o.height < 2 * o.margin + 8 || o.width > 32767 || o.height > 32767 || o.margin < 1) {
    return Outcome::Fail("解像度または余白が使えません (幅・高さは余白の 2 倍 + 8 以上、32767 以下、余白は 1 以上)");
  }
  if (source.areas.size() > kMaxAreas) {
    return Outcome::Fail("地域が多すぎます: " + std::to_string(source.areas.size()) + " (地図に入るのは 3440 まで)");
  }
  for (const Inset& inset : o.insets) {
    const Box& f = inset.frame;
    if (f.Empty() || f.minX < 1 || f.minY < 0 || f.maxX > o.width || f.maxY > o.height || f.Width() < 8 || f.Height() < 8) {
      return Outcome::Fail("はめ込み枠が地図の範囲に収まりません");
    }
  }

  // Which frame each part goes to: an inset that lists its area and holds it, else the main
  // map when it lies in the window; the rest is left out of the map.
  std::vector<Part> parts;
  for (std::size_t a = 0; a < source.areas.size(); ++a) {
    const SourceArea& area = source.areas[a];
    for (const Polygon& poly : area.parts) {
      const Pt c = CenterOf(BoundsOf(poly.outer));
      int frame = -1;
      for (std::size_t i = 0; i < o.insets.size() && frame < 0; ++i) {
        const Inset& inset = o.insets[i];
        if (InsetHolds(inset, area) && (!inset.hasWindow || inset.window.Contains(c))) frame = static_cast<int>(i) + 1;
      }
      if (frame < 0 && (!o.hasWindow || o.window.Contains(c))) frame = 0;
      if (frame < 0) {
        ++summary->outside;
        continue;
      }
      parts.push_back({a, frame, poly, -1, {}, 0});
    }
  }

  // Projection: a conic fitted to each frame's own extent by default, so an inset far from
  // the main map is not turned; one given projection serves every frame.
  std::vector<Frame> frames(o.insets.size() + 1);
  frames[0].target = {static_cast<double>(o.margin), static_cast<double>(o.margin),
                      static_cast<double>(o.width - o.margin), static_cast<double>(o.height - o.margin)};
  for (std::size_t i = 0; i < o.insets.size(); ++i) {
    const Box& f = o.insets[i].frame;
    const double pad = std::min(4.0, std::min(f.Width(), f.Height()) / 8);
    frames[i + 1].target = {f.minX + pad, f.minY + pad, f.maxX - pad, f.maxY - pad};
  }
  const bool asIs = o.projection == "none" || (o.projection.empty() && !source.geographic);
  for (std::size_t f = 0; f < frames.size(); ++f) {
    if (asIs) continue;
    std::string target = o.projection;
    if (target.empty()) {
      Box extent;
      for (const Part& p : parts)
        if (p.frame == static_cast<int>(f)) extent.Add(BoundsOf(p.geometry.outer));
      if (extent.Empty()) continue;
      target = Projector::FittedConic(extent);
    }
    Outcome made = Projector::Make(source.srsWkt, target, &frames[f].projector);
    if (!made.ok) return made;
  }
  for (Part& p : parts) {
    std::vector<Pt*> refs = PointsOf(p.geometry);
    std::vector<Pt> pts;
    for (Pt* q : refs) pts.push_back(*q);
    if (!frames[p.frame].projector.Apply(&pts)) return Outcome::Fail("投影できない座標があります (" + source.areas[p.area].name + ")");
    for (std::size_t i = 0; i < refs.size(); ++i) *refs[i] = pts[i];
    frames[p.frame].projected.Add(BoundsOf(p.geometry.outer));
  }

  // Each frame's content scaled into its rectangle, centred, with y growing downwards.
  SharedLines lines;
  std::map<std::tuple<int, double, double>, int> vertexIds;
  for (Part& p : parts) {
    const Frame& f = frames[p.frame];
    const double sw = f.projected.Width(), sh = f.projected.Height();
    double scale = 1;
    if (sw > 0 || sh > 0) {
      scale = std::min(sw > 0 ? f.target.Width() / sw : 1e300, sh > 0 ? f.target.Height() / sh : 1e300);
    }
    const double ox = f.target.minX + (f.target.Width() - sw * scale) / 2;
    const double oy = f.target.minY + (f.target.Height() - sh * scale) / 2;
    auto place = [&](Ring& ring) {
      std::vector<int> ids;
      for (Pt& q : ring) {
        const Pt m{ox + (q.x - f.projected.minX) * scale, oy + (f.projected.maxY - q.y) * scale};
        auto key = std::make_tuple(p.frame, q.x, q.y);
        auto it = vertexIds.find(key);
        if (it == vertexIds.end()) it = vertexIds.emplace(key, lines.AddVertex(m)).first;
        q = m;
        ids.push_back(it->second);
      }
      return lines.AddRing(ids);
    };
    p.outerRing = place(p.geometry.outer);
    for (Ring& h : p.geometry.holes) p.holeRings.push_back(place(h));
    p.size = std::fabs(SignedArea(p.geometry.outer));
  }
  const std::vector<MapRing> rings = lines.Simplify(o.tolerance);
  // A ring still encloses something when its points do not all lie on one line; a crossed
  // ring (a bow-tie) counts, since it is drawn.
  auto usable = [&](int ring) {
    if (ring < 0 || DistinctPoints(rings[ring]) < 3) return false;
    const MapRing& r = rings[ring];
    for (std::size_t i = 2; i < r.size(); ++i) {
      const long long cross = static_cast<long long>(r[1].x - r[0].x) * (r[i].y - r[0].y) -
                              static_cast<long long>(r[1].y - r[0].y) * (r[i].x - r[0].x);
      if (cross != 0) return true;
    }
    return false;
  };

  // Per area: the largest parts are its polygons, the rest and every hole free lines.
  struct AreaOut {
    std::string name;
    std::vector<MapPt> labels;
    std::vector<int> polygons;
  };
  std::vector<AreaOut> areas(source.areas.size());
  std::vector<int> freeLines;
  std::vector<MapRing> drawn;
  for (std::size_t a = 0; a < source.areas.size(); ++a) {
    bool cut = false;
    areas[a].name = AreaNameForHeader(source.areas[a].name, &cut);
    if (areas[a].name.empty()) areas[a].name = AreaNameForHeader(source.areas[a].code.empty() ? "?" : source.areas[a].code, &cut);
    if (cut) summary->warnings.push_back("名前を 18 バイトに切りました: " + source.areas[a].name);
    std::vector<const Part*> mine;
    for (const Part& p : parts) {
      if (p.area != a) continue;
      if (usable(p.outerRing)) {
        mine.push_back(&p);
      } else {
        ++summary->tooSmall;
      }
    }
    std::stable_sort(mine.begin(), mine.end(), [](const Part* x, const Part* y) { return x->size > y->size; });
    for (std::size_t k = 0; k < mine.size(); ++k) {
      const Part& p = *mine[k];
      std::vector<MapRing> holes;
      for (int h : p.holeRings) {
        if (usable(h)) {
          holes.push_back(rings[h]);
          freeLines.push_back(h);
        }
      }
      // A part too thin to hold a whole-unit point inside it is drawn as its outline.
      bool placed = false;
      if (static_cast<int>(areas[a].polygons.size()) < kMaxPolygons) {
        const MapPt label = LabelPoint(rings[p.outerRing], holes);
        if (SignedDistance(Pt{static_cast<double>(label.x), static_cast<double>(label.y)}, rings[p.outerRing], holes) >= 0.5) {
          areas[a].polygons.push_back(p.outerRing);
          areas[a].labels.push_back(label);
          drawn.push_back(rings[p.outerRing]);
          placed = true;
        }
      }
      if (!placed) freeLines.push_back(p.outerRing);
    }
    if (areas[a].polygons.empty()) summary->warnings.push_back("地図に描ける形がありません: " + source.areas[a].name);
  }

  MapPt index{o.indexX, o.indexY};
  if (!o.hasIndexPosition) index = DefaultIndexPosition(o, drawn);

  std::string title = o.title.empty() ? source.layerName : o.title;
  std::string comment;
  for (char c : platform::Utf8ToSjis(title)) comment.push_back(c == '\r' || c == '\n' || c == '\0' ? ' ' : c);
  comment = core::CutBytes(comment, 255);
  if (comment.empty()) comment = "MAP";

  std::string out = comment + "\r\n";
  out += "@RESOLUTION = " + std::to_string(o.width) + "," + std::to_string(o.height) + "\r\n";
  out += "@INDEXPOSITION = " + std::to_string(index.x) + "," + std::to_string(index.y) + "\r\n";
  for (const AreaOut& a : areas) {
    out += a.name;
    if (!a.labels.empty()) {
      out += " = ";
      for (std::size_t k = 0; k < a.labels.size(); ++k) {
        out += (k ? "/" : "") + std::to_string(a.labels[k].x) + "," + std::to_string(a.labels[k].y);
      }
    }
    out += "\r\n";
  }
  out += "@STARTOFPOINTS\r\n";

  long long records = 0;
  auto put = [&](int x, int y) {
    out += Record(x, y);
    ++records;
  };
  for (const AreaOut& a : areas) {
    for (int r : a.polygons) {
      put(0, 0);
      for (const MapPt& q : rings[r]) put(q.x, q.y);
    }
  }
  for (int r : freeLines) {
    put(0, 0);
    for (const MapPt& q : rings[r]) put(q.x, q.y);
    put(rings[r][0].x, rings[r][0].y);
  }
  for (const Inset& inset : o.insets) {
    const int x0 = static_cast<int>(std::lround(inset.frame.minX)), y0 = static_cast<int>(std::lround(inset.frame.minY));
    const int x1 = static_cast<int>(std::lround(inset.frame.maxX)), y1 = static_cast<int>(std::lround(inset.frame.maxY));
    put(0, 0);
    put(x0, y0), put(x1, y0), put(x1, y1), put(x0, y1), put(x0, y0);
  }
  put(0, 0);
  if (records >= kMaxPoints) {
    return Outcome::Fail("点が多すぎます: " + std::to_string(records) + " (1,536,000 未満に; --tolerance を大きくしてください)");
  }

  summary->areas = static_cast<int>(areas.size());
  for (const AreaOut& a : areas) summary->polygons += static_cast<int>(a.polygons.size());
  summary->lines = static_cast<int>(freeLines.size());
  summary->points = records;
  *idt = std::move(out);
  return {};
}

}  // namespace convert::gis
