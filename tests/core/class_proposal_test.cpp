/*
 * Checks how limits between classes are proposed from sorted values, first through the single
 * functions and then through ComputeStatistics, which reads a workspace's value texts and leaves
 * the limits as texts in LimitDraft. Natural breaks are measured against an exhaustive search:
 * both sides are priced by the sum of squared deviations within the classes, so only the cost has
 * to agree, not the place of the cuts. The other tests use small inputs whose limits can be worked
 * out by hand, and cover keeping limits within the values, rounding them to few digits, and the
 * names that stand for a method in a setting.
 */
#include "core/class_proposal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include "core/number_text.h"
#include "core/statistics.h"
#include "core/text_utils.h"

using namespace core;

namespace {

long double SquaredDeviations(const std::vector<long double>& xs) {
  // Without this return an empty class would divide 0 by 0, and the NaN would spread into the
  // whole cost.
  if (xs.empty()) return 0.0L;
  long double mean = 0.0L;
  for (long double x : xs) mean += x;
  mean /= xs.size();
  long double s = 0.0L;
  for (long double x : xs) s += (x - mean) * (x - mean);
  return s;
}

// The cost of the classes the limits give (lower limit included), each class non-empty.
long double CostOfLimits(const std::vector<long double>& sorted, const std::vector<long double>& limits) {
  // n limits bound n + 1 classes. A value's class is the number of limits it has reached, so a
  // value equal to a limit falls in the class above it; the walk stops at the first limit not
  // reached and therefore needs ascending limits.
  std::vector<std::vector<long double>> classes(limits.size() + 1);
  for (long double x : sorted) {
    std::size_t k = 0;
    while (k < limits.size() && x >= limits[k]) ++k;
    classes[k].push_back(x);
  }
  long double cost = 0.0L;
  for (const auto& c : classes) {
    // A non-fatal check: an empty class is reported, adds 0 to the cost, and the remaining classes
    // are still summed.
    EXPECT_FALSE(c.empty());
    cost += SquaredDeviations(c);
  }
  return cost;
}

// Every way of cutting the sorted values into `classes` runs of consecutive values.
long double BruteForceBest(const std::vector<long double>& sorted, int classes) {
  const int n = static_cast<int>(sorted.size());
  long double best = std::numeric_limits<long double>::infinity();
  // cut[i] is the index of the first value after class i, so the cuts rise strictly and the last
  // class, which has no cut, ends at n.
  std::vector<int> cut(classes - 1);
  std::function<void(int, int)> place = [&](int index, int from) {
    if (index == classes - 1) {
      long double cost = 0.0L;
      int start = 0;
      for (int i = 0; i <= classes - 1; ++i) {
        const int end = i < classes - 1 ? cut[i] : n;
        cost += SquaredDeviations(std::vector<long double>(sorted.begin() + start, sorted.begin() + end));
        start = end;
      }
      best = std::min(best, cost);
      return;
    }
    // The upper end leaves one value for each class still to come, and c + 1 gives each class at
    // least one. With 6 values in 3 classes the first cut runs from 1 to 4 and the second up to 5,
    // 10 partitions in all.
    for (int c = from; c <= n - (classes - 1 - index); ++c) {
      cut[index] = c;
      place(index + 1, c + 1);
    }
  };
  place(0, 1);
  return best;
}

}  // namespace

TEST(NaturalBreakLimits, MatchesBruteForceOverAllPartitions) {
  std::mt19937 random(15);
  for (int round = 0; round < 60; ++round) {
    // Sizes run from 6 to 12, small enough to try every partition. The values are whole quarters,
    // which binary floating point holds exactly, so duplicates compare equal.
    const int n = 6 + round % 7;
    // Few distinct values in some rounds, so runs of equal values are exercised.
    std::uniform_int_distribution<int> value(0, round % 3 == 0 ? 6 : 200);
    std::vector<long double> xs;
    for (int i = 0; i < n; ++i) xs.push_back(value(random) / 4.0L);
    std::sort(xs.begin(), xs.end());
    for (int classes = 2; classes <= 5; ++classes) {
      const std::vector<long double> limits = NaturalBreakLimits(xs, classes);
      std::vector<long double> runs = xs;
      runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
      // Equal values stay together, so there can be no more classes than distinct values.
      const int expected = std::min<int>(classes, static_cast<int>(runs.size()));
      ASSERT_EQ(static_cast<int>(limits.size()), expected - 1) << round << " " << classes;
      ASSERT_TRUE(std::is_sorted(limits.begin(), limits.end()));
      // With one distinct value there is no limit and nothing to compare.
      if (expected < 2) continue;
      // Brute force over the runs' values: equal values never fall into two classes.
      EXPECT_NEAR(static_cast<double>(CostOfLimits(xs, limits)), static_cast<double>(BruteForceBest(xs, expected)),
                  1e-9)
          << round << " " << classes;
    }
  }
}

TEST(NaturalBreakLimits, SeparatesObviousGroups) {
  const std::vector<long double> xs{1, 2, 3, 10, 11, 12, 30, 31};
  // Each limit is the smallest value of the class above it: 10 opens the second group and 30 the
  // third.
  EXPECT_EQ(NaturalBreakLimits(xs, 3), (std::vector<long double>{10, 30}));
  // Fewer distinct values than classes: one class per value.
  EXPECT_EQ(NaturalBreakLimits({5, 5, 7, 7, 9}, 5), (std::vector<long double>{7, 9}));
  EXPECT_TRUE(NaturalBreakLimits({4, 4, 4}, 3).empty());
}

TEST(EqualIntervalLimits, SplitsTheRangeEvenly) {
  // Only the ends of the range count, not how the values lie between them: 0 to 100 in four
  // classes gives steps of 25.
  EXPECT_EQ(EqualIntervalLimits({0, 3, 7, 100}, 4), (std::vector<long double>{25, 50, 75}));
  EXPECT_EQ(EqualIntervalLimits({-10, 5, 20}, 3), (std::vector<long double>{0, 10}));
}

TEST(StdDevLimits, CentredOnTheMean) {
  // Odd number of limits (4 classes): the mean is the middle limit.
  EXPECT_EQ(StdDevLimits(50, 10, 4), (std::vector<long double>{40, 50, 60}));
  // Even number (5 classes): the mean is the middle of the central class.
  EXPECT_EQ(StdDevLimits(50, 10, 5), (std::vector<long double>{35, 45, 55, 65}));
  EXPECT_EQ(StdDevLimits(0, 2, 2), (std::vector<long double>{0}));
}

TEST(ProposeLimits, KeepsEveryLimitWithinTheValuesAndEqualCountsAsTheyAre) {
  // Skewed values: one standard deviation below the mean lies below the smallest value.
  const ProposalInputs skewed{{1, 1, 1, 1, 100}, 20.8L, 44.27L};
  EXPECT_EQ(StdDevLimits(skewed.mean, skewed.deviation, 5).front() < 1, true);
  // The unclamped limits are about -45.6, -1.3, 42.9 and 87.2. The first two are raised to the
  // smallest value, 1, and stay in the list as duplicates.
  const std::vector<long double> limits = ProposeLimits(ProposeStdDev, false, skewed, 5, 0);
  ASSERT_EQ(limits.size(), 4u);
  EXPECT_EQ(limits[0], 1);
  EXPECT_EQ(limits[1], 1);
  EXPECT_NEAR(static_cast<double>(limits[2]), 20.8 + 0.5 * 44.27, 1e-9);
  EXPECT_NEAR(static_cast<double>(limits[3]), 20.8 + 1.5 * 44.27, 1e-9);
  // Eight classes put limits from -29 to 31 around the mean, far outside the values on both sides,
  // so both ends of the clamp are reached.
  const ProposalInputs wide{{0, 1, 2}, 1, 10};
  for (long double l : ProposeLimits(ProposeStdDev, false, wide, 8, 0)) EXPECT_TRUE(l >= 0 && l <= 2);
  // Three distinct values in five classes: the equal-count proposal repeats values, unchanged.
  const ProposalInputs few{{1, 1, 1, 2, 3}, 1.6L, 0.89L};
  EXPECT_EQ(ProposeLimits(ProposeEqualCount, false, few, 5, 0), EqualCountLimits(few.sorted, 5));
}

TEST(NiceLimits, FewestDigitsKeepingOrder) {
  // A limit keeps more digits where fewer would make it meet a neighbour: 1.46 becomes 1.5 because
  // 1 is taken, and 1.54 then stays because 1.5 is taken too.
  struct Case {
    std::vector<long double> in;
    int decimals;
    std::vector<long double> out;
  } cases[] = {
      {{1234, 5678}, 0, {1000, 6000}},
      {{12.34, 12.61, 30.2}, 2, {10, 13, 30}},
      {{1.4, 1.46, 1.54, 1.6}, 2, {1, 1.5, 1.54, 2}},
      {{-47.3, 0.2, 52.8}, 1, {-50, 0.2, 50}},
      {{99, 100, 101}, 0, {99, 100, 101}},
  };
  for (const Case& c : cases) {
    const std::vector<long double> nice = NiceLimits(c.in, c.decimals);
    ASSERT_EQ(nice.size(), c.out.size());
    for (std::size_t i = 0; i < nice.size(); ++i) EXPECT_NEAR((double)nice[i], (double)c.out[i], 1e-12) << i;
  }
}

TEST(NiceLimits, RandomLimitsStayAscendingAndDistinct) {
  std::mt19937 random(7);
  // Steps above one keep the limits apart once written without decimals.
  std::uniform_real_distribution<double> step(1.001, 500.0);
  for (int round = 0; round < 200; ++round) {
    std::vector<long double> limits;
    long double x = -1000.0L + step(random);
    for (int i = 0; i < 7; ++i) limits.push_back(x += step(random));
    // Runs through 0 to 3 decimals.
    const int decimals = round % 4;
    const std::vector<long double> nice = NiceLimits(limits, decimals);
    for (std::size_t i = 1; i < nice.size(); ++i) EXPECT_LT(nice[i - 1], nice[i]) << round;
  }
}

TEST(ComputeStatistics, ProposesByTheChosenMethod) {
  auto ws = std::make_unique<Workspace>();
  const char* texts[] = {"1", "2", "3", "10", "11", "12", "30", "31", "x"};
  ws->AreaCount = 9;
  // Areas are numbered from 1, so slot 0 is left alone. The ninth text, "x", is no number and
  // takes no part in the limits.
  for (int i = 0; i < 9; ++i) ws->ValueText[i + 1] = texts[i];
  ws->ClassCount = 3;
  struct Case {
    ProposalMethod method;
    bool nice;
    const char* first;
    const char* second;
  } cases[] = {
      {ProposeEqualCount, false, "  3", " 12"},
      {ProposeEqualInterval, false, " 11", " 21"},
      {ProposeNatural, false, " 10", " 30"},
      {ProposeStdDev, false, "  7", " 18"},  // 12.5 -+ 11.89 / 2
      {ProposeEqualInterval, true, " 10", " 20"},
  };
  // The drafts are padded in front to a common width of three. The numbers run from 1 to 31, so
  // equal intervals give 11 and 21; the 11.89 of the standard deviation case is the root of 990 /
  // 7, dividing by one less than the eight values.
  for (const Case& c : cases) {
    ws->Proposal = c.method;
    ws->NiceLimits = c.nice;
    ASSERT_EQ(ComputeStatistics(*ws), StatisticsReady);
    EXPECT_EQ(ws->LimitDraft[0], c.first) << ProposalName(c.method);
    EXPECT_EQ(ws->LimitDraft[1], c.second) << ProposalName(c.method);
    EXPECT_EQ(ws->LimitDraft[2], "");
    EXPECT_EQ(ws->ProposedClasses, 3);
  }
  // Values in row order again: the counts follow the rows.
  ws->Proposal = ProposeNatural;
  // The last case left rounding switched on, and the counts below are for the plain limits 10 and
  // 30.
  ws->NiceLimits = false;
  ComputeStatistics(*ws);
  const ClassTally tally = CountClasses(*ws, ws->LimitDraft, 1);
  EXPECT_EQ(tally.classes, 3);
  // 1, 2 and 3 lie below 10, then 10, 11 and 12 below 30, then 30 and 31: eight of the nine rows,
  // "x" being counted nowhere.
  EXPECT_EQ(tally.count[0], 3);
  EXPECT_EQ(tally.count[1], 3);
  EXPECT_EQ(tally.count[2], 2);
}

TEST(ComputeStatistics, NaturalBreaksWithFewDistinctValuesProposeFewerClasses) {
  auto ws = std::make_unique<Workspace>();
  const char* texts[] = {"4", "4", "8", "8", "4"};
  ws->AreaCount = 5;
  for (int i = 0; i < 5; ++i) ws->ValueText[i + 1] = texts[i];
  ws->ClassCount = 5;
  ws->Proposal = ProposeNatural;
  ASSERT_EQ(ComputeStatistics(*ws), StatisticsReady);
  // Five classes are asked for, but 4 and 8 allow only two, parted at 8; the unused draft slots
  // are empty.
  EXPECT_EQ(ws->ProposedClasses, 2);
  EXPECT_EQ(ws->LimitDraft[0], " 8");
  EXPECT_EQ(ws->LimitDraft[1], "");
}

TEST(ProposalSetting, NamesRoundTrip) {
  for (int i = 0; i < ProposalCount; ++i) {
    for (bool nice : {false, true}) {
      const std::string text = ProposalSettingText(static_cast<ProposalMethod>(i), nice);
      // The first method without rounding is written as an empty text, so it is not read back
      // here.
      if (i == 0 && !nice) {
        EXPECT_EQ(text, "");
        continue;
      }
      ProposalMethod m;
      bool n;
      ASSERT_TRUE(ReadProposalSetting(text, &m, &n)) << text;
      EXPECT_EQ(m, i);
      EXPECT_EQ(n, nice);
    }
  }
  ProposalMethod m;
  bool n;
  EXPECT_FALSE(ReadProposalSetting("median", &m, &n));
  // An unknown word after the comma rejects the whole setting, even behind a valid method name.
  EXPECT_FALSE(ReadProposalSetting("natural,round", &m, &n));
}

TEST(ProposalMethods, EachEntryIsItsEnumValueAndProposesWithItsOwnFunction) {
  ProposalInputs in;
  in.sorted = {1, 2, 2, 3, 5, 8, 13, 21, 34, 55};
  in.mean = 14.4L;
  in.deviation = 17.1L;
  for (int i = 0; i < ProposalCount; ++i) {
    const ProposalMethodEntry& e = ProposalMethods[i];
    // The table is indexed by the enum value, so its order must follow the enum.
    EXPECT_EQ(e.method, i);
    ProposalMethod named;
    // The upper-cased name must be found as well, so the lookup ignores case.
    ASSERT_TRUE(ProposalFromName(AsciiUpper(e.name), &named)) << e.name;
    EXPECT_EQ(named, e.method);
    // Its own function's limits, kept within the values.
    std::vector<long double> own = e.limits(in, 4);
    // Needed for the standard deviation: its first limit, 14.4 - 17.1 = -2.7, is raised to 1.
    for (long double& l : own) l = std::clamp(l, in.sorted.front(), in.sorted.back());
    EXPECT_EQ(ProposeLimits(e.method, false, in, 4, 0), own) << e.name;
  }
  // Three classes give 5.85 and 22.95, both within 1 to 55, so the limits come through unclamped.
  EXPECT_EQ(ProposeLimits(ProposeStdDev, false, in, 3, 0), StdDevLimits(in.mean, in.deviation, 3));
  // A value from a damaged file proposes equal counts.
  EXPECT_EQ(&ProposalMethodOf(static_cast<ProposalMethod>(9)), &ProposalMethods[ProposeEqualCount]);
  EXPECT_EQ(ProposalHelp(), "equal-count (等分位、既定), equal-interval (等間隔), natural (自然分類), std-dev (標準偏差)");
}
