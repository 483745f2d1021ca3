#include "data/area_search.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "data_test_support.h"

using namespace data;
using datatest::S;

namespace {

struct SearchFixture {
  SearchFixture() : grid(ws, GridMetrics::FromFontHeight(12, 20)) {
    const char* names[] = {"北海道", "青森県", "東京都", "神奈川県", "東京府中", "京都府"};
    ws.AreaCount = 6;
    for (int i = 0; i < 6; ++i) ws.AreaName[i + 1] = S(names[i]);
    grid.SetSurface(&surface);
    grid.Resize(200, 90);
  }
  int Search(const std::string& typed) {
    dialogs.searches.push_back(typed);
    SearchArea(ws, host, dialogs, grid);
    return grid.CurrentRow();
  }
  core::Workspace ws;
  datatest::FakeSurface surface;
  DataGrid grid;
  platform::ScriptedHost host;
  datatest::ScriptedDialogs dialogs;
};

}  // namespace

TEST(AreaSearch, KeyForms) {
  EXPECT_EQ(SearchKeyOf("abc").text, "abc");
  EXPECT_FALSE(SearchKeyOf("abc").anywhere);
  EXPECT_EQ(SearchKeyOf("*bc").text, "bc");
  EXPECT_TRUE(SearchKeyOf("*bc").anywhere);
  EXPECT_EQ(SearchKeyOf("ab*c").text, "ab");
  EXPECT_FALSE(SearchKeyOf("ab*c").anywhere);
}

TEST(AreaSearch, AnywhereSearchGoesOnAndWraps) {
  SearchFixture f;
  EXPECT_EQ(f.Search(S("*京")), 3);  // not focused: from the top
  EXPECT_EQ(f.dialogs.offeredSearches.back(), "");
  EXPECT_EQ(f.Search(S("*京")), 5);
  EXPECT_EQ(f.dialogs.offeredSearches.back(), S("*京"));
  EXPECT_EQ(f.Search(S("*京")), 6);
  EXPECT_EQ(f.Search(S("*京")), 3);  // wrapped to the top
  EXPECT_EQ(f.surface.focus, FieldFocus::Value);
  EXPECT_TRUE(f.host.boxes.empty());
}

TEST(AreaSearch, PrefixSearchAndMisses) {
  SearchFixture f;
  EXPECT_EQ(f.Search(S("東京")), 3);
  EXPECT_EQ(f.Search(S("東京*都")), 5);  // the part after "*" is ignored
  EXPECT_EQ(f.Search(S("京都")), 6);     // a prefix, not "東京都"

  f.surface.value = "kept";
  EXPECT_EQ(f.Search(S("大阪")), 6);  // no hit: the field stays
  ASSERT_EQ(f.host.boxes.size(), 1u);
  core::Message m;
  core::MessageFor(16, "", &m);
  EXPECT_EQ(f.host.boxes[0].text, m.text);
  EXPECT_EQ(f.host.boxes[0].caption, S("検索"));
  EXPECT_EQ(f.surface.value, "kept");

  EXPECT_EQ(f.Search("*"), 6);  // empty key: silently nothing
  EXPECT_EQ(f.host.boxes.size(), 1u);
  SearchArea(f.ws, f.host, f.dialogs, f.grid);  // Cancel keeps the last text
  EXPECT_EQ(f.ws.SearchText, "*");
  f.Search(std::string(30, 'x'));
  EXPECT_EQ(f.ws.SearchText, std::string(21, 'x'));
}

TEST(AreaSearch, MatchesWholeCharactersOnly) {
  struct Case {
    const char* name;
    const char* typed;
    bool found;
  };
  const Case cases[] = {
      {"東京都", "*結", false},  // 京都 holds the bytes of 結 across its two characters
      {"新潟県", "*レ", false},  // 潟県 holds the bytes of レ
      {"結城市", "*結", true},
      {"東結城", "*結", true},
      {"新潟県", "*県", true},
      {"abcレ", "*レ", true},  // after single-byte characters
      {"ｱｲｳ", "*ｲ", true},     // half-width kana are single bytes
      {"東京都", "京", false},   // a prefix search begins at the first character
  };
  for (const Case& c : cases) {
    core::Workspace ws;
    ws.AreaCount = 1;
    ws.AreaName[1] = S(c.name);
    EXPECT_EQ(FindAreaRow(ws, SearchKeyOf(S(c.typed)), 1), c.found ? 1 : 0) << c.name << " " << c.typed;
  }
}
