// The choropleth and circle-graph commands, with a scripted host, a fake map window and the
// dialogs answered by the test.
#include <gtest/gtest.h>

#include <memory>

#include "map/choropleth.h"
#include "map/circle_map.h"
#include "map/map_state.h"
#include "platform/scripted_host.h"
#include "platform/text_codec.h"

using namespace map;
using platform::SjisToUtf8;

namespace {

// Counts the calls the commands make on the map window. A reset is passed on to
// ResetMapStateForNewMap, so ws has to point at the test's workspace before a command runs;
// Fixture's constructor sets it.
struct FakeView : MapView {
  core::Workspace* ws = nullptr;
  int resets = 0, invalidations = 0;
  void ResetForNewMap() override {
    ++resets;
    ResetMapStateForNewMap(*ws);
  }
  void InvalidateMap() override { ++invalidations; }
};

// Data of the two-area fixture map with the map not yet loaded.
struct Fixture {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  FakeView view;
  int stored = 0;
  // The lambda holds the address of this Fixture, so a Fixture has to stay where it was built. The
  // tests keep it as a local and hand the callback to the command.
  std::function<void()> store = [this] { ++stored; };

  explicit Fixture(std::vector<std::string> values = {"13", "962"}) {
    view.ws = ws.get();
    ws->ProgramDir = FIXTURE_DIR "/";
    ws->DataMapFile = "kanto.idt";
    ws->AreaCount = static_cast<std::int16_t>(values.size());
    // Areas count from 1 in the workspace: values {"13", "962"} land in ValueText[1] and
    // ValueText[2], and entry 0 is left alone.
    for (std::size_t i = 0; i < values.size(); ++i) ws->ValueText[i + 1] = values[i];
    ws->ClassCount = 2;
  }
  // The host records box texts in Shift-JIS; converting them lets the tests compare with the UTF-8
  // literals of this source.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& b : host.boxes) out.push_back(SjisToUtf8(b.text));
    return out;
  }
};

}  // namespace

TEST(ShowChoropleth, OkCopiesTheLimitsLoadsTheMapAndShowsIt) {
  Fixture f;
  f.ws->ClassLimits[0] = "old";
  bool shown = false;
  // Plays the user. The proposed limits have to be in LimitDraft before the dialog opens, and what
  // is written there counts only because the lambda returns true.
  auto dialog = [&](core::Workspace& ws) {
    shown = true;
    EXPECT_EQ(ws.LimitDraft[0], " 962");
    ws.LimitDraft[1] = "1000";
    return true;
  };
  ASSERT_TRUE(ShowChoropleth(*f.ws, f.host, f.view, f.store, dialog));
  EXPECT_TRUE(shown);
  EXPECT_EQ(f.stored, 1);
  EXPECT_EQ(f.ws->ClassLimits[0], " 962");
  EXPECT_EQ(f.ws->ClassLimits[1], " 1000");  // accepted in the form every output draws
  // A limit nobody filled in ends up as one blank, not as an empty string.
  EXPECT_EQ(f.ws->ClassLimits[2], " ");
  EXPECT_EQ(f.ws->MapKind, core::MapChoropleth);
  EXPECT_EQ(f.ws->LoadedMapFile, "kanto.idt");
  EXPECT_EQ(f.ws->MapAreaCount, 2);
  EXPECT_EQ(f.ws->Figures.Count, 0);
  EXPECT_EQ(f.ws->Texts.Count, 0);
  EXPECT_TRUE(f.ws->ScrollResetPending);
  // LoadedMapFile was still empty, so the map had to be read, and reading a new map resets the
  // view exactly once.
  EXPECT_EQ(f.view.resets, 1);
  EXPECT_EQ(f.view.invalidations, 1);
  // The wait state begun during the command has to be ended again by the time it returns.
  EXPECT_EQ(f.host.waitDepth, 0);
  EXPECT_TRUE(f.host.boxes.empty());

  // The same map again: nothing is read.
  f.ws->MapArea[1].Name = "kept";
  // LoadedMapFile now equals DataMapFile. The altered area name would be overwritten by a second
  // read, and the reset count would rise to 2.
  ASSERT_TRUE(ShowChoropleth(*f.ws, f.host, f.view, f.store, dialog));
  EXPECT_EQ(f.ws->MapArea[1].Name, "kept");
  EXPECT_EQ(f.view.resets, 1);
}

TEST(ShowChoropleth, CancelKeepsTheLimitsAndTheMap) {
  Fixture f;
  f.ws->ClassLimits[0] = "old";
  f.ws->MapKind = core::MapBlank;
  auto cancel = [](core::Workspace& ws) {
    ws.ClassMethod = 2;  // the dialog stores the method on either button
    return false;
  };
  EXPECT_FALSE(ShowChoropleth(*f.ws, f.host, f.view, f.store, cancel));
  EXPECT_EQ(f.ws->ClassLimits[0], "old");
  EXPECT_EQ(f.ws->ClassMethod, 2);
  EXPECT_EQ(f.ws->MapKind, core::MapBlank);
  EXPECT_EQ(f.view.invalidations, 0);
}

// With two areas, an exponent number, no value at all and a single value each stop the command
// before the dialog. The lambda would accept if it were opened, so shown staying false and MapKind
// staying MapNone prove the early end.
TEST(ShowChoropleth, StatisticsFailuresShowTheirMessages) {
  struct Case {
    std::vector<std::string> values;
    const char* message;
  } cases[] = {
      {{"1", "2E1"}, "指数表示形式(例 2.0E15)のデータがあります。"},
      {{"", ""}, "データがありません"},
      {{"4", ""}, "データが少なすぎます。"},
  };
  for (const auto& c : cases) {
    Fixture f(c.values);
    bool shown = false;
    EXPECT_FALSE(ShowChoropleth(*f.ws, f.host, f.view, f.store, [&](core::Workspace&) { return shown = true; }));
    EXPECT_FALSE(shown);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(f.ws->MapKind, core::MapNone);
  }
}

// The data is good and the dialog accepted, so the failure comes from reading the map. Neither the
// file name nor the map kind may then claim a loaded map.
TEST(ShowChoropleth, UnreadableMapNamesTheDataMap) {
  Fixture f;
  f.ws->DataMapFile = "missing.idt";
  EXPECT_FALSE(ShowChoropleth(*f.ws, f.host, f.view, f.store, [](core::Workspace&) { return true; }));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"ＩＤＴファイル：missing.idt の読み込みに失敗しました！"});
  EXPECT_EQ(f.ws->LoadedMapFile, "");
  EXPECT_EQ(f.ws->MapKind, core::MapNone);
}

TEST(ShowCircleMap, OkStoresTheSettingsAndShowsTheMap) {
  Fixture f;
  // The reference and base go back as they were offered, while the radius and both colours change.
  // The radius returns as text and is stored as the number 25; the reference stays text.
  auto dialog = [](const core::CircleDialogTexts& texts, int plus, int minus, core::CircleDialogResult* r) {
    EXPECT_EQ(texts.reference, "480");
    EXPECT_EQ(plus, 7);
    EXPECT_EQ(minus, 1);
    *r = {"25", texts.reference, texts.base, 6, 3};
    return true;
  };
  ASSERT_TRUE(ShowCircleMap(*f.ws, f.host, f.view, f.store, dialog));
  EXPECT_EQ(f.stored, 1);
  EXPECT_EQ(f.ws->CircleRadius, 25);
  EXPECT_EQ(f.ws->CircleRefText, "480");
  EXPECT_EQ(f.ws->PlusColour, 6);
  EXPECT_EQ(f.ws->MinusColour, 3);
  EXPECT_EQ(f.ws->MapKind, core::MapCircle);
  EXPECT_EQ(f.ws->LoadedMapFile, "kanto.idt");
  EXPECT_EQ(f.view.invalidations, 1);
}

// The row {"0", ""} ends before the dialog, since it offers nothing to draw. In the other rows the
// reference equals the base, 0 and 0 or 50 and 50, which is refused after OK with nothing stored.
TEST(ShowCircleMap, RefusalsEndTheCommand) {
  struct Case {
    std::vector<std::string> values;
    core::CircleDialogResult result;
    bool dialogShown;
    const char* message;  // empty: none
  } cases[] = {
      {{"0", ""}, {}, false, "データがありません"},
      {{"13", "962"}, {"10", "0", "0", 7, 1}, true, "設定データに誤りがあります。"},
      {{"13", "962"}, {"10", "50", "50", 7, 1}, true, "設定データに誤りがあります。"},
  };
  for (const auto& c : cases) {
    Fixture f(c.values);
    bool shown = false;
    auto dialog = [&](const core::CircleDialogTexts&, int, int, core::CircleDialogResult* r) {
      shown = true;
      *r = c.result;
      return true;
    };
    EXPECT_FALSE(ShowCircleMap(*f.ws, f.host, f.view, f.store, dialog));
    EXPECT_EQ(shown, c.dialogShown);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(f.ws->MapKind, core::MapNone);
    EXPECT_EQ(f.ws->CircleRefText, "");
  }

  // Cancel is no error: no box appears and the radius keeps the workspace's initial 10.
  Fixture cancelled;
  EXPECT_FALSE(ShowCircleMap(*cancelled.ws, cancelled.host, cancelled.view, cancelled.store,
                             [](const core::CircleDialogTexts&, int, int, core::CircleDialogResult*) { return false; }));
  EXPECT_TRUE(cancelled.host.boxes.empty());
  EXPECT_EQ(cancelled.ws->CircleRadius, 10);
}
