/*
 * Checks how ClassColours turns a ramp name or a typed colour list into one colour per class, and
 * that the built-in ramp tables have the shape this lookup expects. Colours are 0xRRGGBB numbers,
 * and a text that cannot be used yields an empty list.
 */
#include "core/colour_ramps.h"

#include <gtest/gtest.h>

using namespace core;

TEST(ColourRamps, PublishedValues) {
  struct Case {
    const char* ramp;
    int classes;
    std::vector<Colour> colours;
  } cases[] = {
      {"Blues", 5, {0xeff3ff, 0xbdd7e7, 0x6baed6, 0x3182bd, 0x08519c}},
      {"YlOrRd", 3, {0xffeda0, 0xfeb24c, 0xf03b20}},
      {"RdBu", 7, {0xb2182b, 0xef8a62, 0xfddbc7, 0xf7f7f7, 0xd1e5f0, 0x67a9cf, 0x2166ac}},
      {"greys", 8, {0xffffff, 0xf0f0f0, 0xd9d9d9, 0xbdbdbd, 0x969696, 0x737373, 0x525252, 0x252525}},
      {"Set2", 3, {0x66c2a5, 0xfc8d62, 0x8da0cb}},
      {"Dark2", 4, {0x1b9e77, 0xd95f02, 0x7570b3, 0xe7298a}},
      {"Reds", 2, {0xfee0d2, 0xde2d26}},  // the ends of the three-class ramp
  };
  for (const Case& c : cases) EXPECT_EQ(ClassColours(c.ramp, c.classes), c.colours) << c.ramp << c.classes;
}

TEST(ColourRamps, EveryRampHasThreeToEightClasses) {
  for (const ColourRamp& r : ColourRamps()) {
    // A qualitative ramp has one list of eight colours, while the other kinds have a list for each
    // class count, with index k holding k + 3 colours.
    if (r.kind == RampKind::Qualitative) {
      ASSERT_EQ(r.classes.size(), 1u) << r.name;
      EXPECT_EQ(r.classes[0].size(), 8u) << r.name;
      continue;
    }
    ASSERT_EQ(r.classes.size(), 6u) << r.name;
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(r.classes[k].size(), k + 3) << r.name;
  }
}

TEST(ColourRamps, UserListsAreUsedOrSpread) {
  EXPECT_EQ(ClassColours("#102030,#AbCdEf", 2), (std::vector<Colour>{0x102030, 0xabcdef}));
  // The middle of 0x00 and 0xff is 127.5, which rounds up to 0x80.
  EXPECT_EQ(ClassColours("#000000,#ffffff", 3), (std::vector<Colour>{0x000000, 0x808080, 0xffffff}));
  EXPECT_EQ(ClassColours("#ff0000", 2), (std::vector<Colour>{0xff0000, 0xff0000}));
  for (const char* bad : {"", "Rainbow", "#12345", "#1234567", "#gg0000", "#000000,", "red,#000000",
                          "#000000,#000000,#000000,#000000,#000000,#000000,#000000,#000000,#000000"}) {
    EXPECT_FALSE(IsFillColours(bad)) << bad;
    EXPECT_TRUE(ClassColours(bad, 3).empty()) << bad;
  }
  std::vector<Colour> list;
  // Blanks and capitals are accepted on reading but do not survive writing.
  ASSERT_TRUE(ReadColourList(" #0a0b0c , #FFFFFF", &list));
  EXPECT_EQ(ColourListText(list), "#0a0b0c,#ffffff");
}
