// A map command drawn over decorations asks first; the answer erases them, keeps them (also
// when another map file is read on the way) or draws nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "map/blank_map_command.h"
#include "map/choropleth.h"
#include "map/circle_map.h"
#include "map/map_state.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"

using namespace map;

namespace {

// ResetForNewMap works on ws, which starts out null, so a test must set ws before it runs a
// command. The invalidation count shows whether a command reached the point of redrawing.
struct FakeView : MapView {
  core::Workspace* ws = nullptr;
  int invalidations = 0;
  void ResetForNewMap() override { ResetMapStateForNewMap(*ws); }
  void InvalidateMap() override { ++invalidations; }
};

using Command = std::function<bool(core::Workspace&, platform::Host&, MapView&)>;

bool Choropleth(core::Workspace& ws, platform::Host& host, MapView& view) {
  return ShowChoropleth(ws, host, view, nullptr, [](core::Workspace&) { return true; });
}

bool Circle(core::Workspace& ws, platform::Host& host, MapView& view) {
  // The callback hands the offered texts and both numbers back unchanged and returns true, so no
  // real dialog is needed.
  return ShowCircleMap(ws, host, view, nullptr,
                       [](const core::CircleDialogTexts& t, int plus, int minus, core::CircleDialogResult* r) {
                         *r = {t.radius, t.reference, t.base, plus, minus};
                         return true;
                       });
}

bool Blank(core::Workspace& ws, platform::Host& host, MapView& view) {
  return ShowBlankMap(ws, host, view, BlankMapSource::DataMap);
}

}  // namespace

// Runs each command with each answer on a fresh workspace, nine rounds in all, since a round
// changes the counts and the loaded map file.
TEST(RedrawDecorations, TheAnswerErasesKeepsOrCancels) {
  const struct {
    const char* name;
    Command run;
  } commands[] = {{"choropleth", Choropleth}, {"circle", Circle}, {"blank", Blank}};
  const struct {
    platform::Answer answer;
    bool drawn;
    int figures, texts;
  } answers[] = {
      {platform::Answer::Yes, true, 0, 0},
      {platform::Answer::No, true, 2, 1},
      {platform::Answer::Cancel, false, 2, 1},
  };
  for (const auto& command : commands) {
    for (const auto& a : answers) {
      SCOPED_TRACE(command.name);
      SCOPED_TRACE(static_cast<int>(a.answer));
      auto ws = std::make_unique<core::Workspace>();
      platform::ScriptedHost host;
      FakeView view;
      view.ws = ws.get();
      ws->ProgramDir = FIXTURE_DIR "/";
      ws->DataMapFile = "kanto.idt";
      ws->LoadedMapFile = "other.idt";  // another map file is read on the way
      ws->MapKind = core::MapBlank;
      ws->AreaCount = 2;
      // The values of the two areas sit at indices 1 and 2, matching AreaCount = 2.
      ws->ValueText[1] = "13";
      ws->ValueText[2] = "962";
      ws->ClassCount = 2;
      ws->Figures.Count = 2;
      ws->Figures.Items[1] = {10, 20, 30, 40, core::KindLine};
      ws->Texts.Count = 1;
      ws->Texts.Items[0].Text = "label";
      // One scripted answer for the one box that the round expects.
      host.answers.push_back(a.answer);

      EXPECT_EQ(command.run(*ws, host, view), a.drawn);
      ASSERT_EQ(host.boxes.size(), 1u);
      // The box text is Shift_JIS, so it is converted before the comparison; rfind from position 0
      // matches only at the start, leaving the rest of the text free.
      EXPECT_EQ(platform::SjisToUtf8(host.boxes[0].text).rfind("修飾を消して描き直しますか？", 0), 0u);
      EXPECT_EQ(host.boxes[0].style.buttons, platform::Buttons::YesNoCancel);
      EXPECT_EQ(ws->Figures.Count, a.figures);
      EXPECT_EQ(ws->Texts.Count, a.texts);
      // This holds after Yes too: erasing sets the counts to 0 but leaves the stored items as they
      // were.
      EXPECT_EQ(ws->Figures.Items[1].X2, 30);
      EXPECT_EQ(ws->Texts.Items[0].Text, "label");
      EXPECT_EQ(view.invalidations, a.drawn ? 1 : 0);
      // After Cancel the old name must still stand, so the question has to come before the other
      // map file is loaded.
      EXPECT_EQ(ws->LoadedMapFile, a.drawn ? "kanto.idt" : "other.idt");
    }
  }
}

// With no figures or texts set and no answer scripted, the command must draw without opening a
// box.
TEST(RedrawDecorations, NoQuestionWithoutDecorations) {
  auto ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  FakeView view;
  view.ws = ws.get();
  ws->ProgramDir = FIXTURE_DIR "/";
  ws->DataMapFile = "kanto.idt";
  ASSERT_TRUE(Blank(*ws, host, view));
  EXPECT_TRUE(host.boxes.empty());
}
