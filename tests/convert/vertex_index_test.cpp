// The hashed vertex index of the import: one id per frame and position, through growth.
#include "convert/gis/vertex_index.h"

#include <gtest/gtest.h>

using convert::gis::Pt;
using convert::gis::VertexIndex;

TEST(VertexIndex, GivesOneIdPerFrameAndPositionThroughGrowth) {
  VertexIndex index;
  const int n = 5000;  // several times the first table
  for (int i = 0; i < n; ++i) {
    const Pt p{i * 0.5, 139.75 - i * 1e-7};
    ASSERT_EQ(index.Add(0, p, 2 * i), 2 * i);
    ASSERT_EQ(index.Add(1, p, 2 * i + 1), 2 * i + 1);  // the same position in another frame is another vertex
  }
  for (int i = 0; i < n; ++i) {
    const Pt p{i * 0.5, 139.75 - i * 1e-7};
    EXPECT_EQ(index.Add(0, p, -5), 2 * i);
    EXPECT_EQ(index.Add(1, p, -5), 2 * i + 1);
  }
  EXPECT_EQ(index.Add(2, Pt{0, 139.75}, 2 * n), 2 * n);
  EXPECT_EQ(index.Add(0, Pt{0.25, 139.75}, 2 * n + 1), 2 * n + 1);
  EXPECT_EQ(index.Add(2, Pt{0, 139.75}, -5), 2 * n);
}

TEST(VertexIndex, PositionsCompareAsNumbers) {
  VertexIndex index;
  index.Add(0, Pt{0.0, -0.0}, 0);
  EXPECT_EQ(index.Add(0, Pt{-0.0, 0.0}, 1), 0);  // -0 and 0 are one point
  index.Add(0, Pt{1, 2}, 1);
  EXPECT_EQ(index.Add(0, Pt{1, 2.0000000000000004}, 2), 2);  // the next double is another
}

TEST(VertexIndex, IdsNotGivenYetHoldNoPoint) {
  VertexIndex index;
  index.Add(0, Pt{5, 5}, 0);
  index.Add(0, Pt{6, 6}, 3);  // ids 1 and 2 not given
  EXPECT_EQ(index.Add(0, Pt{0, 0}, 4), 4);
  EXPECT_EQ(index.Add(0, Pt{6, 6}, 9), 3);
  EXPECT_EQ(index.Add(0, Pt{5, 5}, 9), 0);
}
