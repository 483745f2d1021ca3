/*
 * Checks the path from table texts to statistics and map classes. ComputeStatistics turns
 * ValueText into numbers, sorts them, and fills StatisticsTexts, PercentileTexts and the proposed
 * limits in LimitDraft, or returns a failure code and leaves the texts alone. RefreshValues does
 * only the conversion and the search for extremes. ClassOf places a number between the limits that
 * ReadClassBounds takes from ClassLimits. FixedText is tested separately for padding and rounding.
 */
#include "core/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/number_text.h"

using namespace core;

namespace {

// Builds a workspace with one row per text. Rows count from 1, so text i goes to i + 1 and
// AreaCount is also the index of the last row.
std::unique_ptr<Workspace> TableOf(const std::vector<std::string>& texts, int classes = 2) {
  auto ws = std::make_unique<Workspace>();
  ws->AreaCount = static_cast<std::int16_t>(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) ws->ValueText[i + 1] = texts[i];
  ws->ClassCount = static_cast<std::int16_t>(classes);
  return ws;
}

std::vector<std::string> Counting(int from, int to) {
  std::vector<std::string> texts;
  for (int i = from; i <= to; ++i) texts.push_back(std::to_string(i));
  return texts;
}

}  // namespace

TEST(FixedText, PadsRoundsAndGrows) {
  struct Case {
    long double x;
    int width, decimals;
    const char* text;
  } cases[] = {
      {2.5L, 3, 2, "2.50"},       {1.6666666L, 6, 2, "  1.67"}, {10.0L, 2, 0, "10"},
      {-3.0L, 5, 1, " -3.0"},     {0.125L, 0, 2, "0.13"},       {-0.125L, 0, 2, "-0.13"},
      {99.996L, 4, 2, "100.00"},  {-0.001L, 5, 2, " 0.00"},     {1234567.0L, 3, 0, "1234567"},
      {2.5L, 0, 0, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedText(c.x, c.width, c.decimals), c.text) << c.text;
}

TEST(ComputeStatistics, ValuesOneToFour) {
  auto ws = TableOf({"1", "2", "3", "4"});
  ASSERT_EQ(ComputeStatistics(*ws), StatisticsReady);
  EXPECT_EQ(ws->IntWidth, 1);
  EXPECT_EQ(ws->FracDigits, 0);
  EXPECT_EQ(ws->NumberWidth, 2);
  // In order: count, sum, largest, smallest, lower middle, mean, variance, standard deviation and
  // invalid rows. The squared distances from 2.5 add up to 5; divided by n - 1 = 3 this gives
  // 1.67, whose root is 1.29.
  const char* expected[] = {"4", "10", " 4", " 1", " 2", "2.50", "1.67", "1.29", "0"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ws->StatisticsTexts[i], expected[i]) << i;
  // With four values and two classes the quotient is 4 / 2 = 2, and the limit is the next value in
  // sorted order, the third.
  EXPECT_EQ(ws->LimitDraft[0], " 3");
  for (int t = 1; t < 7; ++t) EXPECT_EQ(ws->LimitDraft[t], "") << t;
  EXPECT_EQ(static_cast<long double>(ws->ValueMin), 1.0L);
  EXPECT_EQ(static_cast<long double>(ws->ValueMax), 4.0L);
}

TEST(ComputeStatistics, ValuesComeBackInRowOrderAfterTheSort) {
  auto ws = TableOf({"5", "x", "-2", "", "9", "1"});
  ASSERT_EQ(ComputeStatistics(*ws), StatisticsReady);
  // The statistics need sorted values, but Value must end in row order again, with the marker back
  // in the rows whose text is no number.
  long double expected[] = {5, InvalidValue, -2, InvalidValue, 9, 1};
  for (int i = 0; i < 6; ++i) {
    if (expected[i] == InvalidValue)
      EXPECT_TRUE(IsInvalidValue(ws->Value[i + 1])) << i;
    else
      EXPECT_EQ(static_cast<long double>(ws->Value[i + 1]), expected[i]) << i;
  }
  EXPECT_EQ(ws->StatisticsTexts[0], "4");
  EXPECT_EQ(ws->StatisticsTexts[8], "2");
  EXPECT_EQ(ws->StatisticsTexts[4], "  1");  // lower middle of -2 1 5 9; "-2" makes the width 3
}

TEST(ComputeStatistics, SixClassesOfEighteenTruncateTheFifthQuotient) {
  auto ws = TableOf(Counting(1, 18), 6);
  ASSERT_EQ(ComputeStatistics(*ws), StatisticsReady);
  // The quotients are 3, 6, 9, 12 and 14, and each limit is the value one place further. The last
  // would be 15 in exact arithmetic, but 18 / 1.2 falls just short of it and is truncated, so the
  // limit is 15 and not 16.
  const char* expected[] = {"  4", "  7", " 10", " 13", " 15", "", ""};
  for (int t = 0; t < 7; ++t) EXPECT_EQ(ws->LimitDraft[t], expected[t]) << t;
}

TEST(ComputeStatistics, PercentilesOfFiveValuesStartFromTheMinimum) {
  auto ws = TableOf({"30", "10", "50", "20", "40"});
  ASSERT_EQ(ComputeStatistics(*ws), StatisticsReady);
  // q = trunc(5 (t+1) / 10): 0 1 1 2 2 3 3 4 4; q = 0 takes the minimum.
  const char* expected[] = {" 10", " 10", " 10", " 20", " 20", " 30", " 30", " 40", " 40"};
  for (int t = 0; t < 9; ++t) EXPECT_EQ(ws->PercentileTexts[t], expected[t]) << t;
}

// The quotient n / (K / (t+1)) in extended precision equals floor(n (t+1) / K) everywhere but
// for K = 6, t = 4, where 204 multiples of 6 up to 3440 fall one short.
TEST(ComputeStatistics, ProposedQuantilesMatchExactDivisionButForSixFifths) {
  int shortfalls = 0;
  for (int classes : {2, 3, 4, 5, 6, 7, 8, 10}) {
    for (int t = 0; t + 1 < classes; ++t) {
      for (int n = 1; n <= MaxAreas; ++n) {
        // The divisor is rounded to a long double before it is used; volatile keeps the compiler
        // from simplifying the two divisions into one. The count of 204 below depends on that
        // rounding.
        volatile long double divisor = static_cast<long double>(classes) / (t + 1);
        int q = static_cast<int>(std::trunc(n / divisor));
        // Multiplies first, so the integer division gives the exact floor: for n = 18 and five
        // sixths, 90 / 6 = 15.
        int exact = n * (t + 1) / classes;
        if (q == exact) continue;
        ASSERT_EQ(classes, 6);
        ASSERT_EQ(t, 4);
        ASSERT_EQ(q, exact - 1);
        ASSERT_EQ(n % 6, 0);
        ++shortfalls;
      }
    }
  }
  EXPECT_EQ(shortfalls, 204);
}

TEST(ComputeStatistics, FailureCodes) {
  struct Case {
    std::vector<std::string> texts;
    int code;
  } cases[] = {
      {{"", "", ""}, StatisticsNoData},
      {{"abc", "", "  "}, StatisticsNoData},
      {{"", "7", "x"}, StatisticsTooFew},
      {{"1", "1e3", "2"}, StatisticsExponent},
      {{"1", "Exit", "2"}, StatisticsExponent},
      // "・" (81 45) marks a missing value in many tables; its second byte is no "E".
      {{"1", "\x81\x45", ""}, StatisticsTooFew},
      {{}, StatisticsNoData},
  };
  for (const auto& c : cases) {
    auto ws = TableOf(c.texts);
    // Old texts are planted to show that a failed run does not overwrite earlier results. One
    // number alone is too few, and a letter E in either case, even inside a word, counts as an
    // exponent.
    ws->StatisticsTexts[1] = "old";
    ws->LimitDraft[0] = "old";
    EXPECT_EQ(ComputeStatistics(*ws), c.code);
    EXPECT_EQ(ws->StatisticsTexts[1], "old");
    EXPECT_EQ(ws->LimitDraft[0], "old");
  }
  // The codes are turned into message ids for the caller to show.
  EXPECT_EQ(StatisticsMessage(StatisticsExponent), 9);
  EXPECT_EQ(StatisticsMessage(StatisticsNoData), 10);
  EXPECT_EQ(StatisticsMessage(StatisticsTooFew), 11);
}

TEST(ComputeStatistics, BlanksAndSignsCountAsIntegerWidth) {
  auto ws = TableOf({" 12.50", "-3"});
  ASSERT_EQ(ComputeStatistics(*ws), StatisticsReady);
  // The integer part of " 12.50" is three characters with its blank, against two for "-3". The
  // number width is 3 + 2 decimals + 1 = 6.
  EXPECT_EQ(ws->IntWidth, 3);
  EXPECT_EQ(ws->FracDigits, 2);
  EXPECT_EQ(ws->NumberWidth, 6);
  EXPECT_EQ(ws->StatisticsTexts[2], " 12.50");
  EXPECT_EQ(ws->StatisticsTexts[3], " -3.00");
  EXPECT_EQ(ws->StatisticsTexts[1], "  9.50");
  // The mean gets two decimals more than the data, here four.
  EXPECT_EQ(ws->StatisticsTexts[5], "4.7500");
}

TEST(ComputeStatistics, LargeValuesKeepEveryDigit) {
  // The variance of these needs more than the 22 bytes of a dialog field; a cut text would
  // show another number.
  auto ws = TableOf({"99999999999", "-9999999999"});
  ASSERT_EQ(ComputeStatistics(*ws), StatisticsReady);
  EXPECT_EQ(ws->StatisticsTexts[1], " 90000000000");
  long double variance = std::stold(ws->StatisticsTexts[6]);
  // The two values lie about 1.1e11 apart; for two values the variance is half the square of that,
  // 6.05e21. The comparison is relative because the text is read back as a rounded number.
  EXPECT_NEAR(variance / 6.05e21L, 1.0L, 1e-9L);
}

TEST(RefreshValues, CountsInvalidRowsAndFindsExtremes) {
  auto ws = TableOf({"3", "", "-1.5", "a", " 8"});
  EXPECT_EQ(RefreshValues(*ws), 2);
  EXPECT_EQ(static_cast<long double>(ws->ValueMin), -1.5L);
  EXPECT_EQ(static_cast<long double>(ws->ValueMax), 8.0L);
  EXPECT_EQ(static_cast<long double>(ws->Value[5]), 8.0L);

  auto empty = TableOf({"", "x"});
  EXPECT_EQ(RefreshValues(*empty), 2);
  // With no number in the table the extremes keep the values the search starts from, so the
  // minimum is above the maximum. The expected numbers are rounded to the same 48-bit form as the
  // fields.
  EXPECT_EQ(static_cast<long double>(empty->ValueMin), platform::RoundToReal48(1.7E38L));
  EXPECT_EQ(static_cast<long double>(empty->ValueMax), platform::RoundToReal48(-1.6E38L));
}

TEST(ClassOf, BoundaryValuesByMethod) {
  auto ws = TableOf({});
  // Two limits make three classes, 0 to 2. Method 1 puts a value equal to a limit in the upper
  // class and method 2 in the lower one; method 3 and invalid values give NoClass.
  ws->ClassLimits = {"10", "20", "", "", "", "", "", ""};
  struct Case {
    int method;
    long double x;
    int cls;
  } cases[] = {
      {1, 9.99L, 0}, {1, 10, 1}, {1, 19.5L, 1}, {1, 20, 2}, {1, 1e30L, 2}, {1, -1e30L, 0},
      {2, 10, 0},    {2, 10.01L, 1}, {2, 20, 1}, {2, 20.5L, 2}, {3, 15, NoClass},
      {1, InvalidValue, NoClass}, {2, StoredInvalidValue(), NoClass},
  };
  for (const auto& c : cases) {
    ws->ClassMethod = static_cast<std::int16_t>(c.method);
    EXPECT_EQ(ClassOf(*ws, c.x), c.cls) << c.method << " " << static_cast<double>(c.x);
  }
}

// 0.1 has no exact binary form. The stored value and the limit read from text must compare as
// equal, or the value would fall on the same side under both methods.
TEST(ClassOf, StoredDecimalValueSitsOnItsLimit) {
  auto ws = TableOf({"0.1"});
  RefreshValues(*ws);
  ws->ClassLimits = {"0.1", "", "", "", "", "", "", ""};
  ws->ClassMethod = 1;
  EXPECT_EQ(ClassOf(*ws, ws->Value[1]), 1);
  ws->ClassMethod = 2;
  EXPECT_EQ(ClassOf(*ws, ws->Value[1]), 0);
}

TEST(ReadClassBounds, FirstNonNumberEndsTheList) {
  struct Case {
    std::array<std::string, 8> limits;
    int count;
  } cases[] = {
      {{"10", "", "30", "", "", "", "", ""}, 2},
      {{"", "20", "", "", "", "", "", ""}, 1},
      {{" 1", "2", "3", "4", "5", "6", "7", "8"}, 8},
      // Read as the choropleth stores them back: cut at ";", blanks stripped.
      {{"1", "2;x", "3 ", "", "", "", "", ""}, 4},
      {{"1", ";2", "3", "", "", "", "", ""}, 2},
  };
  // The count is that of the classes, not the limits: one more than the numbers before the first
  // gap, and at most 8. So "10" followed by an empty text gives 2, and an empty first text gives
  // 1.
  for (const auto& c : cases) EXPECT_EQ(ReadClassBounds(c.limits).count, c.count);
  auto ws = TableOf({});
  ws->ClassLimits = {"10", "", "30", "", "", "", "", ""};
  // The 30 after the gap is not used, so 40 lands in class 1, the last one.
  EXPECT_EQ(ClassOf(*ws, 40), 1);
  EXPECT_EQ(ClassOf(*ws, 5), 0);
}
