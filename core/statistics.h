#pragma once
// Summary statistics of the data table, the proposed class limits of a choropleth, and the
// class of a value under the accepted limits.
#include <array>
#include <string>
#include <vector>

#include "core/workspace.h"

namespace core {

// Results of ComputeStatistics, each reported through the message named beside it.
enum StatisticsCode {
  StatisticsReady = 0,
  StatisticsExponent = 1,  // message 9: a value text is written with an exponent
  StatisticsNoData = 2,    // message 10
  StatisticsTooFew = 3,    // message 11: exactly one valid value
};

// The message id that reports a code other than StatisticsReady.
int StatisticsMessage(int code);

// InvalidValue as a Value holds it (the stored form of -1.7E38).
long double StoredInvalidValue();
bool IsInvalidValue(long double v);

// The rows 1..n of the data table that hold values: AreaCount kept within the table.
int TableRows(const Workspace& ws);

// The number of a value text (blanks in front allowed), or InvalidValue.
long double ValueOfText(const std::string& text);

// Bytes before the first "." (or the whole length) and bytes after it.
void MeasureValueText(const std::string& text, int* intWidth, int* fracDigits);

// Statistics texts, percentiles and proposed limits of the data table; on success Value
// follows the texts again in row order. See StatisticsCode.
int ComputeStatistics(Workspace& ws);

// Value := the number of every ValueText; ValueMin/ValueMax := the extremes of the valid ones
// (1.7E38 / -1.6E38 when there is none). Returns the number of invalid rows.
int RefreshValues(Workspace& ws);

// The bounds of the classes read from limit texts: bound[0] = -1.6E38, bound[1..count-1] the
// leading texts that are numbers once cut at ";" and stripped of blanks (at most 7),
// bound[count] = 1.7E38.
struct ClassBounds {
  int count = 1;
  std::array<long double, 9> bound{};
};
ClassBounds ReadClassBounds(const std::array<std::string, 8>& limits);

constexpr int NoClass = -1;

// Class 0..count-1 of x, or NoClass for InvalidValue and for a value that fits none (limits
// out of order, an unknown method).
int ClassOf(const ClassBounds& bounds, int method, long double x);
int ClassOf(const Workspace& ws, long double x);

// How many valid values of the table (Value in row order) fall into each class of `limits`;
// `unplaced` counts those that fit none (limits out of order).
struct ClassTally {
  int classes = 1;
  std::array<int, 8> count{};
  int unplaced = 0;
};
ClassTally CountClasses(const Workspace& ws, const std::array<std::string, 8>& limits, int method);

// The classes (numbered from 1) that no valid value falls into, and the sentence that says so
// (UTF-8, "" when every class holds a value).
std::vector<int> EmptyClasses(const ClassTally& tally);
std::string EmptyClassesNote(const ClassTally& tally);

}  // namespace core
