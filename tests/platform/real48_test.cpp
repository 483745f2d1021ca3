#include "platform/real48.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Real48;
using platform::RoundToReal48;

TEST(Real48, KeepsFortyBitSignificand) {
  EXPECT_EQ(RoundToReal48(1.0L), 1.0L);
  EXPECT_EQ(RoundToReal48(-2.5L), -2.5L);
  long double exact = 1.0L + std::ldexp(1.0L, -39);  // last bit of the fraction
  EXPECT_EQ(RoundToReal48(exact), exact);
  // Half of the last bit rounds to even (down here), a bit more rounds up.
  EXPECT_EQ(RoundToReal48(1.0L + std::ldexp(1.0L, -40)), 1.0L);
  EXPECT_EQ(RoundToReal48(exact + std::ldexp(1.0L, -40)), 1.0L + std::ldexp(1.0L, -38));
  EXPECT_EQ(RoundToReal48(1.0L + std::ldexp(1.0L, -40) + std::ldexp(1.0L, -60)), exact);
}

TEST(Real48, OneTenthIsNotTheDoubleValue) {
  long double stored = Real48(0.1L);
  EXPECT_NE(stored, 0.1L);
  EXPECT_NEAR(static_cast<double>(stored), 0.1, 1e-12);
}

TEST(Real48, RangeIsClamped) {
  EXPECT_EQ(RoundToReal48(1e-50L), 0.0L);
  EXPECT_GT(RoundToReal48(1e39L), 1.7e38L);
  EXPECT_LT(RoundToReal48(1e39L), 1.71e38L);
  EXPECT_LT(RoundToReal48(-1e39L), -1.7e38L);
  EXPECT_NEAR(static_cast<double>(RoundToReal48(-1.7E38L)), -1.7E38, 1e26);
}
