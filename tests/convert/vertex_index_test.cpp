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
    ASSERT_EQ(index.Find(0, p), -1);
    index.Insert(0, p, 2 * i);
    index.Insert(1, p, 2 * i + 1);  // the same position in another frame is another vertex
  }
  for (int i = 0; i < n; ++i) {
    const Pt p{i * 0.5, 139.75 - i * 1e-7};
    EXPECT_EQ(index.Find(0, p), 2 * i);
    EXPECT_EQ(index.Find(1, p), 2 * i + 1);
  }
  EXPECT_EQ(index.Find(2, Pt{0, 139.75}), -1);
  EXPECT_EQ(index.Find(0, Pt{0.25, 139.75}), -1);
}

TEST(VertexIndex, PositionsCompareAsNumbers) {
  VertexIndex index;
  index.Insert(0, Pt{0.0, -0.0}, 0);
  EXPECT_EQ(index.Find(0, Pt{-0.0, 0.0}), 0);  // -0 and 0 are one point
  index.Insert(0, Pt{1, 2}, 1);
  EXPECT_EQ(index.Find(0, Pt{1, 2.0000000000000004}), -1);  // the next double is another
}
