/*
 * Checks that a legend order and an inside-notation flag can be packed into one integer mode and
 * read back. A table pins how single modes decode, then a loop packs and unpacks the accepted
 * orders.
 */
#include "core/index_mode.h"

#include <gtest/gtest.h>

using namespace core;

TEST(IndexMode, PacksTheLegendsOrderAndItsNotation) {
  const struct {
    int mode;
    LegendOrder order;
    bool inside;
  } cases[] = {
      {1, LegendOrder::Ascending, false},  {2, LegendOrder::Descending, false}, {3, LegendOrder::Hidden, false},
      {0, LegendOrder::Hidden, false},     {5, LegendOrder::Ascending, true},   {6, LegendOrder::Descending, true},
      {7, LegendOrder::Hidden, true},      {9, LegendOrder::Ascending, true},   {-3, LegendOrder::Hidden, false},
      {-1, LegendOrder::Hidden, false},
  };
  // Mode 9 has bit 4 clear yet counts as inside, and -3 is Hidden although -3 & 3 is 1, so neither
  // decoder is a plain bit mask.
  for (const auto& c : cases) {
    EXPECT_EQ(LegendOrderOf(c.mode), c.order) << c.mode;
    EXPECT_EQ(InsideNotation(c.mode), c.inside) << c.mode;
  }
  for (int order = 1; order <= 3; ++order)
    for (bool inside : {false, true}) {
      const int mode = IndexModeFrom(order, inside);
      EXPECT_EQ(InsideNotation(mode), inside);
      EXPECT_EQ(LegendOrderOf(mode), order == 1 ? LegendOrder::Ascending : order == 2 ? LegendOrder::Descending : LegendOrder::Hidden);
    }
  EXPECT_EQ(IndexModeFrom(0, false), 1);  // an order the dialog does not offer is ascending
  // Order 4 falls back to 1 as well, and inside adds 4: 1 + 4 = 5.
  EXPECT_EQ(IndexModeFrom(4, true), 5);
}
