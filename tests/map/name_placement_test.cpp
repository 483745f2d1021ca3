#include "map/name_placement.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/start_up.h"
#include "map/area_name_layout.h"
#include "map/data_map_render.h"
#include "map/headless_view.h"
#include "map/render_command.h"
#include "map/render_pipeline.h"
#include "platform/painter_device.h"
#include "platform/recording_device.h"
#include "platform/scripted_host.h"
#include "platform/svg_device.h"
#include "platform/text_codec.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using map::NameBox;
using map::NameToPlace;

namespace {

// A name 40 x 10 written at (x, y), in an area of that size with the bounds given.
NameToPlace Name(const char* text, int x, int y, double size, NameBox bounds) {
  return {text, {x, y}, {x, y - 5}, 40, 10, size, bounds};
}

const NameBox kCanvas{0, 0, 400, 300};

}  // namespace

TEST(PlaceNames, LargerAreasKeepTheirPlaceAndSmallerOnesMove) {
  // Both names want (100, 100); the larger area's stays, the other moves within its area.
  const NameBox wide{20, 60, 180, 160};
  const map::NamePlacement p = map::PlaceNames({Name("small", 100, 100, 10, wide), Name("large", 100, 100, 50, wide)},
                                               {}, kCanvas);
  ASSERT_EQ(p.placed.size(), 2u);
  EXPECT_EQ(p.leftOut, 0);
  EXPECT_EQ(p.placed[0].text, "large");
  EXPECT_EQ(p.placed[0].at.x, 100);
  EXPECT_EQ(p.placed[0].at.y, 100);
  EXPECT_FALSE(p.placed[0].box.Meets(p.placed[1].box));
  EXPECT_FALSE(p.placed[1].leader);  // still over its own label point's area
}

TEST(PlaceNames, KeptClearBoxesLeaderLinesAndLeftOutNames) {
  struct Case {
    const char* what;
    std::vector<NameToPlace> names;
    std::vector<NameBox> keepClear;
    size_t placed;
    int leftOut;
    bool leader;  // of the last placed name
  };
  const NameBox tiny{95, 95, 105, 105};
  const Case cases[] = {
      {"a free name stays", {Name("a", 100, 100, 1, tiny)}, {}, 1, 0, false},
      {"the legend pushes a name out of its small area, with a leader",
       {Name("a", 100, 100, 1, tiny)}, {{70, 90, 130, 112}}, 1, 0, true},
      {"no room anywhere near: left out and counted",
       {Name("a", 100, 100, 1, tiny)}, {{0, 0, 400, 300}}, 0, 1, false},
      {"a name never moves off the picture",
       {Name("a", 200, 5, 1, {190, 0, 210, 10})}, {{0, 5, 400, 300}}, 0, 1, false},
  };
  for (const Case& c : cases) {
    const map::NamePlacement p = map::PlaceNames(c.names, c.keepClear, kCanvas);
    EXPECT_EQ(p.placed.size(), c.placed) << c.what;
    EXPECT_EQ(p.leftOut, c.leftOut) << c.what;
    if (p.placed.empty()) continue;
    const map::PlacedName& last = p.placed.back();
    EXPECT_EQ(last.leader, c.leader) << c.what;
    for (const NameBox& b : c.keepClear) EXPECT_FALSE(last.box.Meets(b)) << c.what;
    if (last.leader) {
      // The line runs from the label point to the edge of the name's box.
      EXPECT_FALSE(last.box.Holds(last.anchor)) << c.what;
      EXPECT_TRUE(last.box.Holds(last.leaderEnd)) << c.what;
    }
  }
}

TEST(PlaceNames, AHugePictureKeepsItsIndexSmall) {
  // Names at the far corners of a picture of 2^30 pixels a side: the grid of placed names
  // grows its cells rather than their number.
  const NameBox huge{0, 0, 1 << 30, 1 << 30};
  const map::NamePlacement p = map::PlaceNames(
      {Name("a", 100, 100, 2, huge), Name("b", 100, 100, 1, huge), Name("c", (1 << 30) - 100, (1 << 30) - 100, 1, huge)},
      {}, huge);
  EXPECT_EQ(p.placed.size(), 3u);
  EXPECT_FALSE(p.placed[0].box.Meets(p.placed[1].box));
}

namespace {

// The shipped map's choropleth of the sample data with large names, as the menu shows it,
// texts measured on a screen as the window and the command line measure them.
struct ShippedMap {
  testing_support::ProgramFolder folder{"name_placement_test"};
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  map::DrawingResources res;
  platform::ScriptedHost host;
  QImage screen{1, 1, QImage::Format_RGB32};
  QPainter screenPainter{&screen};
  platform::PainterDevice measure{screenPainter};

  explicit ShippedMap(map::DataMapKind kind = map::DataMapKind::Choropleth) {
    for (const char* name : {"全国２.IDT", "人口2020.DAT"}) folder.Copy(fs::path(SOURCE_DIR "/resources/maps") / name);
    core::StartUp(*ws, core::StartUpInputFor({"tiruma2"}));
    map::HeadlessView view;
    EXPECT_TRUE(map::OpenDataFile(*ws, host, (folder.dir / "人口2020.DAT").string()));
    EXPECT_TRUE(map::ShowDataMap(*ws, host, view, kind, 0));
    ws->AreaNameFlags = 1;
    ws->AreaFont.Height = -12;  // crowded enough that names meet in Kanto and Kinki
    ws->AvoidNameOverlap = true;
    map::CreateDrawingResources(res, *ws);
    res.ScreenDevice = &measure;
  }
  std::vector<std::string> DrawnNames(double scale = 1.0) {
    platform::RecordingDevice dev;
    map::DrawMapToCanvas(*ws, res, dev, scale, 0, 0, 0);
    std::vector<std::string> names;
    std::set<std::string> areaNames;
    for (int a = 1; a <= ws->MapAreaCount; ++a) areaNames.insert(platform::SjisToUtf8(ws->MapArea[a].Name));
    for (const std::string& line : dev.Calls("TextOut "))
      if (areaNames.count(line.substr(line.rfind(' ') + 1))) names.push_back(line);
    return names;
  }
};

}  // namespace

TEST(AreaNamePlacement, ShippedMapNamesMeetNeitherEachOtherNorLegendNorTitle) {
  ShippedMap m;
  const map::NamePlacement p = map::AreaNamePlacement(*m.ws, m.res, m.measure);
  const std::vector<NameBox> clear = map::KeptClearBoxes(*m.ws, m.res, m.measure);
  ASSERT_EQ(clear.size(), 2u);  // the title and the legend
  EXPECT_EQ(static_cast<int>(p.placed.size()) + p.leftOut, 47);
  EXPECT_GE(p.placed.size(), 40u);  // most names find a place
  for (size_t i = 0; i < p.placed.size(); ++i) {
    for (const NameBox& b : clear) EXPECT_FALSE(p.placed[i].box.Meets(b)) << platform::SjisToUtf8(p.placed[i].text);
    for (size_t j = i + 1; j < p.placed.size(); ++j)
      EXPECT_FALSE(p.placed[i].box.Meets(p.placed[j].box))
          << platform::SjisToUtf8(p.placed[i].text) << " / " << platform::SjisToUtf8(p.placed[j].text);
  }
  // The map writes exactly that placement, largest area first.
  std::vector<std::string> expected;
  for (const map::PlacedName& n : p.placed)
    expected.push_back("TextOut " + std::to_string(n.at.x) + "," + std::to_string(n.at.y) + " " + platform::SjisToUtf8(n.text));
  EXPECT_EQ(m.DrawnNames(), expected);
  EXPECT_EQ(expected.front(), "TextOut " + std::to_string(p.placed.front().at.x) + "," +
                                  std::to_string(p.placed.front().at.y) + " 北海道");
  // A picture at twice the size writes the same names at twice the places.
  std::vector<std::string> twice;
  for (const map::PlacedName& n : p.placed)
    twice.push_back("TextOut " + std::to_string(2 * n.at.x) + "," + std::to_string(2 * n.at.y) + " " + platform::SjisToUtf8(n.text));
  EXPECT_EQ(m.DrawnNames(2.0), twice);
}

TEST(AreaNamePlacement, CircleGraphNamesKeepClearOfItsLegendAndTitle) {
  ShippedMap m(map::DataMapKind::Circle);
  m.ws->NestedCircleLegend = true;
  const map::NamePlacement p = map::AreaNamePlacement(*m.ws, m.res, m.measure);
  const std::vector<NameBox> clear = map::KeptClearBoxes(*m.ws, m.res, m.measure);
  ASSERT_EQ(clear.size(), 2u);
  // The nested legend's values stand to the right of its circles: the box holds them.
  EXPECT_GT(clear[1].right - clear[1].left, 2 * m.ws->CircleRadius);
  for (const map::PlacedName& n : p.placed)
    for (const NameBox& b : clear) EXPECT_FALSE(n.box.Meets(b)) << platform::SjisToUtf8(n.text);
}

TEST(AreaNamePlacement, PngAndSvgDevicesGiveTheSamePlacement) {
  ShippedMap m;
  const map::NamePlacement onScreen = map::AreaNamePlacement(*m.ws, m.res, m.measure);
  QImage png(640, 600, QImage::Format_RGB32);
  QPainter painter(&png);
  platform::PainterDevice pngDevice(painter);
  platform::SvgDevice svgDevice;
  for (platform::Device* dev : {static_cast<platform::Device*>(&pngDevice), static_cast<platform::Device*>(&svgDevice)}) {
    const map::NamePlacement p = map::AreaNamePlacement(*m.ws, m.res, *dev);
    ASSERT_EQ(p.placed.size(), onScreen.placed.size());
    EXPECT_EQ(p.leftOut, onScreen.leftOut);
    for (size_t i = 0; i < p.placed.size(); ++i) {
      EXPECT_EQ(p.placed[i].text, onScreen.placed[i].text);
      EXPECT_EQ(p.placed[i].at.x, onScreen.placed[i].at.x);
      EXPECT_EQ(p.placed[i].at.y, onScreen.placed[i].at.y);
      EXPECT_EQ(p.placed[i].leader, onScreen.placed[i].leader);
    }
  }
}

TEST(AreaNamePlacement, OffWritesEveryNameAtItsLabelPointInMapOrder) {
  ShippedMap m;
  m.ws->AvoidNameOverlap = false;
  const std::vector<std::string> drawn = m.DrawnNames();
  ASSERT_EQ(drawn.size(), 47u);
  const std::vector<map::AreaNameAt> written = map::AreaNamesToWrite(*m.ws, map::TransformFor(*m.ws, 1.0, 0, 0));
  for (size_t i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i], "TextOut " + std::to_string(written[i].point.x) + "," + std::to_string(written[i].point.y - 6) +
                            " " + platform::SjisToUtf8(written[i].text));
}

TEST(AreaNamePlacement, CommandLineCountsTheNamesLeftOut) {
  testing_support::ProgramFolder folder{"name_count_test"};
  for (const char* name : {"全国２.IDT", "人口2020.DAT"}) folder.Copy(fs::path(SOURCE_DIR "/resources/maps") / name);
  for (bool avoid : {false, true}) {
    map::RenderRequest request;
    request.input = (folder.dir / "人口2020.DAT").string();
    request.output = (folder.dir / "map.svg").string();
    // Names as large as the title: some cannot find room.
    for (const char* s : {"AreaFont=ＭＳ 明朝,-16,1", avoid ? "NameOverlap=avoid" : "NameOverlap=allow"})
      ASSERT_EQ(map::ChooseSetting(request.choices, s), "");
    std::ostringstream errors;
    EXPECT_EQ(map::RunRenderCommand(request, errors), 0);
    EXPECT_EQ(errors.str().find("区域名を") != std::string::npos, avoid) << errors.str();
  }
}
