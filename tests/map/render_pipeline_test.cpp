/*
 * Checks the order in which the layers of a map reach the drawing device, and how two drawing
 * functions play the background picture. A scene is filled with one item per layer and drawn, and
 * the recorded device calls are compared with the expected lines. The fake picture writes its line
 * through the same device, so its place in the sequence is checked along with the other layers.
 */
#include "map/render_pipeline.h"

#include <gtest/gtest.h>

#include "map_fixture.h"

using maptest::AddArea;
using maptest::Scene;
using maptest::SetPoints;
using Lines = std::vector<std::string>;

namespace {

// Marks in the log where and how the background was played.
class FakePicture : public map::BackgroundPicture {
 public:
  void Play(platform::Device& dev) const override { dev.TextOut(0, 0, "picture"); }
  void PlayStretched(platform::Device& dev, std::int32_t l, std::int32_t t, std::int32_t r,
                     std::int32_t b) const override {
    dev.TextOut(l, t, "picture to " + std::to_string(r) + "," + std::to_string(b));
  }
};

void EveryLayer(Scene& s) {
  AddArea(*s.ws, "甲", {{10, 10}});
  // The (0,0) entries do not show up as corners: the outline is expected as (1,1) (2,2) alone.
  SetPoints(*s.ws, {{0, 0}, {1, 1}, {2, 2}, {0, 0}});
  s.ws->AreaNameFlags = 1;
  s.ws->Figures.Items[0] = {1, 1, 5, 5, core::KindLine};
  s.ws->Figures.Count = 1;
  s.ws->Texts.Items[0] = {7, 7, 2, "memo"};
  s.ws->Texts.Count = 1;
  s.ws->BackgroundLoaded = true;
  s.ws->BackgroundWidth = 300;
  s.ws->BackgroundHeight = 200;
  s.res.Background = std::make_unique<FakePicture>();
}

}  // namespace

TEST(DrawMapToCanvas, LayersInOrderPerMapKind) {
  struct Case {
    std::uint8_t kind;
    Lines drawn;
  };
  const Case cases[] = {
      {core::MapNone, {"TextOut 0,0 picture to 300,200", "MoveTo 1,1", "LineTo 5,5", "TextOut 7,7 memo"}},
      {core::MapBlank,
       {"TextOut 0,0 picture to 300,200", "Polygon (1,1) (2,2)", "TextOut 10,6 甲", "MoveTo 1,1", "LineTo 5,5",
        "TextOut 7,7 memo"}},
      // No value and no limit: the area outlined only and a one-row legend.
      {core::MapChoropleth,
       {"TextOut 0,0 picture to 300,200", "Polygon (1,1) (2,2)", "Polygon (0,0) (24,0) (24,11) (0,11) (0,0)",
        "TextOut 27,0  ", "TextOut 35,0  ～", "TextOut 59,0  ", "TextOut 10,6 甲", "MoveTo 1,1", "LineTo 5,5",
        "TextOut 7,7 memo"}},
      // No value: the base map, the reference circle with its text, the names.
      {core::MapCircle,
       {"TextOut 0,0 picture to 300,200", "Polygon (1,1) (2,2)", "Ellipse 0,0 20,20", "TextOut 26,4 = ",
        "TextOut 10,6 甲", "MoveTo 1,1", "LineTo 5,5", "TextOut 7,7 memo"}},
  };
  for (const Case& c : cases) {
    // A fresh scene for each kind keeps the calls of one kind out of the next comparison.
    Scene s;
    EveryLayer(s);
    s.ws->MapKind = c.kind;
    map::DrawMapToCanvas(*s.ws, s.res, s.dev, 1.0, 0, 0, 0);
    EXPECT_EQ(s.Drawn(), c.drawn) << "kind " << int(c.kind);
  }
}

TEST(DrawMapToCanvas, StretchesTheBackgroundWhileDrawMapToDCPlaysItAsItIs) {
  Scene s;
  EveryLayer(s);
  s.ws->MapKind = core::MapBlank;
  // The far corner is the picture size times the scale, less the offset: 300 * 1.5 - 10 = 440 and
  // 200 * 1.5 - 20 = 280.
  map::DrawMapToCanvas(*s.ws, s.res, s.dev, 1.5, map::NoText, 10, 20);
  EXPECT_EQ(s.Drawn().front(), "TextOut -10,-20 picture to 440,280");
  EXPECT_TRUE(s.dev.Calls("TextOut memo").empty());
  s.dev.Clear();
  map::DrawMapToDC(*s.ws, s.res, s.dev, 1.0, 0, 0, 0);
  EXPECT_EQ(s.Drawn().front(), "TextOut 0,0 picture");
  s.dev.Clear();
  // The picture object stays in the resources; the cleared flag alone keeps it from being played,
  // so the areas come first.
  s.ws->BackgroundLoaded = false;
  map::DrawMapToDC(*s.ws, s.res, s.dev, 1.0, 0, 0, 0);
  EXPECT_EQ(s.Drawn().front(), "Polygon (1,1) (2,2)");
}

TEST(DrawMapToCanvas, NothingWithoutMapOrBackground) {
  Scene s;
  map::DrawMapToCanvas(*s.ws, s.res, s.dev, 1.0, 0, 0, 0);
  EXPECT_TRUE(s.Drawn().empty());
}
