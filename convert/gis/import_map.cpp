#include "convert/gis/import_map.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "convert/gis/antimeridian.h"
#include "convert/gis/dissolve.h"
#include "convert/gis/enclaves.h"
#include "convert/gis/filling_order.h"
#include "convert/gis/header_names.h"
#include "convert/gis/idt_writer.h"
#include "convert/gis/label_point.h"
#include "convert/gis/legend_corner.h"
#include "convert/gis/map_layout.h"
#include "convert/gis/projection.h"
#include "convert/gis/shared_lines.h"
#include "convert/gis/vertex_index.h"

namespace convert::gis {

namespace {

constexpr int kMaxPolygons = 10;
// What TIRUMA2 can load: 3440 areas, 100 blocks of 15,360 points.
constexpr std::size_t kMaxAreas = 3440;
constexpr long long kMaxPoints = 100LL * 15360;
// Digits of a code on an area line: with the longest name and ten label positions the line
// stays far below the 255 bytes readers keep.
constexpr std::size_t kMaxCodeDigits = 16;

bool IsAreaCode(const std::string& code) {
  return !code.empty() && code.size() <= kMaxCodeDigits &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Part {
  std::size_t area;
  int frame;             // 0 the main map, 1.. the insets
  Polygon geometry;      // source, then projected, then map coordinates
  int outerRing = -1;    // in SharedLines
  std::vector<int> holeRings;
  double size = 0;       // projected area: one measure in every frame, whatever its scale
  Box bounds;            // projected
};

struct Frame {
  Box target;            // map units
  Box projected;
  Projector projector;
};

// An inset lists areas by name or code; "47*" stands for every area whose code begins with 47
// (all municipalities of a prefecture).
bool Names(const std::string& wanted, const SourceArea& area) {
  if (wanted.size() > 1 && wanted.back() == '*') {
    return !area.code.empty() && area.code.compare(0, wanted.size() - 1, wanted, 0, wanted.size() - 1) == 0;
  }
  return wanted == area.name || (!area.code.empty() && wanted == area.code);
}

bool InsetHolds(const Inset& inset, const SourceArea& area) {
  return std::any_of(inset.areas.begin(), inset.areas.end(), [&](const std::string& a) { return Names(a, area); });
}

// A part that shrank below one map unit, as a closed free line that still draws: a lone
// point gets its neighbour (to the right, or to the left at the right edge), since a line of
// zero length draws nothing.
MapRing IsletLine(MapRing ring, int width) {
  ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
  while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  if (ring.size() == 1) {
    const MapPt p = ring[0];
    ring.push_back({p.x < width ? p.x + 1 : p.x - 1, p.y});
  }
  return ring;
}

Outcome TooManyPoints(long long records, bool atLeast = false) {
  if (atLeast) {
    return Outcome::Fail("点が多すぎます: 部分が多く、少なくとも " + std::to_string(records) +
                         " (1,536,000 未満に; --window や --where で範囲を絞ってください)");
  }
  return Outcome::Fail("点が多すぎます: " + std::to_string(records) + " (1,536,000 未満に; --tolerance を大きくしてください)");
}

MapRing Rounded(const Ring& ring) {
  MapRing out;
  for (const Pt& q : ring) out.push_back({static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))});
  return out;
}

}  // namespace

Outcome ImportMap(const std::string& path, const ImportOptions& options, std::string* idt, ImportSummary* summary) {
  SourceMap source;
  Outcome read = ReadSourceMap(path, options.source, &source);
  if (!read.ok) return read;
  return BuildMap(std::move(source), options, idt, summary);
}

Outcome BuildMap(SourceMap source, const ImportOptions& o, std::string* idt, ImportSummary* summary) {
  *summary = ImportSummary{};
  summary->warnings = source.warnings;
  summary->unassigned = source.unassigned;
  summary->filtered = source.filtered;
  if (o.width < 2 * o.margin + 8 || o.height < 2 * o.margin + 8 || o.width > 32767 || o.height > 32767 || o.margin < 1) {
    return Outcome::Fail("解像度または余白が使えません (幅・高さは余白の 2 倍 + 8 以上、32767 以下、余白は 1 以上)");
  }
  if (o.titleSpace < 0 || o.titleSpace > o.height / 2) return Outcome::Fail("タイトルの高さは 0 から地図の高さの半分までです");
  // A code goes into the map as its area line's comment, which readers take only as digits.
  for (const SourceArea& a : source.areas) {
    if (!a.code.empty() && !IsAreaCode(a.code)) {
      return Outcome::Fail("コードが数字ではありません: \"" + a.code + "\" (" + a.name + ")。地図に書けるコードは " +
                           std::to_string(kMaxCodeDigits) + " 桁までの数字です");
    }
  }
  if (source.areas.size() > kMaxAreas) {
    return Outcome::Fail("地域が多すぎます: " + std::to_string(source.areas.size()) + " (地図に入るのは 3440 まで)");
  }
  // A layer of points or lines alone would give a map of names without a single outline.
  if (std::all_of(source.areas.begin(), source.areas.end(), [](const SourceArea& a) { return a.parts.empty(); })) {
    return Outcome::Fail("面の形がある地物がありません (点や線だけのレイヤは地図にできません)");
  }
  // The parts of an area that touch or overlap become one, without the borders between them.
  for (SourceArea& area : source.areas) {
    const DissolveResult d = DissolveParts(&area.parts);
    summary->dissolved += d.merged;
    if (d.failed) summary->warnings.push_back("重なる部分をまとめられませんでした (そのまま取り込みました): " + area.name);
  }
  std::vector<bool> listsAnArea(o.insets.size(), false);
  for (std::size_t i = 0; i < o.insets.size(); ++i) {
    const Inset& inset = o.insets[i];
    const Box& f = inset.frame;
    if (f.Empty() || f.minX < 1 || f.minY < 0 || f.maxX > o.width || f.maxY > o.height || f.Width() < 8 || f.Height() < 8) {
      return Outcome::Fail("はめ込み枠が地図の範囲に収まりません");
    }
    // A mistyped name would leave an empty frame on the map and the area where it was.
    for (const std::string& wanted : inset.areas) {
      const bool found =
          std::any_of(source.areas.begin(), source.areas.end(), [&](const SourceArea& a) { return Names(wanted, a); });
      if (!found) summary->warnings.push_back("はめ込み図の地域がありません: " + wanted);
      listsAnArea[i] = listsAnArea[i] || found;
    }
  }

  // Which frame each part goes to: the first inset that lists its area and, when it has a
  // window, holds the part's centre; else the main map when its window holds it; else none.
  // An inset with a window thus moves some parts of an area and leaves the rest in place.
  std::vector<Part> parts;
  for (std::size_t a = 0; a < source.areas.size(); ++a) {
    SourceArea& area = source.areas[a];
    for (Polygon& poly : area.parts) {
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
      parts.push_back({a, frame, std::move(poly), -1, {}, 0, {}});
    }
  }
  // Each part takes at least a separator and three records, however it is simplified: a map
  // that cannot hold that many is refused before any projecting.
  {
    long long records = 1;
    for (const Part& p : parts) records += p.geometry.outer.empty() ? 0 : 4;
    if (records >= kMaxPoints) return TooManyPoints(records, true);
  }
  // A window that holds none of its areas' parts would leave an empty frame on the map.
  for (std::size_t i = 0; i < o.insets.size(); ++i) {
    const int frame = static_cast<int>(i) + 1;
    if (listsAnArea[i] && std::none_of(parts.begin(), parts.end(), [&](const Part& p) { return p.frame == frame; })) {
      std::string names;
      for (const std::string& a : o.insets[i].areas) names += (names.empty() ? "" : ",") + a;
      summary->warnings.push_back("はめ込み図に入る部分がありません: " + names);
    }
  }

  // Projection: a conic fitted to each frame's own extent by default, so an inset far from
  // the main map is not turned; one given projection serves every frame.
  std::vector<Frame> frames(o.insets.size() + 1);
  // The main map leaves the top free where TIRUMA2 writes the title.
  frames[0].target = {static_cast<double>(o.margin), static_cast<double>(std::max(o.margin, o.titleSpace)),
                      static_cast<double>(o.width - o.margin), static_cast<double>(o.height - o.margin)};
  for (std::size_t i = 0; i < o.insets.size(); ++i) {
    const Box& f = o.insets[i].frame;
    const double pad = std::min(4.0, std::min(f.Width(), f.Height()) / 8);
    frames[i + 1].target = {f.minX + pad, f.minY + pad, f.maxX - pad, f.maxY - pad};
  }
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const std::string target = FrameProjection(o.projection, source.geographic, [&] {
      Box extent;
      for (const Part& p : parts)
        if (p.frame == static_cast<int>(f)) extent.Add(BoundsOf(p.geometry.outer));
      return extent;
    });
    if (target.empty()) continue;
    Outcome made = Projector::Make(source.srsWkt, target, &frames[f].projector);
    if (!made.ok) return made;
    // Longitude and latitude wrap round the target's central meridian: a part across the
    // meridian opposite it is cut there, so that neither piece spans the map.
    if (!source.geographic) continue;
    if (const std::optional<double> lon0 = CentralMeridianOf(target)) {
      std::vector<Part> cut;
      cut.reserve(parts.size());
      for (Part& p : parts) {
        if (p.frame != static_cast<int>(f)) {
          cut.push_back(std::move(p));
          continue;
        }
        std::vector<Polygon> pieces{std::move(p.geometry)};
        summary->cutAtMeridian += CutAtMeridian(&pieces, *lon0 + 180);
        for (Polygon& piece : pieces) cut.push_back({p.area, p.frame, std::move(piece), -1, {}, 0, {}});
      }
      parts = std::move(cut);
    }
  }
  for (Part& p : parts) {
    if (!frames[p.frame].projector.Apply(&p.geometry)) return Outcome::Fail("投影できない座標があります (" + source.areas[p.area].name + ")");
    frames[p.frame].projected.Add(BoundsOf(p.geometry.outer));
    p.size = std::fabs(SignedArea(p.geometry.outer));
    p.bounds = BoundsOf(p.geometry.outer);
  }

  // The legend in a corner free of land and frames, the main map made smaller for it if need be.
  std::vector<Box> insetFrames;
  for (const Inset& inset : o.insets) insetFrames.push_back(inset.frame);
  LegendPlace legend;
  legend.free = false;
  if (!o.hasIndexPosition) {
    std::vector<const Polygon*> mainParts;
    for (const Part& p : parts)
      if (p.frame == 0) mainParts.push_back(&p.geometry);
    legend = PlaceLegend(o.width, o.height, o.margin, o.titleSpace, frames[0].target, frames[0].projected, mainParts,
                         insetFrames);
    frames[0].target = legend.mainTarget;
    if (!legend.free) summary->warnings.push_back("凡例を陸やはめ込み枠にかからずに置ける場所がありません (--index-position で指定できます)");
  }
  for (const Box& f : insetFrames) {
    if (o.titleSpace > 0 && f.minY < o.titleSpace) {
      summary->warnings.push_back("はめ込み枠がタイトルの場所 (上 " + std::to_string(o.titleSpace) + " 単位) にかかります");
      break;
    }
  }

  for (std::size_t f = 1; f < frames.size(); ++f) {
    summary->insetScales.push_back(PlaceInto(frames[f].projected, frames[f].target).scale /
                                   PlaceInto(frames[0].projected, frames[0].target).scale);
  }
  // Each frame's content scaled into its rectangle, centred, with y growing downwards.
  SharedLines lines;
  auto vertexIds = std::make_unique<VertexIndex>();
  for (Part& p : parts) {
    const Frame& f = frames[p.frame];
    const Placement placement = PlaceInto(f.projected, f.target);
    const double scale = placement.scale, ox = placement.ox, oy = placement.oy;
    auto place = [&](Ring& ring) {
      std::vector<int> ids;
      ids.reserve(ring.size());
      constexpr std::size_t kAhead = 8;
      for (std::size_t k = 0; k < ring.size(); ++k) {
        if (k + kAhead < ring.size()) vertexIds->Prefetch(p.frame, ring[k + kAhead]);
        Pt& q = ring[k];
        const Pt m{ox + (q.x - f.projected.minX) * scale, oy + (f.projected.maxY - q.y) * scale};
        const int fresh = lines.VertexCount();
        const int id = vertexIds->Add(p.frame, q, fresh);
        if (id == fresh) lines.AddVertex(m);
        q = m;
        ids.push_back(id);
      }
      return lines.AddRing(std::move(ids));
    };
    p.outerRing = place(p.geometry.outer);
    for (Ring& h : p.geometry.holes) p.holeRings.push_back(place(h));
    // From here on the shared lines hold the part; its own points serve only an islet.
    if (p.outerRing >= 0) p.geometry = Polygon{};
  }
  vertexIds.reset();
  std::vector<MapRing> rings = std::move(lines).Simplify(o.tolerance);
  // A ring still encloses something when its points do not all lie on one line (so it has
  // three distinct ones); a crossed ring (a bow-tie) counts, since it is drawn.
  auto usable = [&](int ring) {
    if (ring < 0) return false;
    const MapRing& r = rings[ring];
    for (std::size_t i = 2; i < r.size(); ++i) {
      const long long cross = static_cast<long long>(r[1].x - r[0].x) * (r[i].y - r[0].y) -
                              static_cast<long long>(r[1].y - r[0].y) * (r[i].x - r[0].x);
      if (cross != 0) return true;
    }
    return false;
  };

  // The points are known once simplified: a map that cannot hold them is refused before its
  // labels are sought (each ring is written with a separator; a hole as a closed line).
  {
    long long records = 1;
    for (const Part& p : parts) {
      if (!usable(p.outerRing)) continue;
      records += 1 + static_cast<long long>(rings[p.outerRing].size());
      for (int h : p.holeRings)
        if (usable(h)) records += 2 + static_cast<long long>(rings[h].size());
    }
    if (records >= kMaxPoints) return TooManyPoints(records);
  }

  // Per area: the largest parts are its polygons, the rest and every hole free lines. Size is
  // measured before each frame's scale, so an islet magnified in an inset never takes the
  // first label from the area's main part.
  DrawnMap map;
  map.comment = CommentLine(o.title.empty() ? source.layerName : o.title);
  map.width = o.width;
  map.height = o.height;
  map.areas.resize(source.areas.size());
  std::vector<std::string> names = HeaderNames(source.areas, &summary->warnings);
  // Per area, whether each of its polygons is a part that had holes: only such a ring can
  // hold another area (an enclave).
  std::vector<std::vector<bool>> holed(source.areas.size());
  std::size_t nextPart = 0;
  for (std::size_t a = 0; a < source.areas.size(); ++a) {
    DrawnArea& out = map.areas[a];
    out.code = source.areas[a].code;
    out.name = std::move(names[a]);
    int outlineOnly = 0;
    std::vector<const Part*> mine;
    std::vector<MapRing> islets;
    // The parts are in the order of their areas.
    for (; nextPart < parts.size() && parts[nextPart].area == a; ++nextPart) {
      const Part& p = parts[nextPart];
      if (usable(p.outerRing)) {
        mine.push_back(&p);
      } else {
        // A part without a single point has nothing to draw.
        MapRing islet = IsletLine(p.outerRing >= 0 ? rings[p.outerRing] : Rounded(p.geometry.outer), o.width);
        if (!islet.empty()) islets.push_back(std::move(islet));
      }
    }
    std::stable_sort(mine.begin(), mine.end(), [](const Part* x, const Part* y) { return x->size > y->size; });
    // More parts than polygons: each frame's and each island group's largest are filled first;
    // the filled ones are then put back in the order of their size.
    if (static_cast<int>(mine.size()) > kMaxPolygons) {
      std::vector<PartExtent> extents;
      for (const Part* p : mine) extents.push_back({p->frame, p->bounds, p->size});
      std::vector<Box> frameExtents;
      for (const Frame& f : frames) frameExtents.push_back(f.projected);
      std::vector<const Part*> ordered;
      for (std::size_t i : FillingOrder(extents, frameExtents)) ordered.push_back(mine[i]);
      mine = std::move(ordered);
    }
    std::vector<double> filledSize;
    for (const Part* p : mine) {
      const MapRing& outer = rings[p->outerRing];
      std::vector<MapRing> holes;
      for (int h : p->holeRings) {
        if (usable(h)) {
          holes.push_back(rings[h]);
          map.lines.push_back(rings[h]);
        } else {
          // A lake below one unit: the land around it is drawn whole, so nothing is lost.
          ++summary->tinyHoles;
        }
      }
      // A part too thin to hold a whole-unit point inside it is drawn as its outline.
      bool placed = false;
      if (static_cast<int>(out.polygons.size()) < kMaxPolygons) {
        double depth = 0;
        const MapPt label = LabelPoint(outer, holes, &depth);
        if (depth >= 0.5) {
          out.polygons.push_back(std::move(rings[p->outerRing]));  // each ring is one part's
          out.labels.push_back(label);
          holed[a].push_back(!holes.empty());
          filledSize.push_back(p->size);
          placed = true;
        }
      }
      if (!placed) {
        map.lines.push_back(std::move(rings[p->outerRing]));
        ++outlineOnly;
      }
    }
    {
      std::vector<std::size_t> bySize(filledSize.size());
      for (std::size_t k = 0; k < bySize.size(); ++k) bySize[k] = k;
      std::stable_sort(bySize.begin(), bySize.end(), [&](std::size_t x, std::size_t y) { return filledSize[x] > filledSize[y]; });
      DrawnArea sorted;
      std::vector<bool> sortedHoled;
      for (std::size_t k : bySize) {
        sorted.polygons.push_back(std::move(out.polygons[k]));
        sorted.labels.push_back(out.labels[k]);
        sortedHoled.push_back(holed[a][k]);
      }
      out.polygons = std::move(sorted.polygons);
      out.labels = std::move(sorted.labels);
      holed[a] = std::move(sortedHoled);
    }
    map.lines.insert(map.lines.end(), islets.begin(), islets.end());
    if (out.polygons.empty()) summary->warnings.push_back("地図に描ける形がありません: " + source.areas[a].name);
    if (outlineOnly > 0) summary->outlineOnly.push_back({source.areas[a].name, outlineOnly});
  }

  // The format has no holes: an area's polygon is filled whole, over whatever was drawn before
  // it. An area lying in a hole of another is therefore put after it.
  const EnclaveOrder order = OrderForEnclaves(map.areas, holed);
  for (std::size_t a : order.delayed) summary->moved.push_back(source.areas[a].name);
  for (std::size_t a : order.tangled) {
    summary->warnings.push_back("ほかの地域と互いに囲み合っていて、塗りの一部が隠れます: " + source.areas[a].name);
  }
  ApplyOrder(order, &map.areas);
  summary->lines = static_cast<int>(map.lines.size());

  for (const Inset& inset : o.insets) {
    const int x0 = static_cast<int>(std::lround(inset.frame.minX)), y0 = static_cast<int>(std::lround(inset.frame.minY));
    const int x1 = static_cast<int>(std::lround(inset.frame.maxX)), y1 = static_cast<int>(std::lround(inset.frame.maxY));
    map.lines.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }
  std::vector<const MapRing*> drawn;
  for (const DrawnArea& a : map.areas)
    for (const MapRing& r : a.polygons) drawn.push_back(&r);
  map.index = o.hasIndexPosition ? MapPt{o.indexX, o.indexY}
              : legend.free      ? legend.at
                                 : LegendCorner(o.width, o.height, o.margin, drawn, insetFrames);

  long long records = 0;
  std::string out = WriteIdt(map, &records);
  if (records >= kMaxPoints) return TooManyPoints(records);

  summary->areas = static_cast<int>(map.areas.size());
  for (const DrawnArea& a : map.areas) summary->polygons += static_cast<int>(a.polygons.size());
  summary->points = records;
  *idt = std::move(out);
  return {};
}

}  // namespace convert::gis
