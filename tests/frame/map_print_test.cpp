#include "frame/map_print.h"

#include <gtest/gtest.h>

#include "recording_job.h"
#include "tests/map/map_fixture.h"

using frame::PageMetrics;
using frame::PrintOutcome;

namespace {

// A 100 × 50 rectangle at (10, 10) on a map of 120 × 70 pixels, margins of 0 mm.
struct PrintScene : maptest::Scene {
  PrintScene() {
    maptest::AddArea(*ws, "甲", {});
    maptest::SetPoints(*ws, {{0, 0}, {10, 10}, {110, 10}, {110, 60}, {10, 60}, {0, 0}});
    ws->MapResolution = {120, 70};
    ws->MapKind = core::MapBlank;
    ws->PrintMargins = {0, 0, 0, 0};
    Refresh();
  }
  PrintOutcome Print(RecordingJob& job, const frame::AbortCheck& aborted = nullptr) {
    std::string error;
    return frame::PrintMap(*ws, res, job, aborted, &error);
  }
};

// The outline of the rectangle, corner by corner, as the blank map draws it.
std::string Outline(const RecordingJob& job, std::size_t page) {
  std::string out;
  for (const std::string& l : job.Log(page))
    if (l.rfind("MoveTo ", 0) == 0 || l.rfind("LineTo ", 0) == 0) out += (out.empty() ? "" : " ") + l.substr(7);
  return out;
}

}  // namespace

TEST(PrintMap, FixedScaleDrawsEveryMapPixelAsScaleByScaleDotsAtTheMargin) {
  for (int dpi : {300, 600}) {
    PrintScene s;
    s.ws->PrintScale = 2.0L;
    s.ws->PrintMargins = {10, 0, 20, 0};  // D × mm div 10 dots: 118 × 1 and 118 × 2 at 300 dpi
    RecordingJob job({dpi, 5000, 7000});
    ASSERT_EQ(s.Print(job), PrintOutcome::Printed);
    const int left = dpi == 300 ? 118 : 236, top = dpi == 300 ? 236 : 472;
    auto at = [&](int x, int y) { return std::to_string(left + x) + "," + std::to_string(top + y); };
    EXPECT_EQ(Outline(job, 0), at(20, 20) + " " + at(220, 20) + " " + at(220, 120) + " " + at(20, 120)) << dpi;
  }
}

TEST(PrintMap, FitKeepsTheProportionsAndFillsOneDirection) {
  struct Case {
    PageMetrics page;
    const char* ring;  // the 100 × 50 rectangle of a 120 × 70 map
  };
  const Case cases[] = {
      // Wide page: the height fills (S = 700 / 70 = 10).
      {{600, 3000, 700}, "100,100 1100,100 1100,600 100,600"},
      // Tall page: the width fills (S = 1200 / 120 = 10).
      {{600, 1200, 5000}, "100,100 1100,100 1100,600 100,600"},
      // A page of the map's own shape at S = 5.
      {{600, 600, 350}, "50,50 550,50 550,300 50,300"},
  };
  for (const Case& c : cases) {
    PrintScene s;
    RecordingJob job(c.page);
    ASSERT_EQ(s.Print(job), PrintOutcome::Printed);
    EXPECT_EQ(Outline(job, 0), c.ring) << c.page.width << "x" << c.page.height;
  }
}

TEST(PrintMap, CopiesArePagesAndTheAbortStopsBeforeTheNextCopy) {
  PrintScene s;
  s.ws->PrintScale = 1.0L;
  s.ws->PrintCopies = 3;
  RecordingJob job({600, 1000, 1000});
  ASSERT_EQ(s.Print(job), PrintOutcome::Printed);
  EXPECT_EQ(job.steps, (std::vector<std::string>{"Begin", "NewPage", "NewPage", "End"}));
  for (std::size_t p = 0; p < 3; ++p) EXPECT_EQ(Outline(job, p), "10,10 110,10 110,60 10,60") << p;

  int asked = 0;
  RecordingJob stopped({600, 1000, 1000});
  EXPECT_EQ(s.Print(stopped, [&asked] { return ++asked == 2; }), PrintOutcome::Aborted);
  EXPECT_EQ(stopped.steps, (std::vector<std::string>{"Begin", "Abort"}));
  EXPECT_EQ(Outline(stopped, 0), "10,10 110,10 110,60 10,60");
}

TEST(PrintMap, PrintScaleAndPensComeBackAfterThePrint) {
  for (long double kept : {-1.0L, 2.5L}) {
    PrintScene s;
    s.ws->PrintScale = kept;
    s.ws->LineStyle = 2;  // thick black pens follow the print scale
    s.Refresh();
    const auto pens = s.res.PenSet;
    RecordingJob job({600, 6000, 6000});  // fitted: S = 50
    ASSERT_EQ(s.Print(job), PrintOutcome::Printed);
    EXPECT_EQ(static_cast<long double>(s.ws->PrintScale), kept);
    EXPECT_EQ(s.res.PenSet, pens);
    EXPECT_EQ(s.ws->ChangedSettings & core::SetPrintSize, 0);
    // While printing, the black outline pen was as wide as the scale asks.
    const int wide = kept < 0 ? 100 : 4;
    bool seen = false;
    for (const std::string& l : job.Calls(0, "Pen ")) seen = seen || l.find(" " + std::to_string(wide) + " ") != std::string::npos;
    EXPECT_TRUE(seen) << kept;
  }
}
