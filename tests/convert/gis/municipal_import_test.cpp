// Municipal boundaries in the layout of the national data, imported from GeoJSON and from a
// Shapefile with a Shift-JIS .dbf, and the map drawn by TIRUMA2's own renderer.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "convert/command_line.h"
#include "convert/gis/geometry.h"
#include "convert/gis/import_command.h"
#include "core/idt_file.h"
#include "data/join_command.h"
#include "map/render_command.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "tests/convert/gis/municipal_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/load_map.h"

using convert::gis::MapPt;
using convert::gis::MapRing;
using platform::SjisToUtf8;
using platform::Utf8ToSjis;

namespace {

// Every import in a test writes to the same map_, and ReadMap loads whatever the last one left
// there, so a test reads the map before it imports again. GoogleTest builds a new fixture object,
// with its own input files, for each test.
class MunicipalImport : public testing::Test {
 protected:
  // The Shapefile is made from the GeoJSON file written just before it, so both formats hold the
  // same municipalities and can share one list of expected results. A failed ASSERT here keeps the
  // test body from running.
  void SetUp() override {
    geojson_ = folder_.Write("N03.geojson", municipal::GeoJson());
    shapefile_ = (folder_.Path() / "N03.shp").string();
    ASSERT_TRUE(municipal::WriteShapefile(geojson_, shapefile_));
  }

  // zuconv --import IN -o OUT options...; the exit status, the summary in *out.
  int Import(const std::string& in, const std::vector<std::string>& options, std::string* out = nullptr,
             std::string* err = nullptr) {
    std::vector<std::string> args{"--import", in, "-o", map_};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream so, se;
    const int status = convert::RunCommandLine(args, so, se, nullptr, convert::gis::RunImport);
    if (out) *out = so.str();
    if (err) *err = se.str();
    return status;
  }

  // EXPECT is used because ASSERT_* returns without a value and cannot stand in a function that
  // returns one. After a failed load the caller still gets a workspace, and its own checks fail on
  // the contents.
  std::unique_ptr<core::Workspace> ReadMap() {
    auto ws = std::make_unique<core::Workspace>();
    EXPECT_TRUE(testing_support::LoadMapFile(*ws, map_));
    EXPECT_TRUE(core::ReadAreaList(*ws, map_));
    return ws;
  }

  // Must stay above map_, whose initializer calls folder_.Path(): members are initialized in the
  // order they are declared.
  testing_support::TempFolder folder_{"municipal_import_test"};
  std::string geojson_, shapefile_;
  std::string map_ = (folder_.Path() / "out.IDT").string();
};

// The two name fields are joined, so 札幌市 and 中央区 give 札幌市中央区.
const std::vector<std::string> kMunicipal = {"--name-field", "N03_003+N03_004", "--code-field", "N03_007"};

// The positions fill the array from the front, and the first one with x below 1 ends the list. The
// size of the result is therefore the number of labelled parts of the area.
std::vector<MapPt> Labels(const core::Workspace& ws, int area) {
  std::vector<MapPt> out;
  for (const auto& p : ws.MapArea[area].LabelPositions) {
    if (p.x < 1) break;
    out.push_back({p.x, p.y});
  }
  return out;
}

// The runs of points after the areas' polygons: the free lines.
std::vector<MapRing> Runs(const core::Workspace& ws) {
  // Collecting starts at point 0, so the areas' own rings come first in the result, in file order.
  // A point with x = 0 is a separator: (0,0) (1,1) (3,1) (2,3) (0,0) (4,4) gives one run of three
  // points and one of a single point. Separators in a row add no empty run.
  std::vector<MapRing> runs;
  MapRing run;
  for (int i = 0; i <= ws.LastPoint; ++i) {
    if (ws.Points[i].x == 0) {
      if (!run.empty()) runs.push_back(run);
      run.clear();
    } else {
      run.push_back({ws.Points[i].x, ws.Points[i].y});
    }
  }
  // The last run may have no separator after it.
  if (!run.empty()) runs.push_back(run);
  return runs;
}

// Areas are numbered from 1, so 0 can mean that no area has the code. Codes are compared rather
// than names because 伊達市 occurs twice.
int AreaOf(const core::Workspace& ws, const std::string& code) {
  for (int a = 1; a <= ws.MapAreaCount; ++a) {
    if (ws.MapArea[a].Code == code) return a;
  }
  return 0;
}

}  // namespace

TEST_F(MunicipalImport, GivesOneAreaPerCodeWithItsOwnNameFromEitherFormat) {
  const std::string dbf = *platform::ReadFileBytes((folder_.Path() / "N03.dbf").string());
  ASSERT_NE(dbf.find(Utf8ToSjis("洞爺湖町")), std::string::npos);  // the .dbf really is Shift-JIS
  for (const std::string& in : {geojson_, shapefile_}) {
    SCOPED_TRACE(in);
    std::string out;
    ASSERT_EQ(Import(in, kMunicipal, &out), 0) << out;
    auto ws = ReadMap();
    // Code order, except that 函館市 (in a hole of 北斗市) follows 北斗市; 所属未定地 is left out.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"01101", "札幌市中央区"}, {"01102", "札幌市北区"}, {"01233", "伊達市"}, {"01236", "北斗市"},
        {"01202", "函館市"},       {"01367", "奥尻町"},     {"01584", "洞爺湖町"}, {"07213", "伊達市"}};
    // ASSERT, because the loop below indexes the workspace by the expected count.
    ASSERT_EQ(ws->AreaCount, static_cast<int>(expected.size()));
    // Entry 0 of the workspace arrays is not an area, so expected[0] is compared with area 1. The
    // code is held both in the area list and in the map's areas, and the two must agree. Names are
    // Shift-JIS there and UTF-8 here.
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(ws->AreaCode[i + 1], expected[i].first);
      EXPECT_EQ(ws->MapArea[i + 1].Code, expected[i].first);
      EXPECT_EQ(SjisToUtf8(ws->AreaName[i + 1]), expected[i].second);
    }
    EXPECT_NE(out.find("所属未定地など、コードか名前がなくて省いた地物: 1\n"), std::string::npos) << out;
    // Ten parts of 奥尻町 are filled and have label positions; the two counted here are left as
    // outlines only.
    EXPECT_NE(out.find("輪郭だけになった部分がある地域: 1\n  奥尻町: 2 個\n"), std::string::npos) << out;
    EXPECT_NE(out.find("囲む地域の後に並べた地域: 1\n  函館市\n"), std::string::npos) << out;
    // The ward in two touching features is one ring; the island town fills its 10 largest parts.
    EXPECT_EQ(Labels(*ws, 1).size(), 1u);
    EXPECT_EQ(Labels(*ws, AreaOf(*ws, "01367")).size(), 10u);
  }
}

TEST_F(MunicipalImport, FillsEveryAreaWhereItLiesWhenDrawn) {
  ASSERT_EQ(Import(geojson_, kMunicipal), 0);
  auto ws = ReadMap();
  const int chuo = AreaOf(*ws, "01101"), hokuto = AreaOf(*ws, "01236"), hakodate = AreaOf(*ws, "01202"),
            okushiri = AreaOf(*ws, "01367");
  // Two classes: 函館市 and 奥尻町 in one, everything else in the other.
  std::string data = Utf8ToSjis(map_) + "\r\n" + Utf8ToSjis("面積") + "\r\n";
  // After the map's path and the title comes one value per line in area order, so the line's place
  // alone ties a value to its area. The limit of 50 set below parts the 1s from the 100s.
  for (int a = 1; a <= ws->AreaCount; ++a) data += (a == hakodate || a == okushiri ? "100" : "1") + std::string("\r\n");
  const std::string dataFile = folder_.Write("fills.DAT", data);
  testing_support::ProgramFolder program("municipal_render");
  // With this draw size the picture is as wide as the map's resolution, which is checked below, so
  // map coordinates can be used directly as pixel positions.
  platform::SaveAtomically((program.dir / "tiruma2.INI").string(), "DrawSize = 1.00,1.00\r\n");
  map::RenderRequest request;
  request.input = dataFile;
  request.output = (folder_.Path() / "fills.png").string();
  request.classes = 2;
  request.choices.colours = "#ff0000,#0000ff";
  ASSERT_EQ(map::ChooseLimits(request.choices, "50"), "");
  // The colours are sampled at the label positions, where text would cover the fill.
  request.noText = true;
  std::ostringstream err;
  ASSERT_EQ(map::RunRenderCommand(request, err), 0) << err.str();
  QImage image(QString::fromStdString(request.output));
  ASSERT_EQ(image.width(), ws->MapResolution.x);
  // QImage::pixel returns the alpha in the top byte; the mask drops it so that the value compares
  // with plain RGB constants.
  auto at = [&](MapPt p) { return image.pixel(p.x, p.y) & 0xFFFFFF; };
  const QRgb red = 0xFF0000, blue = 0x0000FF;
  // 北斗市 has the value 1 and 函館市 100. As 函館市 lies inside 北斗市, it shows its own colour only if the
  // fill around it does not cover it. Which class gets which colour does not matter, only that
  // they differ.
  const QRgb low = at(Labels(*ws, hokuto)[0]), high = at(Labels(*ws, hakodate)[0]);
  EXPECT_TRUE((low == red && high == blue) || (low == blue && high == red)) << std::hex << low << " " << high;
  for (const MapPt& p : Labels(*ws, okushiri)) EXPECT_EQ(at(p), high) << p.x << "," << p.y;
  // Where the two features of 中央区 met, the area is filled: that border is gone.
  const MapRing chuoRing = Runs(*ws)[chuo - 1];
  // The minima start above any coordinate of the map and the maxima at 0, so the first point
  // replaces them. The result is the bounding box of the ward's ring.
  int minX = 1 << 20, maxX = 0, minY = 1 << 20, maxY = 0;
  for (const MapPt& q : chuoRing) {
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  // Keeps the scan below from passing on an empty range: a width of 11 still leaves 8 pixels to
  // check. The scan follows the middle row and stays 2 pixels inside each end, clear of the outer
  // border.
  EXPECT_GT(maxX - minX, 10);
  for (int x = minX + 2; x <= maxX - 2; ++x) EXPECT_EQ(at({x, (minY + maxY) / 2}), low) << x;
}

TEST_F(MunicipalImport, MergesTheWardsOfADesignatedCityIntoTheCity) {
  std::vector<std::string> options = kMunicipal;
  options.push_back("--merge-wards");
  for (const std::string& in : {geojson_, shapefile_}) {
    SCOPED_TRACE(in);
    std::string out;
    ASSERT_EQ(Import(in, options, &out), 0) << out;
    auto ws = ReadMap();
    // The eight areas of the unmerged map, less the two wards, plus the one city. The wards 01101
    // and 01102 become 01100, so 01233 moves up to second place.
    ASSERT_EQ(ws->AreaCount, 7);
    EXPECT_EQ(ws->AreaCode[1], "01100");
    EXPECT_EQ(SjisToUtf8(ws->AreaName[1]), "札幌市");
    EXPECT_EQ(Labels(*ws, 1).size(), 1u);  // the wards' three features are one ring
    EXPECT_EQ(ws->AreaCode[2], "01233");
  }
}

TEST_F(MunicipalImport, KeepsOnlyTheFeaturesWhereAsks) {
  // A comma separates alternative values of one field. 伊達市 is in two prefectures, so the second
  // case keeps three codes for two names.
  const struct {
    std::string where;
    std::vector<std::string> codes;
  } cases[] = {
      {"N03_001=福島県", {"07213"}},
      {"N03_004=伊達市,洞爺湖町", {"01233", "01584", "07213"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> options = kMunicipal;
    options.insert(options.end(), {"--where", c.where});
    std::string out;
    ASSERT_EQ(Import(shapefile_, options, &out), 0) << c.where;
    auto ws = ReadMap();
    // Copies entries 1 to AreaCount, leaving out entry 0, which is not an area.
    std::vector<std::string> codes(ws->AreaCode.begin() + 1, ws->AreaCode.begin() + 1 + ws->AreaCount);
    EXPECT_EQ(codes, c.codes) << c.where;
    EXPECT_NE(out.find("--where で省いた地物: "), std::string::npos);
  }
}

TEST_F(MunicipalImport, RefusesBadInputWithAMessageAndWritesNothing) {
  // Status 1 is for options that are well formed but do not fit the data, status 2 for a command
  // line that is wrong in itself.
  const struct {
    std::vector<std::string> options;
    int status;
    std::string message;
  } cases[] = {
      {{"--where", "NOPE=1"}, 1, "--where の欄 \"NOPE\" がありません"},
      {{"--where", "N03_001=沖縄県"}, 1, "--where に合う地物がありません: N03_001=沖縄県"},
      {{"--name-field", "N03_003+N03_999"}, 1, "名前の欄 \"N03_999\" がありません"},
      {{"--code-field", "N03_004"}, 1, "コードが数字ではありません"},
      {{"--where", "N03_001"}, 2, "FIELD=VALUE"},
      {{"--merge-wards"}, 2, "--merge-wards には"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> options = {"--name-field", "N03_004", "--code-field", "N03_007"};
    // The case's options come last, so a repeated --name-field or --code-field overrides the one
    // given above.
    options.insert(options.end(), c.options.begin(), c.options.end());
    for (const std::string& in : {geojson_, shapefile_}) {
      std::string err;
      EXPECT_EQ(Import(in, options, nullptr, &err), c.status) << c.options[0] << " " << in;
      EXPECT_NE(err.find(c.message), std::string::npos) << err;
      // No import in this test succeeds, so the file could only come from a refused one.
      EXPECT_FALSE(std::filesystem::exists(map_)) << c.message;
    }
  }
}

TEST_F(MunicipalImport, MovesAPrefecturesMunicipalitiesIntoAnInsetByTheirCodesBeginning) {
  std::vector<std::string> options = kMunicipal;
  // The box is x, y, width and height: 500,300,100,80 covers x from 500 to 600 and y from 300 to
  // 380, both ends included in the check below.
  options.insert(options.end(), {"--inset", "07*", "--inset-box", "500,300,100,80"});
  std::string out;
  ASSERT_EQ(Import(geojson_, options, &out), 0) << out;
  auto ws = ReadMap();
  const std::vector<MapRing> runs = Runs(*ws);
  const int area = AreaOf(*ws, "07213");
  std::size_t run = 0;
  // An area has one ring for each label position, so the label counts of the areas before it add
  // up to the index of its first ring. 奥尻町 alone moves the index by ten, which is why area - 1
  // would not do here.
  for (int a = 1; a < area; ++a) run += Labels(*ws, a).size();
  const MapRing date = runs[run];
  for (const MapPt& p : date) EXPECT_TRUE(p.x >= 500 && p.x <= 600 && p.y >= 300 && p.y <= 380) << p.x << "," << p.y;
  EXPECT_EQ(out.find("はめ込み図の地域がありません"), std::string::npos) << out;
}

// A municipal table joins to the imported map by its codes, whatever form they take: 伊達市 of
// Hokkaido and of Fukushima each get their own row.
TEST_F(MunicipalImport, JoinsAMunicipalTableByItsCodesInEveryForm) {
  ASSERT_EQ(Import(shapefile_, kMunicipal), 0);
  const std::string table = folder_.Write("population.csv", Utf8ToSjis(
      "コード,市区町村,人口\r\n"
      "01101,札幌市中央区,100\r\n"     // five digits
      "011029,札幌市北区,200\r\n"      // six, with the check digit
      "1233,伊達市,300\r\n"            // four: the leading zero lost in a spreadsheet
      "07213,伊達市,400\r\n"));
  data::JoinRequest request;
  request.table = table;
  request.map = map_;
  request.output = (folder_.Path() / "population.DAT").string();
  // The key must be the code, since the name 伊達市 fits two areas. Columns count from 1: the code is
  // column 1 and the population column 3.
  request.keyKind = data::KeyKind::Code;
  request.keyColumn = 1;
  request.valueColumn = 3;
  std::ostringstream err;
  ASSERT_EQ(data::RunJoinCommand(request, err), 0) << err.str();
  auto ws = ReadMap();
  std::istringstream lines(*platform::ReadFileBytes(request.output));
  std::vector<std::string> rows;
  // getline leaves the CR of each CR LF in place; it is cut here. Without a CR, find gives npos
  // and the whole line is kept.
  for (std::string line; std::getline(lines, line);) rows.push_back(line.substr(0, line.find('\r')));
  ASSERT_EQ(rows.size(), 2u + ws->AreaCount);  // the map, the title, one value an area
  const std::pair<const char*, const char*> expected[] = {{"01101", "100"}, {"01102", "200"}, {"01233", "300"}, {"07213", "400"}, {"01584", ""}};
  // Row 0 is the map and row 1 the title, so area a is at row 1 + a: 01101, the first area, is at
  // row 2. 01584 is not in the table and gets an empty value.
  for (const auto& [code, value] : expected) EXPECT_EQ(rows[1 + AreaOf(*ws, code)], value) << code;
}
