/*
 * Pins the rounding of long double to the 6-byte real: 40 significant bits, ties to even, tiny
 * values to zero and large ones clamped. Fixed values come first, then about five million inputs
 * are compared bit for bit with a slower reference. The bit work relies on the 80-bit x87 layout
 * of long double.
 */
#include "platform/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using platform::Real48;
using platform::RoundToReal48;

TEST(Real48, KeepsFortyBitSignificand) {
  EXPECT_EQ(RoundToReal48(1.0L), 1.0L);
  EXPECT_EQ(RoundToReal48(-2.5L), -2.5L);
  long double exact = 1.0L + std::ldexp(1.0L, -39);  // last bit of the fraction
  EXPECT_EQ(RoundToReal48(exact), exact);
  // Half of the last bit rounds to even (down here), a bit more rounds up.
  EXPECT_EQ(RoundToReal48(1.0L + std::ldexp(1.0L, -40)), 1.0L);
  // Here the last kept bit is odd, so the same half unit rounds up to the even neighbour.
  EXPECT_EQ(RoundToReal48(exact + std::ldexp(1.0L, -40)), 1.0L + std::ldexp(1.0L, -38));
  // The extra 2^-60 fits the 64-bit significand of a long double; in a double it would be lost and
  // the tie would round down.
  EXPECT_EQ(RoundToReal48(1.0L + std::ldexp(1.0L, -40) + std::ldexp(1.0L, -60)), exact);
}

TEST(Real48, OneTenthIsNotTheDoubleValue) {
  long double stored = Real48(0.1L);
  EXPECT_NE(stored, 0.1L);
  // Near 0.1 the last of 40 bits is worth 2^-43, so the error is at most 2^-44, about 6e-14.
  EXPECT_NEAR(static_cast<double>(stored), 0.1, 1e-12);
}

TEST(Real48, RangeIsClamped) {
  EXPECT_EQ(RoundToReal48(1e-50L), 0.0L);
  EXPECT_GT(RoundToReal48(1e39L), 1.7e38L);
  EXPECT_LT(RoundToReal48(1e39L), 1.71e38L);
  EXPECT_LT(RoundToReal48(-1e39L), -1.7e38L);
  // At this size neighbouring values lie 2^87 apart, about 1.5e26, so rounding moves the number by
  // less than 1e26.
  EXPECT_NEAR(static_cast<double>(RoundToReal48(-1.7E38L)), -1.7E38, 1e26);
}

namespace {

// The rounding as first written: scale the fraction to 40 bits and let the default rounding
// mode (ties to even) round it, then clamp to the exponent range.
long double ReferenceRound(long double x) {
  // NaN and negative zero both give positive zero, and the bit comparison holds RoundToReal48 to
  // that.
  if (x == 0.0L || std::isnan(x)) return 0.0L;
  int exponent = 0;
  long double fraction = std::frexp(x, &exponent);
  // frexp leaves a fraction from 0.5 up to 1, so scaling by 2^40 puts exactly the kept bits before
  // the point. For 1.0 that is 0.5 with exponent 1: 2^39 scaled back by 2^-39.
  long double result = std::ldexp(std::nearbyint(std::ldexp(fraction, 40)), exponent - 40);
  // Forty one bits with the top one worth 2^126: just under 2^127, about 1.7014e38.
  const long double largest = std::ldexp(std::ldexp(1.0L, 40) - 1.0L, 126 - 39);
  if (std::fabs(result) > largest) return result < 0 ? -largest : largest;
  if (std::fabs(result) < std::ldexp(1.0L, -128)) return 0.0L;
  return result;
}

long double FromBits(std::uint64_t significand, std::uint16_t signExponent) {
  long double x = 0.0L;
  std::memcpy(&x, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &signExponent, 2);
  return x;
}

// Ten bytes hold the value and the rest is padding with no defined content. Unlike ==, this tells
// -0 from +0.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace

TEST(Real48, BitRoundingEqualsScaledRounding) {
  std::mt19937_64 rng(20261220);
  std::vector<long double> inputs = {0.0L, -0.0L, 1.0L, 0.1L, -1.7E38L, 1.7E38L, 1e39L, -1e39L, 1e-50L,
                                     std::numeric_limits<long double>::infinity(),
                                     -std::numeric_limits<long double>::infinity(),
                                     std::numeric_limits<long double>::quiet_NaN(),
                                     std::numeric_limits<long double>::max(),
                                     std::numeric_limits<long double>::min(),
                                     std::numeric_limits<long double>::denorm_min()};
  for (int i = 0; i < 4000000; ++i) {
    // Bit 63 is the explicit leading one, which a normal number must have set. The low 24 bits are
    // the ones rounded away, so 0x800000 alone in them is exactly half.
    std::uint64_t bits = rng() | (std::uint64_t{1} << 63);
    switch (i % 4) {
      case 1: bits = (bits & ~std::uint64_t{0xFFFFFF}) | 0x800000; break;  // exact tie
      case 2: bits |= std::uint64_t{0xFFFFFFFFFF} << 24; break;            // rounds up into the next power
      default: break;
    }
    // Exponents around the 6-byte range, and now and then anywhere.
    int power = i % 16 == 0 ? static_cast<int>(rng() % 32766) - 16382 : static_cast<int>(rng() % 270) - 135;
    // The biased exponent stays within 1 to 32766, clear of the codes for denormals and
    // infinities.
    std::uint16_t signExponent = static_cast<std::uint16_t>((power + 16383) | ((rng() & 1) << 15));
    inputs.push_back(FromBits(bits, signExponent));
  }
  std::uniform_real_distribution<double> uniform(-1e6, 1e6);
  // The division fills the low bits, which a widened double would leave zero.
  for (int i = 0; i < 1000000; ++i) inputs.push_back(static_cast<long double>(uniform(rng)) / 7.0L);
  int differences = 0;
  for (long double x : inputs) {
    long double fast = RoundToReal48(x), reference = ReferenceRound(x);
    if (!SameBits(fast, reference) && !(std::isnan(fast) && std::isnan(reference))) {
      if (++differences <= 5) ADD_FAILURE() << "x = " << static_cast<double>(x);
    }
  }
  EXPECT_EQ(differences, 0);
}
