#include "convert/gis/import_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "bench/generated_boundary.h"
#include "convert/command_line.h"
#include "convert/gis/import_command.h"
#include "convert/gis/label_point.h"
#include "convert/gis/map_layout.h"
#include "core/idt_file.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "tests/support/temp_folder.h"
#include "tests/support/load_map.h"

using namespace convert::gis;
using platform::Utf8ToSjis;

namespace {

Polygon Square(double x0, double y0, double x1, double y1) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}}; }

// A map as TIRUMA2 reads it, with the runs of points split apart.
struct ReadMap {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  std::vector<MapRing> runs;
  std::vector<MapRing> polygons(int area) const {  // runs of area 1..n
    std::size_t first = 0;
    for (int a = 1; a < area; ++a) first += labels(a).size();
    return {runs.begin() + first, runs.begin() + first + labels(area).size()};
  }
  std::vector<MapPt> labels(int area) const {
    std::vector<MapPt> out;
    for (const auto& p : ws->MapArea[area].LabelPositions) {
      if (p.x < 1) break;
      out.push_back({p.x, p.y});
    }
    return out;
  }
  std::size_t polygonRuns() const {
    std::size_t n = 0;
    for (int a = 1; a <= ws->MapAreaCount; ++a) n += labels(a).size();
    return n;
  }
};

ReadMap Read(const std::string& idt) {
  ReadMap m;
  EXPECT_TRUE(testing_support::LoadMap(*m.ws, idt));
  MapRing run;
  for (int i = 0; i <= m.ws->LastPoint; ++i) {
    const auto& p = m.ws->Points[i];
    if (p.x == 0) {
      if (!run.empty()) m.runs.push_back(run);
      run.clear();
    } else {
      run.push_back({p.x, p.y});
    }
  }
  if (!run.empty()) m.runs.push_back(run);
  return m;
}

bool IsInside(const MapPt& p, const MapRing& ring) { return SignedDistance({double(p.x), double(p.y)}, ring, {}) > 0; }

std::string Build(const SourceMap& source, const ImportOptions& options, ImportSummary* summary = nullptr) {
  std::string idt;
  ImportSummary s;
  const convert::Outcome r = BuildMap(source, options, &idt, summary ? summary : &s);
  EXPECT_TRUE(r.ok) << r.message;
  return idt;
}

// Undirected edges of a ring, for comparing borders.
std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> Edges(const MapRing& r) {
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> out;
  for (std::size_t i = 0; i < r.size(); ++i) {
    std::pair<int, int> a{r[i].x, r[i].y}, b{r[(i + 1) % r.size()].x, r[(i + 1) % r.size()].y};
    out.push_back(std::minmax(a, b));
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST(ImportMap, NeighboursKeepOneSharedBorderAfterSimplifying) {
  // Two areas meeting along a wiggly border that simplification straightens.
  Ring border;
  for (int i = 0; i <= 40; ++i) border.push_back({i * 0.25, (i % 2) * 0.05});
  Polygon north, south;
  north.outer = border;
  north.outer.push_back({10, 5});
  north.outer.push_back({0, 5});
  south.outer = {{0, -5}, {10, -5}};
  for (auto it = border.rbegin(); it != border.rend(); ++it) south.outer.push_back(*it);
  std::rotate(south.outer.begin(), south.outer.begin() + 2, south.outer.end());
  SourceMap source;
  source.areas = {{"北", "", {north}}, {"南", "", {south}}};
  ImportOptions o;
  o.projection = "none";
  o.tolerance = 2;
  ReadMap m = Read(Build(source, o));
  ASSERT_EQ(m.ws->MapAreaCount, 2);
  const MapRing a = m.polygons(1)[0], b = m.polygons(2)[0];
  const auto ea = Edges(a), eb = Edges(b);
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> shared;
  std::set_intersection(ea.begin(), ea.end(), eb.begin(), eb.end(), std::back_inserter(shared));
  ASSERT_FALSE(shared.empty());
  // The border's two ends lie on both rings, and every border point of one is a point of the other.
  int onBoth = 0;
  for (const MapPt& p : a) onBoth += std::count(b.begin(), b.end(), p) ? 1 : 0;
  EXPECT_EQ(onBoth, static_cast<int>(shared.size()) + 1);
  EXPECT_LT(a.size(), 10u);  // the wiggle is gone
}

TEST(ImportMap, KeepsTenLargestPartsAsPolygonsAndTheRestAndHolesAsLines) {
  SourceArea islands{"島々", "", {}};
  for (int i = 0; i < 12; ++i) islands.parts.push_back(Square(i * 10, 0, i * 10 + 2 + i * 0.5, 4));
  islands.parts[11].holes.push_back({{56, 1}, {56, 3}, {58, 3}, {58, 1}});
  SourceMap source;
  source.areas = {islands};
  ImportOptions o;
  o.projection = "none";
  o.tolerance = 0;
  ImportSummary s;
  ReadMap m = Read(Build(source, o, &s));
  EXPECT_EQ(m.labels(1).size(), 10u);
  EXPECT_EQ(s.polygons, 10);
  EXPECT_EQ(s.lines, 3);  // two small islands and one hole
  EXPECT_EQ(m.runs.size(), 13u);
  // The largest part comes first, and each position lies in its own polygon.
  const auto polys = m.polygons(1);
  EXPECT_GT(std::fabs(SignedArea(polys[0])), std::fabs(SignedArea(polys[9])));
  for (std::size_t k = 0; k < polys.size(); ++k) EXPECT_TRUE(IsInside(m.labels(1)[k], polys[k])) << k;
  // Free lines come back closed.
  for (std::size_t k = m.polygonRuns(); k < m.runs.size(); ++k) EXPECT_EQ(m.runs[k].front(), m.runs[k].back());
}

TEST(ImportMap, FillsAFarIsletBeforeMorePartsOfTheMainGroup) {
  // Eleven islands close together and, far off, one smaller than any of them: the far one is
  // filled, the smallest of the group is left as its outline, the polygons stay largest first.
  SourceArea islands{"島々", "", {}};
  for (int i = 0; i < 11; ++i) islands.parts.push_back(Square(i * 7, 0, i * 7 + 5 + i * 0.1, 5 + i * 0.1));
  islands.parts.push_back(Square(190, 0, 193, 3));
  SourceMap source;
  source.areas = {islands};
  ImportOptions o;
  o.projection = "none";
  o.tolerance = 0;
  ReadMap m = Read(Build(source, o));
  const auto labels = m.labels(1);
  ASSERT_EQ(labels.size(), 10u);
  const int right = std::max_element(labels.begin(), labels.end(), [](const MapPt& a, const MapPt& b) { return a.x < b.x; })->x;
  EXPECT_GT(right, o.width * 0.9);  // the far islet's label
  const auto polys = m.polygons(1);
  for (std::size_t k = 1; k < polys.size(); ++k) EXPECT_GE(std::fabs(SignedArea(polys[k - 1])), std::fabs(SignedArea(polys[k]))) << k;
  for (std::size_t k = 0; k < polys.size(); ++k) EXPECT_TRUE(IsInside(labels[k], polys[k])) << k;
}

TEST(ImportMap, KeepsIsletsSmallerThanAUnitAsFreeLinesThatDraw) {
  // At scale 1 (the extent is exactly the frame): a speck that rounds to one point, and a
  // sliver that rounds to a segment; neither encloses anything any more.
  SourceMap source;
  Polygon west = Square(0, 0, 30, 50);
  west.holes.push_back(Square(10.01, 10.01, 10.11, 10.11).outer);  // a lake that shrinks away
  source.areas = {{"西", "", {west, Square(50.01, 25.01, 50.11, 25.11)}},
                  {"東", "", {Square(70, 0, 100, 50), Square(40, 10, 42, 10.1)}}};
  ImportOptions o;
  o.titleSpace = 0, o.hasIndexPosition = true;  // the frame's full height, no legend corner sought
  o.projection = "none";
  o.width = 116, o.height = 66;
  ImportSummary s;
  ReadMap m = Read(Build(source, o, &s));
  EXPECT_EQ(s.polygons, 2);
  EXPECT_EQ(s.lines, 2);
  EXPECT_EQ(s.tinyHoles, 1);
  ASSERT_EQ(m.runs.size(), 4u);
  // A lone point gets its neighbour, since a line of no length draws nothing.
  EXPECT_EQ(m.runs[2], (MapRing{{58, 33}, {59, 33}, {58, 33}}));
  EXPECT_EQ(m.runs[3], (MapRing{{48, 48}, {50, 48}, {48, 48}}));
}

TEST(ImportMap, DrawsAWorldLayerWithAWorldProjectionAndNoRingAcrossTheMap) {
  SourceMap source;
  source.geographic = true;
  source.areas = {{"A", "", {Square(170, -20, 180, -10), Square(-180, -20, -170, -10)}},
                  {"B", "", {Square(-10, 40, 10, 60)}},
                  {"C", "", {Square(100, 0, 120, 20)}},
                  {"D", "", {Square(-75, -30, -35, 0)}},
                  {"E", "", {Square(-180, -80, 180, -70)}}};
  const auto ringWidth = [](const MapRing& r) {
    const auto [lo, hi] = std::minmax_element(r.begin(), r.end(), [](MapPt a, MapPt b) { return a.x < b.x; });
    return hi->x - lo->x;
  };
  const struct {
    std::string projection;
    std::size_t partsOfB;
  } cases[] = {{"", 1}, {"+proj=eqearth +lon_0=180", 2}, {"+proj=robin +lon_0=150", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.projection);
    ImportOptions o;
    o.projection = c.projection;
    o.width = 1000, o.height = 600;
    ImportSummary s;
    ReadMap m = Read(Build(source, o, &s));
    EXPECT_EQ(m.labels(2).size(), c.partsOfB);
    // Only the band round the pole may span the map; nothing else is smeared across it.
    for (int a = 1; a <= 4; ++a)
      for (const MapRing& r : m.polygons(a)) EXPECT_LT(ringWidth(r), 300) << a;
    if (c.projection.empty()) {
      // Parallels are straight: D's northern edge and C's southern edge, both on the equator,
      // lie at one height (a conic bends them).
      const MapRing cRing = m.polygons(3)[0];
      const MapRing dRing = m.polygons(4)[0];
      const int cSouth = std::max_element(cRing.begin(), cRing.end(), [](MapPt a, MapPt b) { return a.y < b.y; })->y;
      const int dNorth = std::min_element(dRing.begin(), dRing.end(), [](MapPt a, MapPt b) { return a.y < b.y; })->y;
      EXPECT_NEAR(cSouth, dNorth, 1);
    }
  }
}

TEST(ImportMap, KeepsTheTitlesPlaceAndTheLegendFreeOfLandAndFrames) {
  const struct {
    const char* what;
    std::vector<Polygon> land;
    std::vector<Inset> insets;
  } cases[] = {
      {"a square: room beside it", {Square(0, 0, 100, 100)}, {}},
      {"a wide land: made smaller for the legend", {Square(0, 0, 300, 100)}, {}},
      {"an L whose corner is empty", {Square(0, 0, 300, 50), Square(0, 0, 50, 100)}, {}},
      {"the free corner holds an inset", {Square(0, 0, 300, 50), Square(0, 0, 50, 100), Square(1000, 1000, 1001, 1001)},
       {{{"island"}, false, {}, {440, 250, 630, 390}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SourceMap source;
    source.areas.push_back({"land", "", c.land});
    if (c.land.size() > 2) source.areas.push_back({"island", "", {c.land.back()}}), source.areas[0].parts.pop_back();
    ImportOptions o;
    o.projection = "none";
    o.insets = c.insets;
    ImportSummary s;
    ReadMap m = Read(Build(source, o, &s));
    EXPECT_TRUE(s.warnings.empty()) << s.warnings[0];
    const Box legend{double(m.ws->IndexPosition.x), double(m.ws->IndexPosition.y),
                     double(m.ws->IndexPosition.x + kLegendWidth), double(m.ws->IndexPosition.y + kLegendHeight)};
    EXPECT_LE(legend.maxX, o.width);
    EXPECT_LE(legend.maxY, o.height);
    for (const Inset& inset : c.insets) {
      EXPECT_TRUE(legend.maxX <= inset.frame.minX || legend.minX >= inset.frame.maxX || legend.maxY <= inset.frame.minY ||
                  legend.minY >= inset.frame.maxY);
    }
    for (const MapRing& r : m.polygons(1)) {
      for (const MapPt& p : r) {
        EXPECT_GE(p.y, kTitleSpace);
        EXPECT_FALSE(legend.Contains({double(p.x), double(p.y)})) << p.x << "," << p.y;
      }
      for (int x = int(legend.minX); x <= legend.maxX; x += 5)
        for (int y = int(legend.minY); y <= legend.maxY; y += 5) EXPECT_FALSE(IsInside({x, y}, r)) << x << "," << y;
    }
  }
}

TEST(ImportMap, PutsTheLabelOfABentShapeInsideIt) {
  // A U whose centroid lies in the opening.
  Polygon u{{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 8}, {10, 8}, {10, 30}, {0, 30}}, {}};
  SourceMap source;
  source.areas = {{"U", "", {u}}};
  ImportOptions o;
  o.projection = "none";
  o.tolerance = 0;
  ReadMap m = Read(Build(source, o));
  const MapRing ring = m.polygons(1)[0];
  const MapPt label = m.labels(1)[0];
  EXPECT_GT(SignedDistance({double(label.x), double(label.y)}, ring, {}), 20.0);
}

TEST(ImportMap, FitsTheMapAndMovesInsetAreasIntoTheirFrame) {
  SourceMap source;
  source.areas = {{"本土", "1", {Square(0, 0, 100, 50)}}, {"離島", "2", {Square(300, 300, 310, 310)}},
                  {"遠い島", "3", {Square(900, 900, 901, 901)}}};
  ImportOptions o;
  o.titleSpace = 0, o.hasIndexPosition = true;  // the frame's full height, no legend corner sought
  o.projection = "none";
  o.width = 400, o.height = 300;
  o.hasWindow = true, o.window = {-10, -10, 500, 500};
  o.insets.push_back({{"2"}, false, {}, {10, 10, 110, 80}});
  ImportSummary s;
  ReadMap m = Read(Build(source, o, &s));
  EXPECT_EQ(s.outside, 1);
  EXPECT_EQ(m.ws->MapResolution.x, 400);
  EXPECT_EQ(m.ws->MapResolution.y, 300);
  const MapRing inset = m.polygons(2)[0];
  for (const MapPt& p : inset) {
    EXPECT_TRUE(p.x >= 10 && p.x <= 110 && p.y >= 10 && p.y <= 80);
  }
  int minX = 1 << 20, maxX = 0;
  const MapRing main = m.polygons(1)[0];
  for (const MapPt& p : main) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  EXPECT_EQ(minX, o.margin);
  EXPECT_EQ(maxX, o.width - o.margin);
  EXPECT_TRUE(m.labels(3).empty());  // left out, but still a row of the data
  // The frame is drawn as a closed line.
  EXPECT_EQ(m.runs.back(), (MapRing{{10, 10}, {110, 10}, {110, 80}, {10, 80}, {10, 10}}));
  // An inset naming no area says so.
  const std::string missing = "はめ込み図の地域がありません: 離鳥";
  EXPECT_EQ(std::count(s.warnings.begin(), s.warnings.end(), missing), 0);
  o.insets[0].areas = {"2", "離鳥"};
  Build(source, o, &s);
  EXPECT_EQ(std::count(s.warnings.begin(), s.warnings.end(), missing), 1);
}

TEST(ImportMap, MovesOnlyThePartsInTheInsetWindowAndKeepsTheFirstLabelOnTheMainPart) {
  // Area 1 has a main part and a far islet; the inset takes the islet only, magnified far
  // beyond the main part's drawn size.
  SourceMap source;
  source.areas = {{"本土", "1", {Square(0, 0, 200, 200), Square(500, 500, 505, 505)}},
                  {"遠方", "2", {Square(990, 990, 1000, 1000)}}};
  ImportOptions o;
  o.titleSpace = 0, o.hasIndexPosition = true;  // the frame's full height, no legend corner sought
  o.projection = "none";
  o.tolerance = 0;
  o.width = 400, o.height = 300;
  o.hasWindow = true, o.window = {-10, -10, 1010, 1010};
  o.insets.push_back({{"1"}, true, {400, 400, 600, 600}, {250, 20, 350, 120}});
  auto inFrame = [](const MapPt& p) { return p.x >= 250 && p.x <= 350 && p.y >= 20 && p.y <= 120; };
  ImportSummary s;
  ReadMap m = Read(Build(source, o, &s));
  EXPECT_EQ(s.outside, 0);
  ASSERT_EQ(m.ws->MapAreaCount, 2);
  const std::vector<MapRing> parts = m.polygons(1);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_FALSE(inFrame(m.labels(1)[0]));
  EXPECT_TRUE(IsInside(m.labels(1)[0], parts[0]));
  for (const MapPt& p : parts[0]) EXPECT_FALSE(inFrame(p));
  int minX = 1 << 20, maxX = 0;
  for (const MapPt& p : parts[1]) {
    EXPECT_TRUE(inFrame(p));
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  }
  EXPECT_GE(maxX - minX, 90);  // the inset's own scale, set by its frame
  EXPECT_TRUE(inFrame(m.labels(1)[1]));
  for (const MapRing& ring : m.polygons(2))
    for (const MapPt& p : ring) EXPECT_FALSE(inFrame(p));

  // A window holding none of the area's parts leaves them in the main map and says so.
  o.insets[0].window = {2000, 2000, 2100, 2100};
  m = Read(Build(source, o, &s));
  EXPECT_EQ(std::count(s.warnings.begin(), s.warnings.end(), "はめ込み図に入る部分がありません: 1"), 1);
  for (const MapRing& ring : m.polygons(1))
    for (const MapPt& p : ring) EXPECT_FALSE(inFrame(p));
}

TEST(ImportMap, MakesNamesFitTheHeader) {
  struct Case {
    const char* in;
    const char* out;
    bool cut;
  } cases[] = {
      {"東京都", "東京都", false},
      {"とても長い名前の市町村です", "とても長い名前の市", true},  // 18 bytes, no half character
      {"ab一二三四五六七八九", "ab一二三四五六七八", true},
      {"A=B;C", "A＝B；C", false},
      {"@home", "＠home", false},
      {"  横浜\r\n", "横浜", false},
      {"\x1b[31m札幌\x1b[0m市", "[31m札幌 [0m市", false},  // no control byte reaches the map
      {"北\r\n\t区", "北 区", false},
  };
  for (const Case& c : cases) {
    bool cut = false;
    EXPECT_EQ(AreaNameForHeader(c.in, &cut), Utf8ToSjis(c.out)) << c.in;
    EXPECT_EQ(cut, c.cut) << c.in;
  }
}

TEST(ImportMap, KeepsNamesApartThatOnlyTheCutOrShiftJisMadeAlike) {
  SourceMap source;
  const char* names[][2] = {{"赞比亚", "1"},   {"冈比亚", "2"},   {"冈比亚", "3"},  // one source name: one new name
                            {"?比?2", "4"},    {"とても長い名前の市町村です", "5"}, {"とても長い名前の市役所", "6"},
                            {"伊達市", "7"},    {"伊達市", "8"}};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    source.areas.push_back({names[i][0], names[i][1], {Square(20.0 * i, 0, 20.0 * i + 10, 10)}});
  }
  ImportOptions o;
  o.projection = "none";
  o.width = 2000;
  ImportSummary s;
  ReadMap m = Read(Build(source, o, &s));
  std::vector<std::string> got;
  for (int a = 1; a <= m.ws->MapAreaCount; ++a) got.push_back(platform::SjisToUtf8(m.ws->MapArea[a].Name));
  EXPECT_EQ(got, (std::vector<std::string>{"?比?", "?比?3", "?比?3", "?比?2", "とても長い名前の市", "とても長い名前の2",
                                           "伊達市", "伊達市"}));
  const auto warned = [&](const std::string& text) { return std::count(s.warnings.begin(), s.warnings.end(), text); };
  EXPECT_EQ(warned("ほかの地域と同じ名前になるので変えました: 冈比亚 → ?比?3"), 1);
  EXPECT_EQ(warned("ほかの地域と同じ名前になるので変えました: とても長い名前の市役所 → とても長い名前の2"), 1);
}

TEST(ImportMap, ReportsBadInputInsteadOfFailingSilently) {
  SourceMap source;
  source.areas = {{"空", "", {}}, {"点", "", {{{{1, 1}, {1, 1}, {1, 1}}, {}}}}, {"良", "", {Square(0, 0, 10, 10)}},
                  {"鷗?島", "", {Square(20, 0, 30, 10)}}};
  ImportOptions o;
  o.projection = "none";
  ImportSummary s;
  ReadMap m = Read(Build(source, o, &s));
  EXPECT_EQ(m.ws->MapAreaCount, 4);
  EXPECT_EQ(s.warnings, (std::vector<std::string>{"Shift-JIS にない文字を ? にしました: 鷗?島", "地図に描ける形がありません: 空",
                                                  "地図に描ける形がありません: 点"}));
  EXPECT_EQ(m.labels(3).size(), 1u);
  EXPECT_EQ(m.ws->MapArea[4].Name, "??" + Utf8ToSjis("島"));

  std::string idt;
  o.width = 10;
  EXPECT_FALSE(BuildMap(source, o, &idt, &s).ok);
  EXPECT_FALSE(ImportMap(FIXTURE_DIR "/convert/none.geojson", ImportOptions{}, &idt, &s).ok);
  // A code the map cannot hold as its area line's comment.
  for (const char* code : {"JP-01", "１３", "12345678901234567"}) {
    SourceMap coded;
    coded.areas.push_back({"A", code, {Square(0, 0, 1, 1)}});
    const convert::Outcome r = BuildMap(coded, ImportOptions{}, &idt, &s);
    EXPECT_FALSE(r.ok) << code;
    EXPECT_NE(r.message.find("コードが数字ではありません"), std::string::npos) << r.message;
  }
  // More areas than TIRUMA2 can load.
  SourceMap many;
  many.areas.resize(3441, SourceArea{"x", "", {}});
  EXPECT_FALSE(BuildMap(many, ImportOptions{}, &idt, &s).ok);
}

// The format holds fewer than 1,536,000 point records; the count that decides is the one after
// simplifying, so a larger tolerance lets the same layer in.
TEST(ImportMap, RefusesMorePointsThanTheFormatHoldsOnceSimplified) {
  SourceMap wiggly;  // 1600 separate cells of 1000 points, zigzagging 2 units
  for (int cell = 0; cell < 1600; ++cell) {
    const double x0 = (cell % 40) * 750.0, y0 = (cell / 40) * 750.0;
    Ring ring;
    for (int k = 0; k < 1000; ++k) {
      const double t = k * 2800.0 / 1000, wiggle = (k % 2) * 2.0;
      const int side = static_cast<int>(t / 700);
      const double along = t - side * 700;
      const Pt corners[] = {{x0, y0}, {x0 + 700, y0}, {x0 + 700, y0 + 700}, {x0, y0 + 700}};
      const Pt a = corners[side], b = corners[(side + 1) % 4];
      const double dx = (b.x - a.x) / 700, dy = (b.y - a.y) / 700;
      ring.push_back({a.x + dx * along - dy * wiggle, a.y + dy * along + dx * wiggle});
    }
    wiggly.areas.push_back({"c" + std::to_string(cell), "", {{ring, {}}}});
  }
  ImportOptions o;
  o.projection = "none";
  o.width = o.height = 30000 + 16;
  o.tolerance = 0;
  std::string idt;
  ImportSummary s;
  const convert::Outcome refused = BuildMap(wiggly, o, &idt, &s);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.message.find("点が多すぎます"), std::string::npos) << refused.message;
  EXPECT_TRUE(idt.empty());
  o.tolerance = 20;
  ASSERT_TRUE(BuildMap(wiggly, o, &idt, &s).ok);
  EXPECT_LT(s.points, 100000);

  // So many parts that no simplifying can help: refused before anything is projected.
  SourceMap specks;
  specks.areas.push_back({"specks", "", {}});
  for (int i = 0; i < 400000; ++i) specks.areas[0].parts.push_back(Square(i, 0, i + 0.5, 0.5));
  const convert::Outcome many = BuildMap(specks, o, &idt, &s);
  EXPECT_FALSE(many.ok);
  EXPECT_NE(many.message.find("少なくとも 1600001"), std::string::npos) << many.message;
}

TEST(ImportFile, ReadsShiftJisShapefileNamesAndMergesByCode) {
  const std::string dbf = *platform::ReadFileBytes(FIXTURE_DIR "/convert/sjis_shape/areas.dbf");
  ASSERT_NE(dbf.find(Utf8ToSjis("神奈川県")), std::string::npos);  // the fixture really is Shift-JIS
  ImportOptions o;
  o.source.encoding = "CP932";
  o.source.nameField = "NAME";
  o.source.codeField = "CODE";
  std::string idt;
  ImportSummary s;
  ASSERT_TRUE(ImportMap(FIXTURE_DIR "/convert/sjis_shape/areas.shp", o, &idt, &s).ok);
  ReadMap m = Read(idt);
  ASSERT_EQ(m.ws->MapAreaCount, 3);
  EXPECT_EQ(m.ws->MapArea[1].Name, Utf8ToSjis("東京都"));  // code 13 first, both features in one area
  EXPECT_EQ(m.labels(1).size(), 2u);
  EXPECT_EQ(m.ws->MapArea[2].Name, Utf8ToSjis("神奈川県"));
  EXPECT_EQ(m.ws->MapArea[3].Name, Utf8ToSjis("とても長い名前の市"));
  EXPECT_EQ(s.warnings.size(), 1u);

  // Without --encoding an unmarked .dbf is taken as CP932, with a warning.
  o.source.encoding.clear();
  ASSERT_TRUE(ImportMap(FIXTURE_DIR "/convert/sjis_shape/areas.shp", o, &idt, &s).ok);
  EXPECT_EQ(Read(idt).ws->MapArea[2].Name, Utf8ToSjis("神奈川県"));
  EXPECT_EQ(s.warnings.size(), 2u);

  // A UTF-8 .dbf without its .cpg is recognised as such.
  ASSERT_TRUE(ImportMap(FIXTURE_DIR "/convert/utf8_shape/areas.shp", o, &idt, &s).ok);
  EXPECT_EQ(Read(idt).ws->MapArea[2].Name, Utf8ToSjis("神奈川県"));

  o.source.nameField = "NAMAE";
  const convert::Outcome missing = ImportMap(FIXTURE_DIR "/convert/sjis_shape/areas.shp", o, &idt, &s);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("NAME, CODE"), std::string::npos);
}

TEST(ImportFile, OrdersByNumericCodeAndLeavesOutFeaturesWithoutCode) {
  SourceOptions o;
  o.codeField = "code";
  SourceMap map;
  ASSERT_TRUE(ReadSourceMap(FIXTURE_DIR "/convert/codes.geojson", o, &map).ok);
  std::vector<std::string> names;
  for (const SourceArea& a : map.areas) names.push_back(a.name);
  EXPECT_EQ(names, (std::vector<std::string>{"一", "二", "十"}));
  EXPECT_EQ(map.unassigned, 2);  // 未定甲 and 未定乙 have no code
}

TEST(ImportFile, ReadsGeoPackageAndGeoJsonWithBrokenGeometry) {
  ImportOptions o;
  o.source.codeField = "code";
  std::string idt;
  ImportSummary s;
  ASSERT_TRUE(ImportMap(FIXTURE_DIR "/convert/odd.geojson", o, &idt, &s).ok);
  ReadMap m = Read(idt);
  ASSERT_EQ(m.ws->MapAreaCount, 3);
  EXPECT_EQ(m.ws->MapArea[1].Name, Utf8ToSjis("一"));
  EXPECT_EQ(m.labels(1).size(), 1u);        // the bow-tie still draws
  EXPECT_TRUE(m.labels(2).empty());         // empty geometry
  const auto warned = [&](const std::string& text) {
    return std::any_of(s.warnings.begin(), s.warnings.end(),
                       [&](const std::string& w) { return w.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(warned("地物 2 (一): 輪郭が交差しています"));
  EXPECT_TRUE(warned("地物 3 (二): 面の形がありません"));
  ASSERT_TRUE(ImportMap(FIXTURE_DIR "/convert/areas.gpkg", o, &idt, &s).ok);
  EXPECT_EQ(Read(idt).ws->MapAreaCount, 2);
}

TEST(ImportFile, ReadsTopoJsonAndRefusesALayerWithoutPolygons) {
  testing_support::TempFolder folder("import_topojson");
  // Two areas on one shared arc.
  const std::string topo = folder.Write("areas.topojson", R"({"type":"Topology","objects":{"areas":{
    "type":"GeometryCollection","geometries":[
      {"type":"Polygon","properties":{"name":"東","code":"2"},"arcs":[[0,1]]},
      {"type":"Polygon","properties":{"name":"西","code":"1"},"arcs":[[2,-1]]}]}},
    "arcs":[[[1,0],[1,1]],[[1,1],[2,1],[2,0],[1,0]],[[1,0],[0,0],[0,1],[1,1]]]})");
  const std::string points = folder.Write("points.geojson", R"({"type":"FeatureCollection","features":[
    {"type":"Feature","properties":{"name":"点"},"geometry":{"type":"Point","coordinates":[139,35]}},
    {"type":"Feature","properties":{"name":"線"},"geometry":{"type":"LineString","coordinates":[[139,35],[140,36]]}}]})");
  const std::string out = (folder.Path() / "out.IDT").string();
  std::ostringstream so, se;
  ASSERT_EQ(convert::RunCommandLine({"--import", topo, "-o", out, "--code-field", "code"}, so, se, nullptr,
                                    convert::gis::RunImport), 0) << se.str();
  ReadMap m = Read(*platform::ReadFileBytes(out));
  ASSERT_EQ(m.ws->MapAreaCount, 2);
  EXPECT_EQ(m.ws->MapArea[1].Name, Utf8ToSjis("西"));
  EXPECT_EQ(m.ws->MapArea[2].Code, "2");
  const auto west = Edges(m.polygons(1)[0]), east = Edges(m.polygons(2)[0]);
  EXPECT_TRUE(std::any_of(west.begin(), west.end(), [&](const auto& e) {
    return std::find(east.begin(), east.end(), e) != east.end();
  }));  // the shared border

  std::filesystem::remove(out);
  std::ostringstream so2, se2;
  EXPECT_EQ(convert::RunCommandLine({"--import", points, "-o", out}, so2, se2, nullptr, convert::gis::RunImport), 1);
  EXPECT_NE(se2.str().find("面の形がある地物がありません"), std::string::npos) << se2.str();
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(ShippedMap, IsReproducedByTheImporterByteForByte) {
  // The copy in the repository is the shared boundary file, when that is at hand.
  if (auto shared = platform::ReadFileBytes(SOURCE_DIR "/../shared/data/japan-prefectures.geojson")) {
    EXPECT_TRUE(*shared == *platform::ReadFileBytes(SOURCE_DIR "/resources/maps/japan-prefectures.geojson"));
  }
  std::ifstream argsFile(SOURCE_DIR "/scripts/base_map.args");
  std::vector<std::string> args{"--import", SOURCE_DIR "/resources/maps/japan-prefectures.geojson", "-o"};
  const auto out = std::filesystem::temp_directory_path() / ("base_map_" + std::to_string(::getpid()) + ".IDT");
  args.push_back(out.string());
  for (std::string line; std::getline(argsFile, line);) args.push_back(line);
  std::ostringstream so, se;
  ASSERT_EQ(convert::RunCommandLine(args, so, se, nullptr, convert::gis::RunImport), 0) << se.str();
  EXPECT_NE(so.str().find("地域: 47"), std::string::npos);
  EXPECT_NE(so.str().find("範囲外で省いた部分: 0\n"), std::string::npos);  // every part of every area is drawn
  const auto made = platform::ReadFileBytes(out.string());
  std::filesystem::remove(out);
  ASSERT_TRUE(made);
  EXPECT_TRUE(*made == *platform::ReadFileBytes(SOURCE_DIR "/resources/maps/全国２.IDT"));
}

TEST(GeneratedGrid, IsImportedByteForByteAsBefore) {
  // A grid of 12 x 8 areas with shared, wandering borders; each file's FNV-1a hash is that of
  // the importer before its map building was made faster.
  const auto in = std::filesystem::temp_directory_path() / ("grid_" + std::to_string(::getpid()) + ".geojson");
  ASSERT_TRUE(platform::SaveAtomically(in.string(), bench::GeneratedBoundaryFile(12, 8)));
  const auto out = std::filesystem::temp_directory_path() / ("grid_" + std::to_string(::getpid()) + ".IDT");
  const struct {
    std::vector<std::string> options;
    std::uint64_t hash;
  } cases[] = {
      {{"--index-position", "453,272"}, 0xc699114e560fedc0ULL},
      {{"--tolerance", "0", "--resolution", "30000,30000", "--index-position", "21592,8"}, 0x88b50886b8359b59ULL},
      {{"--index-position", "8,8", "--resolution", "2000,1600", "--tolerance", "0.3", "--window", "130,33,131,33.6", "--inset", "1,2,13",
        "--inset-box", "10,1300,200,200", "--inset", "96", "--inset-window", "131.1,33.7,131.2,33.8", "--inset-box",
        "1700,1300,250,250"},
       0x3d513510f262bc97ULL},
  };
  for (const auto& c : cases) {
    // The layout as it was: the map up to the top margin, the legend where it was put.
    std::vector<std::string> args{"--import", in.string(), "-o",          out.string(), "--code-field",
                                  "code",     "--title",   "grid",        "--title-space", "0"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    std::ostringstream so, se;
    ASSERT_EQ(convert::RunCommandLine(args, so, se, nullptr, convert::gis::RunImport), 0) << se.str();
    auto made = platform::ReadFileBytes(out.string());
    ASSERT_TRUE(made);
    // The codes on the area lines came later; the rest of the file is as it was.
    const std::size_t coded = made->find(" ; 1\r\n");
    ASSERT_NE(coded, std::string::npos);
    for (std::size_t at; (at = made->find(" ; ")) != std::string::npos && at < made->find("@STARTOFPOINTS");) {
      made->erase(at, made->find('\r', at) - at);
    }
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char b : *made) h = (h ^ static_cast<unsigned char>(b)) * 0x100000001b3ULL;
    EXPECT_EQ(h, c.hash) << c.options.size();
  }
  std::filesystem::remove(in);
  std::filesystem::remove(out);
}

TEST(ShippedMap, FollowsTheNationalMapLayout) {
  ReadMap m = Read(*platform::ReadFileBytes(SOURCE_DIR "/resources/maps/全国２.IDT"));
  ASSERT_EQ(m.ws->MapAreaCount, 47);
  EXPECT_EQ(m.ws->MapArea[1].Name, Utf8ToSjis("北海道"));
  EXPECT_EQ(m.ws->MapArea[13].Name, Utf8ToSjis("東京都"));
  EXPECT_EQ(m.ws->MapArea[47].Name, Utf8ToSjis("沖縄県"));
  // Each prefecture carries its two-digit code, for tables that give codes instead of names.
  for (int a = 1; a <= 47; ++a) EXPECT_EQ(std::stoi(m.ws->MapArea[a].Code), a) << a;
  EXPECT_EQ(m.ws->MapArea[1].Code, "01");
  const int w = m.ws->MapResolution.x, h = m.ws->MapResolution.y;
  EXPECT_LE(w, 1100);
  EXPECT_LE(h, 600);
  // Every label lies well inside its own polygon.
  for (int a = 1; a <= 47; ++a) {
    const auto polys = m.polygons(a);
    ASSERT_FALSE(polys.empty()) << a;
    for (std::size_t k = 0; k < polys.size(); ++k) {
      const MapPt p = m.labels(a)[k];
      EXPECT_GT(SignedDistance({double(p.x), double(p.y)}, polys[k], {}), k == 0 ? 2.0 : 0.0) << a << "/" << k;
    }
  }
  // The last three lines are the inset frames: all of Okinawa at the upper left, the Amami
  // islands (Kagoshima, with an Okinawa islet among them) and Ogasawara with the Iwo islands (Tokyo).
  const std::set<int> owners[] = {{47}, {46, 47}, {13}};
  const std::size_t frames = std::size(owners);
  ASSERT_GT(m.runs.size(), frames);
  std::vector<Box> boxes;
  for (std::size_t f = 0; f < frames; ++f) {
    const MapRing& r = m.runs[m.runs.size() - frames + f];
    ASSERT_EQ(r.size(), 5u);
    boxes.push_back({double(r[0].x), double(r[0].y), double(r[2].x), double(r[2].y)});
  }
  EXPECT_TRUE(boxes[0].minX < w * 0.05 && boxes[0].minY < h * 0.1) << "Okinawa at the upper left";
  // The scale of Okinawa's frame is the one line 1 states.
  const std::string bytes = *platform::ReadFileBytes(SOURCE_DIR "/resources/maps/全国２.IDT");
  EXPECT_NE(bytes.substr(0, bytes.find('\r')).find(Utf8ToSjis("本図の1.2倍")), std::string::npos);
  auto inside = [](const MapPt& p, const Box& b) { return p.x > b.minX && p.x < b.maxX && p.y > b.minY && p.y < b.maxY; };
  auto overlap = [](const Box& a, const Box& b) { return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY; };
  // The frame holding a point, or -1 for the main map.
  auto frameOf = [&](const MapPt& p) {
    for (std::size_t f = 0; f < frames; ++f)
      if (inside(p, boxes[f])) return static_cast<int>(f);
    return -1;
  };
  for (std::size_t f = 0; f < frames; ++f)
    for (std::size_t g = f + 1; g < frames; ++g) EXPECT_FALSE(overlap(boxes[f], boxes[g])) << f << "/" << g;
  // No drawn line crosses a frame, and a frame holds only its own area's parts.
  std::vector<int> areaOfRun(m.runs.size() - frames, 0);
  for (int a = 1, r = 0; a <= 47; ++a)
    for (std::size_t k = 0; k < m.labels(a).size(); ++k) areaOfRun[r++] = a;
  std::vector<std::set<int>> framesOfArea(48);
  std::vector<Box> content(frames);
  Box land;
  for (std::size_t r = 0; r < areaOfRun.size(); ++r) {
    const int f = frameOf(m.runs[r][0]);
    for (const MapPt& p : m.runs[r]) {
      ASSERT_EQ(frameOf(p), f) << "line " << r;
      (f >= 0 ? content[f] : land).Add(Pt{double(p.x), double(p.y)});
    }
    if (areaOfRun[r] == 0) continue;
    if (f >= 0) {
      ASSERT_EQ(owners[f].count(areaOfRun[r]), 1u) << "line " << r;
    }
    framesOfArea[areaOfRun[r]].insert(f);
  }
  // Each frame hugs what it holds: a margin of a few units, never more than half of it empty.
  for (std::size_t f = 0; f < frames; ++f) {
    const Box& b = boxes[f];
    const Box& c = content[f];
    for (double margin : {c.minX - b.minX, b.maxX - c.maxX, c.minY - b.minY, b.maxY - c.maxY}) {
      EXPECT_GE(margin, 1) << f;
      EXPECT_LE(margin, 8) << f;
    }
    EXPECT_GE(c.Width() * c.Height(), 0.5 * b.Width() * b.Height()) << f;
  }
  // The main map and the frames fill the canvas within its margin.
  Box all = land;
  for (const Box& b : boxes) all.Add(b);
  EXPECT_LE(all.minX, 10);
  EXPECT_LE(all.minY, 30);
  EXPECT_GE(all.maxX, w - 10);
  EXPECT_GE(all.maxY, h - 10);
  // Okinawa is filled only in its frame, its main island large enough for a fill to show;
  // Kagoshima and Tokyo keep their first label on the mainland.
  EXPECT_EQ(framesOfArea[47], (std::set<int>{0}));
  EXPECT_GT(std::fabs(SignedArea(m.polygons(47)[0])), 150.0);
  EXPECT_EQ(framesOfArea[46], (std::set<int>{-1, 1}));
  EXPECT_EQ(frameOf(m.labels(46)[0]), -1);
  EXPECT_EQ(frameOf(m.labels(13)[0]), -1);
  // Every island group has a filled polygon: a label of its prefecture in the group's place.
  const struct {
    const char* group;
    int area;
    Box place;
  } groups[] = {
      {"Izu", 13, {350, 395, 400, 480}},       {"Ogasawara", 13, {556, 390, 632, 470}},
      {"Iwo", 13, {556, 500, 632, 592}},       {"Amami", 46, {8, 531, 58, 592}},
      {"Sakishima", 47, {8, 28, 130, 165}},    {"Okinawa", 47, {140, 28, 250, 165}},
      {"Daito", 47, {290, 28, 333, 165}},      {"Goto", 42, {40, 445, 72, 485}},
      {"Tsushima", 42, {65, 390, 95, 425}},    {"Oki", 32, {170, 330, 215, 370}},
      {"Sado", 15, {325, 280, 350, 310}},
  };
  for (const auto& g : groups) {
    const auto& labels = m.labels(g.area);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const MapPt& p) { return inside(p, g.place); })) << g.group;
  }
  // The title's room at the top is free of land and frames.
  EXPECT_GE(all.minY, convert::gis::kTitleSpace);
  // The legend in open sea, clear of the frames.
  const MapPt legend{m.ws->IndexPosition.x, m.ws->IndexPosition.y};
  const Box legendBox{double(legend.x), double(legend.y), double(legend.x + convert::gis::kLegendWidth),
                      double(legend.y + convert::gis::kLegendHeight)};
  for (std::size_t r = 0; r < m.polygonRuns(); ++r) {
    for (const MapPt& p : m.runs[r]) ASSERT_FALSE(inside(p, legendBox)) << "line " << r;
    for (int dx = 0; dx <= convert::gis::kLegendWidth; dx += 10)
      for (int dy = 0; dy <= convert::gis::kLegendHeight; dy += 10) ASSERT_FALSE(IsInside({legend.x + dx, legend.y + dy}, m.runs[r]));
  }
  for (const Box& b : boxes) EXPECT_FALSE(overlap(b, legendBox));
}
