/*
 * Follows the circle-graph settings from value texts to stored workspace fields. A table is built
 * in a Workspace, ComputeCircleStatistics turns its texts into numbers and widths,
 * PrepareCircleDialog formats the proposed dialog texts from that result, and ApplyCircleDialog
 * checks a result and stores it. The statistics have to run before the dialog is prepared, since
 * they also fill workspace fields the tests read back.
 */
#include "core/circle_statistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/statistics.h"

using namespace core;

namespace {

// Rows count from 1, so texts[0] lands in ValueText[1] and slot 0 stays as it was.
std::unique_ptr<Workspace> TableOf(const std::vector<std::string>& texts) {
  auto ws = std::make_unique<Workspace>();
  ws->AreaCount = static_cast<std::int16_t>(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) ws->ValueText[i + 1] = texts[i];
  return ws;
}

CircleDialogTexts Prepare(Workspace& ws) {
  CircleDialogTexts texts;
  EXPECT_TRUE(PrepareCircleDialog(ws, ComputeCircleStatistics(ws), &texts));
  return texts;
}

}  // namespace

TEST(ComputeCircleStatistics, AbsoluteExtremesAndExponentsAllowed) {
  auto ws = TableOf({"-300", "200", "", "x", "1e2"});
  CircleStatistics stats = ComputeCircleStatistics(*ws);
  EXPECT_TRUE(stats.found);
  // The empty text and "x" do not count, which leaves three of five rows. Extremes compare
  // magnitudes (300, 200, 100), while Value[1] keeps its minus sign.
  EXPECT_EQ(stats.count, 3);
  EXPECT_EQ(static_cast<long double>(ws->ValueMax), 300.0L);
  EXPECT_EQ(static_cast<long double>(ws->ValueMin), 100.0L);
  EXPECT_EQ(static_cast<long double>(ws->Value[1]), -300.0L);
  EXPECT_TRUE(IsInvalidValue(ws->Value[3]));
  EXPECT_EQ(ws->IntWidth, 4);
  EXPECT_EQ(ws->NumberWidth, 5);
}

TEST(PrepareCircleDialog, ProposedTextsOfTheExamples) {
  // The expected references agree with the midpoint of the extremes, cut and not rounded at a
  // tenth of the maximum's leading power of ten: (13 + 962) / 2 = 487.5 gives 480, and (2.25 +
  // 1234.5) / 2 = 618.375 gives 600.
  struct Case {
    std::vector<std::string> values;
    const char *max, *min, *reference, *base;
  } cases[] = {
      {{"13", "962"}, " 962", "  13", "480", "0"},
      {{"2.25", "1234.5"}, "1234.50", "   2.25", "600.00", "0.00"},
      {{"-300", "200"}, "  300", "  200", "250", "0"},
      {{"5", "5"}, " 5", " 5", "5", "0"},
      // Below 1 the leading exponent truncates to 0, so the cut falls after the first decimal.
      {{"0.5", "0.25"}, "0.50", "0.25", "0.30", "0.00"},
  };
  for (const auto& c : cases) {
    auto ws = TableOf(c.values);
    CircleDialogTexts texts = Prepare(*ws);
    EXPECT_EQ(texts.max, c.max);
    EXPECT_EQ(texts.min, c.min);
    EXPECT_EQ(texts.reference, c.reference) << c.values[0];
    EXPECT_EQ(texts.radius, "10");
    EXPECT_EQ(texts.base, c.base);
  }
}

TEST(PrepareCircleDialog, BaseIsShownWithoutBlanks) {
  auto ws = TableOf({"2.25", "1234.5"});
  ws->CircleBase = -1.5L;
  ws->CircleRadius = -4;
  CircleDialogTexts texts = Prepare(*ws);
  EXPECT_EQ(texts.base, "-1.50");
  EXPECT_EQ(texts.radius, "-4");
}

TEST(PrepareCircleDialog, RefusedWithoutNonZeroData) {
  // The first element names its type because the bare inner braces give the compiler nothing to
  // deduce one from.
  for (std::vector<std::string> values : {std::vector<std::string>{"", "a"}, {"0", "0.0", ""}, {}}) {
    auto ws = TableOf(values);
    CircleDialogTexts texts;
    EXPECT_FALSE(PrepareCircleDialog(*ws, ComputeCircleStatistics(*ws), &texts));
  }
}

TEST(ApplyCircleDialog, ChecksAndWhatIsStored) {
  struct Case {
    CircleDialogResult result;
    int code;
    int radius;
    long double base;
    const char* reference;
    int plus, minus;
  } cases[] = {
      {{"20", "480", "0", 3, 5}, 0, 20, 0, "480", 3, 5},
      {{"20", "0", "0", 3, 5}, 12, 10, 0, "old", 7, 1},
      {{"20", "abc", "0", 3, 5}, 12, 10, 0, "old", 7, 1},
      // The base equal to the reference: radius and base are already stored.
      {{"15", "50", "50.0", 3, 5}, 12, 15, 50, "old", 7, 1},
      {{"x", " 500", "y", 2, 8}, 0, 0, 0, " 500", 2, 8},
      {{"99999", "500", "0", 2, 8}, 12, 10, 0, "old", 7, 1},
      {{"-32768", "500", "1", 2, 8}, 0, -32768, 1, "500", 2, 8},
  };
  for (const auto& c : cases) {
    // A fresh Workspace supplies the 10, 0, 7 and 1 that a refused result leaves in place.
    // Unreadable radius and base texts count as 0 and are accepted.
    Workspace ws;
    ws.CircleRefText = "old";
    EXPECT_EQ(ApplyCircleDialog(ws, c.result), c.code) << c.result.radius;
    EXPECT_EQ(ws.CircleRadius, c.radius) << c.result.radius;
    EXPECT_EQ(static_cast<long double>(ws.CircleBase), c.base);
    EXPECT_EQ(ws.CircleRefText, c.reference);
    EXPECT_EQ(ws.PlusColour, c.plus);
    EXPECT_EQ(ws.MinusColour, c.minus);
  }
}
