#include "frame/data_print.h"

#include <gtest/gtest.h>

#include <memory>

#include "recording_job.h"

using frame::PrintOutcome;

namespace {

// Rows named R1.. with values V1..; margins of 0 mm.
std::unique_ptr<core::Workspace> Table(int rows) {
  auto ws = std::make_unique<core::Workspace>();
  ws->AreaCount = static_cast<std::int16_t>(rows);
  // Rows count from 1 and element 0 stays empty, hence one element more than there are rows. With
  // 0 rows the lists still hold that one.
  ws->AreaName.assign(rows + 1, std::string());
  ws->ValueText.assign(rows + 1, std::string());
  for (int i = 1; i <= rows; ++i) {
    ws->AreaName[i] = "R" + std::to_string(i);
    ws->ValueText[i] = "V" + std::to_string(i);
  }
  ws->DataTitle = "T";
  ws->PrintMargins = {0, 0, 0, 0};
  // With no margins and an interval of 1.0, printing starts at 0,0 and a line is exactly as high
  // as its text.
  ws->DataPrintLineInterval = 1.0L;
  return ws;
}

// At 72 dots per inch a point is a dot: 10 points give th = 10.
frame::DataPrintFont Points(int points) {
  frame::DataPrintFont font;
  font.points = points;
  return font;
}

// Builds the text of a recorded call, so that position and wording are compared in one step.
std::string At(int x, int y, const std::string& text) {
  return "TextOut " + std::to_string(x) + "," + std::to_string(y) + " " + text;
}

}  // namespace

TEST(PrintData, RowsRunDownTheColumnsAndTheLastPageIsBalanced) {
  // The first page holds 3 columns of 10 rows, which leaves 17 for the second. Rows 31 to 47 are
  // spread over all three columns there instead of filling the first one to the bottom.
  auto ws = Table(47);
  ws->PrintCopies = 2;
  // 110 dots high with lines of 10: 10 lines under the title line; 3 columns of 100 dots.
  RecordingJob job({72, 300, 110});
  std::string error;
  ASSERT_EQ(frame::PrintData(*ws, Points(10), job, nullptr, &error), PrintOutcome::Printed);
  ASSERT_EQ(job.Pages(), 4u);  // two pages a copy
  struct Row {
    int row;
    std::size_t page;
    int x, y;
  };
  const Row rows[] = {
      {1, 0, 0, 10},    {10, 0, 0, 100},  {11, 0, 100, 10}, {30, 0, 200, 100},
      // Rows 31–47 in columns of 6, 6 and 5.
      {31, 1, 0, 10},   {36, 1, 0, 60},   {37, 1, 100, 10}, {42, 1, 100, 60},
      {43, 1, 200, 10}, {47, 1, 200, 50},
  };
  // Row 31 stands at y = 10 although its page has no title: the height of the title line stays
  // reserved on every page.
  for (const Row& r : rows) {
    const std::vector<std::string> texts = job.Calls(r.page, "TextOut");
    const std::string name = "R" + std::to_string(r.row);
    EXPECT_NE(std::find(texts.begin(), texts.end(), At(r.x, r.y, name)), texts.end()) << name;
  }
  // One title, then a name and a value for each of the 30 rows, makes 61 calls.
  EXPECT_EQ(job.Calls(0, "TextOut").size(), 1u + 2 * 30);
  EXPECT_EQ(job.Calls(1, "TextOut").size(), 2u * 17);  // no title on a copy's second page
  EXPECT_EQ(job.Calls(0, "TextOut").front(), At(0, 0, "T"));
  EXPECT_EQ(job.Calls(2, "TextOut"), job.Calls(0, "TextOut"));  // every copy looks the same
  EXPECT_EQ(job.Calls(3, "TextOut"), job.Calls(1, "TextOut"));
}

TEST(PrintData, LineHeightIsTenthsOfTheIntervalTimesTheTextHeight) {
  struct Case {
    long double interval;
    int lineHeight;  // th = 20
  };
  // The interval counts in whole tenths. 1.25 becomes 12 tenths, and 12 * 20 / 10 gives 24 dots,
  // where the plain product would be 25.
  for (const Case& c : {Case{1.0L, 20}, Case{1.25L, 24}, Case{1.2L, 24}, Case{2.0L, 40}}) {
    auto ws = Table(2);
    ws->DataPrintLineInterval = c.interval;
    ws->DataPrintColumns = 1;
    RecordingJob job({72, 300, 1000});
    std::string error;
    ASSERT_EQ(frame::PrintData(*ws, Points(20), job, nullptr, &error), PrintOutcome::Printed);
    const std::vector<std::string> texts = job.Calls(0, "TextOut");
    // Calls come in the order title, name, value, name, value, so elements 1 and 3 are the two row
    // names.
    EXPECT_EQ(texts[1], At(0, c.lineHeight, "R1")) << static_cast<double>(c.interval);
    EXPECT_EQ(texts[3], At(0, 2 * c.lineHeight, "R2")) << static_cast<double>(c.interval);
  }
}

TEST(PrintData, ValueStandsItemLengthPlusOneHalfWidthCharactersRight) {
  for (int itemLength : {8, 12}) {
    auto ws = Table(1);
    ws->ItemLength = static_cast<std::int16_t>(itemLength);
    RecordingJob job({72, 600, 600});
    std::string error;
    // The odd text height shows that the halving drops the remainder. Item lengths 8 and 12 put
    // the value at 9 * 10 = 90 and 13 * 10 = 130 dots.
    ASSERT_EQ(frame::PrintData(*ws, Points(21), job, nullptr, &error), PrintOutcome::Printed);
    // th = 21: a half-width character is 21 div 2 = 10 dots.
    EXPECT_EQ(job.Calls(0, "TextOut").back(), At((itemLength + 1) * 10, 21, "V1"));
  }
}

// Values of differing widths end on one right edge: that of the widest, which begins the
// column; trailing blanks do not count.
TEST(PrintData, ValuesAreAlignedOnTheirRightEdge) {
  auto ws = Table(4);
  ws->ItemLength = 8;
  ws->ValueText = {"", "7", "12345", "-3.5", "42  "};
  ws->DataPrintColumns = 1;
  RecordingJob job({72, 600, 600});
  std::string error;
  ASSERT_EQ(frame::PrintData(*ws, Points(20), job, nullptr, &error), PrintOutcome::Printed);
  // th = 20: the column begins 9 × 10 dots right of the name; the recording canvas measures
  // 8 dots a character, so the right edge is 90 + 40.
  const std::vector<std::string> texts = job.Calls(0, "TextOut");
  EXPECT_EQ(texts[2], At(90 + 32, 20, "7"));
  EXPECT_EQ(texts[4], At(90, 40, "12345"));
  EXPECT_EQ(texts[6], At(90 + 8, 60, "-3.5"));
  EXPECT_EQ(texts[8], At(90 + 24, 80, "42  "));
}

TEST(PrintData, EmptyTablePrintsTheTitlesAndALayoutWithoutLinesIsRefused) {
  auto ws = Table(0);
  ws->PrintCopies = 2;
  RecordingJob job({72, 300, 110});
  std::string error;
  ASSERT_EQ(frame::PrintData(*ws, Points(10), job, nullptr, &error), PrintOutcome::Printed);
  // Without rows there is no NewPage even for two copies, so both titles land on the first page,
  // one call for each copy.
  EXPECT_EQ(job.steps, (std::vector<std::string>{"Begin", "End"}));
  EXPECT_EQ(job.Calls(0, "TextOut").size(), 2u);

  auto big = Table(3);
  RecordingJob small({72, 300, 15});  // 10-point lines: no line below the title
  EXPECT_EQ(frame::PrintData(*big, Points(10), small, nullptr, &error), PrintOutcome::Failed);
  EXPECT_FALSE(error.empty());
  // The title line takes 10 of the 15 dots and the rest is too low for a line. The refusal comes
  // before the job is begun, so there is nothing to abort.
  EXPECT_TRUE(small.steps.empty());
}

TEST(PrintData, AbortIsAskedBeforeEachCopyAndPage) {
  auto ws = Table(47);
  int asked = 0;
  RecordingJob job({72, 300, 110});
  std::string error;
  // Asked before copy 1, page 1, then page 2: stop there.
  EXPECT_EQ(frame::PrintData(*ws, Points(10), job, [&asked] { return ++asked == 3; }, &error), PrintOutcome::Aborted);
  // The question comes after the new page has been started but before anything is drawn on it, so
  // the second page exists and is empty.
  EXPECT_EQ(job.steps, (std::vector<std::string>{"Begin", "NewPage", "Abort"}));
  EXPECT_TRUE(job.Calls(1, "TextOut").empty());
  EXPECT_EQ(job.Calls(0, "TextOut").size(), 1u + 2 * 30);
}
