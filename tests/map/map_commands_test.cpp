/*
 * Exercises showing a blank map, resetting the map state, deciding whether a redraw may go ahead
 * and choosing the cursor, all without a window. Commands work on a workspace and report through a
 * scripted host and a counting view, so the tests read their outcome from the workspace fields,
 * the message boxes and the counters. The counters add up within a test, so later expectations
 * include the earlier calls.
 */
#include <gtest/gtest.h>

#include "core/messages.h"
#include "map/blank_map_command.h"
#include "map/map_state.h"
#include "map_fixture.h"
#include "platform/scripted_host.h"

using platform::SjisToUtf8;
using platform::Utf8ToSjis;

namespace {

// Performs the real state reset on top of counting it, so a command sees the workspace change as
// it would with a window. ws must be set before the first reset, which dereferences it.
struct FakeView : map::MapView {
  core::Workspace* ws = nullptr;
  int resets = 0, invalidations = 0;
  void ResetForNewMap() override {
    ++resets;
    map::ResetMapStateForNewMap(*ws);
  }
  void InvalidateMap() override { ++invalidations; }
};

struct Fixture {
  std::unique_ptr<core::Workspace> ws = std::make_unique<core::Workspace>();
  platform::ScriptedHost host;
  FakeView view;
  Fixture() {
    view.ws = ws.get();
    ws->ProgramDir = FIXTURE_DIR "/";
    ws->BaseMap = "kanto.idt";
    // Names a file that is expected not to exist, which makes the DataMap source the failing one.
    ws->DataMapFile = "missing.idt";
  }
};

}  // namespace

TEST(ShowBlankMap, ReadsTheBaseMapOnceAndStartsWithoutDecorations) {
  Fixture f;
  ASSERT_TRUE(map::ShowBlankMap(*f.ws, f.host, f.view, map::BlankMapSource::BaseMap));
  EXPECT_EQ(f.ws->LoadedMapFile, "kanto.idt");
  EXPECT_EQ(f.ws->MapKind, core::MapBlank);
  EXPECT_EQ(f.ws->MapAreaCount, 2);
  EXPECT_EQ(f.ws->Figures.Count, 0);
  EXPECT_EQ(f.ws->Texts.Count, 0);
  EXPECT_EQ(f.view.resets, 1);
  EXPECT_EQ(f.host.waitCalls, 1);
  // A depth of 0 after one wait call means that the wait was ended again.
  EXPECT_EQ(f.host.waitDepth, 0);

  // Already loaded: nothing is read (a marker in the tables survives).
  f.ws->MapArea[1].Name = "kept";
  // Cleared by hand, so that finding it set again proves the second call asks for the scroll reset
  // even though it reads no file.
  f.ws->ScrollResetPending = false;
  ASSERT_TRUE(map::ShowBlankMap(*f.ws, f.host, f.view, map::BlankMapSource::BaseMap));
  EXPECT_EQ(f.ws->MapArea[1].Name, "kept");
  EXPECT_EQ(f.view.resets, 1);
  EXPECT_TRUE(f.ws->ScrollResetPending);
  EXPECT_EQ(f.view.invalidations, 2);
}

TEST(ShowBlankMap, AFailedReadNamesTheFileAndEmptiesTheLoadedName) {
  Fixture f;
  // A name is put in first, otherwise the emptying could not be seen.
  f.ws->LoadedMapFile = "kanto.idt";
  EXPECT_FALSE(map::ShowBlankMap(*f.ws, f.host, f.view, map::BlankMapSource::DataMap));
  EXPECT_EQ(f.ws->LoadedMapFile, "");
  ASSERT_EQ(f.host.boxes.size(), 1u);
  core::Message m;
  core::MessageFor(3, "missing.idt", &m);
  EXPECT_EQ(f.host.boxes[0].text, m.text);
  EXPECT_EQ(f.ws->MapKind, core::MapNone);
}

TEST(ShowBlankMap, AChosenFileIsAlwaysReadAndAFailureKeepsTheMapShown) {
  Fixture f;
  std::string chosen = FIXTURE_DIR "/kanto.idt";
  ASSERT_TRUE(map::ShowBlankMap(*f.ws, f.host, f.view, map::BlankMapSource::ChosenFile, chosen));
  f.ws->MapArea[1].Name = "changed";
  ASSERT_TRUE(map::ShowBlankMap(*f.ws, f.host, f.view, map::BlankMapSource::ChosenFile, chosen));
  EXPECT_NE(f.ws->MapArea[1].Name, "changed");
  // Unlike the first read of the base map, a chosen file goes through neither the view's reset nor
  // a wait call.
  EXPECT_EQ(f.view.resets, 0);
  EXPECT_EQ(f.host.waitCalls, 0);

  // The loaded name is emptied here too, although the earlier map stays on show, so an empty name
  // does not mean that there is no map.
  EXPECT_FALSE(map::ShowBlankMap(*f.ws, f.host, f.view, map::BlankMapSource::ChosenFile, FIXTURE_DIR "/none.idt"));
  EXPECT_EQ(f.ws->LoadedMapFile, "");
  // The read changed nothing: the map shown is still whole.
  EXPECT_EQ(f.ws->MapKind, core::MapBlank);
  EXPECT_EQ(f.ws->MapAreaCount, 2);
  EXPECT_EQ(f.view.resets, 0);
  EXPECT_EQ(f.host.boxes.size(), 1u);
}

TEST(MapState, ClearDropsTheBackgroundResetKeepsIt) {
  for (bool clear : {true, false}) {
    core::Workspace ws;
    ws.MapKind = core::MapBlank;
    ws.ScrollResetPending = false;
    ws.DecorationMode = 4;
    ws.Figures.Count = 5;
    ws.Texts.Count = 6;
    ws.BackgroundLoaded = true;
    ws.BackgroundWidth = 100;
    if (clear) map::ClearMapState(ws);
    else map::ResetMapStateForNewMap(ws);
    EXPECT_EQ(ws.MapKind, core::MapNone);
    EXPECT_TRUE(ws.ScrollResetPending);
    EXPECT_EQ(ws.DecorationMode, 0);
    EXPECT_EQ(ws.Figures.Count + ws.Texts.Count, 0);
    EXPECT_EQ(ws.BackgroundLoaded, !clear);
    EXPECT_EQ(ws.BackgroundWidth, clear ? 0 : 100);
  }
}

TEST(RedrawAllowed, ChecksTheValuesOfDataMaps) {
  struct Case {
    std::uint8_t kind;
    bool background;
    int validRows;
    bool allowed;
    int message;  // 0: none
  };
  // No valid value gives message 10 for either data map. A single one is enough for circles, but a
  // choropleth needs two and answers with message 11. With no map at all, a background picture
  // alone permits the redraw.
  const Case cases[] = {
      {core::MapNone, false, 3, false, 0},  {core::MapNone, true, 0, true, 0},
      {core::MapBlank, false, 0, true, 0},  {core::MapChoropleth, false, 0, false, 10},
      {core::MapChoropleth, false, 1, false, 11}, {core::MapChoropleth, false, 2, true, 0},
      {core::MapCircle, false, 0, false, 10}, {core::MapCircle, false, 1, true, 0},
  };
  for (const Case& c : cases) {
    core::Workspace ws;
    platform::ScriptedHost host;
    ws.MapKind = c.kind;
    ws.BackgroundLoaded = c.background;
    ws.AreaCount = 3;
    int refreshed = 0;
    // Fills the values only when RedrawAllowed calls it, so the expected answers come out only if
    // the refresh runs before the values are checked. With validRows 1 the rows become 1, invalid,
    // invalid.
    auto refresh = [&] {
      ++refreshed;
      for (int i = 1; i <= 3; ++i) ws.Value[i] = i <= c.validRows ? platform::Real48(i) : platform::Real48(core::InvalidValue);
    };
    EXPECT_EQ(map::RedrawAllowed(ws, host, refresh), c.allowed) << int(c.kind) << " " << c.validRows;
    // Relies on the data maps being numbered from MapChoropleth upwards; the kinds below it must
    // not trigger a refresh.
    EXPECT_EQ(refreshed, c.kind >= core::MapChoropleth ? 1 : 0);
    ASSERT_EQ(host.boxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      core::Message m;
      core::MessageFor(c.message, "", &m);
      EXPECT_EQ(host.boxes[0].text, m.text);
    }
  }
}

TEST(CursorFor, FollowsTheDecorationMode) {
  using map::MapCursor;
  // The position is the decoration mode, so the ten entries and the loop's upper bound of 9 have
  // to change together.
  const MapCursor expected[] = {MapCursor::Arrow,     MapCursor::CharInput, MapCursor::CharInput,
                                MapCursor::CrossLine, MapCursor::CrossDot,  MapCursor::CrossLine,
                                MapCursor::ArrowHead, MapCursor::ArrowHead, MapCursor::ArrowHead,
                                MapCursor::ArrowHead};
  for (int mode = 0; mode <= 9; ++mode) EXPECT_EQ(map::CursorFor(mode), expected[mode]) << mode;
}
