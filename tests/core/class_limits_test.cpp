#include "core/class_limits.h"

#include <gtest/gtest.h>

#include "core/statistics.h"

using namespace core;

TEST(TidyClassTexts, BlankInFrontAndSampleAsWideAsTheWidest) {
  std::array<std::string, 8> limits = {"10;old", "  -5 ", "123.5", "", "x", "", "", ""};
  EXPECT_EQ(TidyClassTexts(limits, 4), " 99999");
  EXPECT_EQ(limits[0], " 10");
  EXPECT_EQ(limits[1], "-5");
  EXPECT_EQ(limits[2], " 123.5");
  EXPECT_EQ(limits[3], " ");
  EXPECT_EQ(limits[4], "x");  // beyond the first text after the boundaries
  EXPECT_EQ(ClassTextSample(limits, 4), " 99999");

  limits = {" 1.0", "1.5", "", "", "", "", "", ""};
  EXPECT_EQ(TidyClassTexts(limits, 2), ".999");  // the text at n - 1 decides the first character
}

TEST(TidyClassLimits, AcceptedTextsKeepTheirClassesAndASecondTidyChangesNothing) {
  const std::array<std::string, 8> cases[] = {
      {"10 ", "", "", "", "", "", "", "spare"},
      {"\t-5;note", " 0", "7.25", "", "30", "", "", ""},
      {"1", "2", "3", "4", "5", "6", "7", "stale"},
      {"none", "10", "", "", "", "", "", ""},
  };
  for (const auto& typed : cases) {
    Workspace ws;
    ws.ClassLimits = typed;
    const ClassBounds before = ReadClassBounds(ws.ClassLimits);
    TidyClassLimits(ws);
    const ClassBounds after = ReadClassBounds(ws.ClassLimits);
    EXPECT_EQ(after.count, before.count) << typed[0];
    EXPECT_EQ(after.bound, before.bound) << typed[0];
    // The spare slot holds nothing of the typed texts (a blank when it is the eighth class's end).
    EXPECT_EQ(ws.ClassLimits[7], before.count == 8 ? " " : "") << typed[0];
    const std::array<std::string, 8> once = ws.ClassLimits;
    TidyClassLimits(ws);
    EXPECT_EQ(ws.ClassLimits, once) << typed[0];
  }
}
