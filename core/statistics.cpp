/*
 * Computes the statistics, percentiles and proposed class limits of the value table, and sorts
 * values into classes. Texts in ValueText are the source; Value holds their numbers as 48-bit
 * reals, with a marker for texts that are no number. ComputeStatistics sorts Value in place and
 * calls RefreshValues at the end to bring back the row order. Classing works on bounds rounded
 * like the values, so that equal numbers compare equal.
 */
#include "core/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/class_proposal.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_utils.h"

namespace core {

using platform::RoundToReal48;

int StatisticsMessage(int code) {
  switch (code) {
    case StatisticsExponent: return MsgExponentValues;
    case StatisticsNoData: return MsgNoData;
    case StatisticsTooFew: return MsgTooFewData;
    default: return 0;
  }
}

// Storing the marker in the table rounds it to 48 bits, so a value read back has to be compared
// with the rounded form, not with InvalidValue itself.
long double StoredInvalidValue() {
  static const long double stored = RoundToReal48(InvalidValue);
  return stored;
}

bool IsInvalidValue(long double v) { return v == StoredInvalidValue(); }

// Rows count from 1 and element 0 is unused, hence the - 1. Two empty vectors give -1, which the
// clamp turns into 0 rows.
int TableRows(const Workspace& ws) {
  const int tableSize = static_cast<int>(std::min(ws.ValueText.size(), ws.Value.size())) - 1;
  return std::clamp<int>(ws.AreaCount, 0, std::min(tableSize, MaxAreas));
}

long double ValueOfText(const std::string& text) {
  long double v = 0.0L;
  return ParseReal(text, &v) ? v : InvalidValue;
}

// Counts characters, so a sign belongs to the integer width: "-3.50" gives 2 and 2.
void MeasureValueText(const std::string& text, int* intWidth, int* fracDigits) {
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    *intWidth = static_cast<int>(text.size());
    *fracDigits = 0;
  } else {
    *intWidth = static_cast<int>(point);
    *fracDigits = static_cast<int>(text.size() - point - 1);
  }
}

namespace {

// An "E" or "e" as a character of its own: the second byte of a double-byte character (as in
// "・", 81 45) is no exponent.
bool HasExponentLetter(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(c)) {
      ++i;
      continue;
    }
    if (c == 'E' || c == 'e') return true;
  }
  return false;
}

// Ascending in place with the gaps ..., 40, 13, 4, 1: no second table is needed.
void ShellSort(std::vector<Real48>& value, int count) {
  // For a count of 20, h climbs 1, 4, 13, 40 and stops; the passes below then use 13, 4 and 1. The
  // last pass with gap 1 is what guarantees the order.
  int h = 1;
  while (h <= count) h = 3 * h + 1;
  do {
    h /= 3;
    for (int i = h + 1; i <= count; ++i) {
      Real48 v = value[i];
      int j = i;
      while (j > h && value[j - h] > v) {
        value[j] = value[j - h];
        j -= h;
      }
      value[j] = v;
    }
  } while (h > 1);
}

}  // namespace

// Needs at least two valid values, since the variance divides by n - 1. An early return leaves the
// previous result texts in place, while Value may already be partly refilled.
int ComputeStatistics(Workspace& ws) {
  ws.IntWidth = 0;
  ws.FracDigits = 0;
  int n = 0;
  int v = 0;
  long double min = 0.0L, max = 0.0L;
  const int rows = TableRows(ws);
  for (int i = 1; i <= rows; ++i) {
    const std::string& text = ws.ValueText[i];
    if (HasExponentLetter(text)) return StatisticsExponent;
    long double x = ValueOfText(text);
    if (x == InvalidValue) {
      ws.Value[i] = InvalidValue;
      ++v;
      continue;
    }
    ws.Value[i] = x;
    // Read back after rounding, so that the minimum and maximum equal values that are really in
    // the table.
    const long double stored = ws.Value[i];
    if (n == 0) {
      min = max = stored;
    } else {
      if (stored < min) min = stored;
      if (stored > max) max = stored;
    }
    int intWidth = 0, fracDigits = 0;
    MeasureValueText(text, &intWidth, &fracDigits);
    ws.IntWidth = static_cast<std::int16_t>(std::max<int>(ws.IntWidth, intWidth));
    ws.FracDigits = static_cast<std::int16_t>(std::max<int>(ws.FracDigits, fracDigits));
    ++n;
  }
  if (n == 0) return StatisticsNoData;
  if (n == 1) return StatisticsTooFew;

  // Sums are taken around the middle of the range, which keeps them small and saves digits in
  // 48-bit reals. For 10, 12, 17 the shift is 13.5, s1 = -1.5 and s2 = 26.75, giving sum 39, mean
  // 13 and variance (26.75 - 0.75) / 2 = 13.
  const Real48 shift = (max - min) / 2.0L + min;
  Real48 s1{0.0L}, s2{0.0L};
  for (int i = 1; i <= rows; ++i) {
    const long double x = ws.Value[i];
    if (IsInvalidValue(x)) continue;
    const long double d = x - shift;
    s1 = s1 + d;
    s2 = s2 + d * d;
  }
  const Real48 sum = shift * n + s1;
  const Real48 mean = s1 / n + shift;
  // Rounding could push a variance near zero below it; fabs keeps the square root defined.
  const Real48 variance = std::fabs((s2 - s1 * s1 / n) / (n - 1));
  const Real48 deviation = std::sqrt(static_cast<long double>(variance));

  ShellSort(ws.Value, rows);
  // Relies on the marker sorting below every valid value: the v invalid rows come first and X(1)
  // is the smallest valid one.
  auto X = [&](int k) -> long double { return ws.Value[v + k]; };
  // For an even count this is the lower of the two middle values, not their average: n = 4 takes
  // X(2).
  const long double median = X((n + 1) / 2);

  ws.NumberWidth = static_cast<std::int16_t>(ws.IntWidth + ws.FracDigits + 1);
  const int w = ws.NumberWidth, d = ws.FracDigits;
  ws.StatisticsTexts[0] = CountText(n);
  ws.StatisticsTexts[1] = FixedText(sum, w, d);
  ws.StatisticsTexts[2] = FixedText(max, w, d);
  ws.StatisticsTexts[3] = FixedText(min, w, d);
  ws.StatisticsTexts[4] = FixedText(median, w, d);
  ws.StatisticsTexts[5] = FixedText(mean, w, d + 2);
  ws.StatisticsTexts[6] = FixedText(variance, w, d + 2);
  ws.StatisticsTexts[7] = FixedText(deviation, w, d + 2);
  ws.StatisticsTexts[8] = CountText(v);

  ws.ValueMax = max;
  ws.ValueMin = min;

  for (int t = 0; t <= 8; ++t) {
    int q = Quantile(n, 10, t);
    ws.PercentileTexts[t] = FixedText(q >= 1 ? X(q) : min, w, d);
  }
  // A class count outside 2..8 (a hand-edited settings file) would divide by zero or run past
  // the seven limit fields.
  const int classes = std::clamp<int>(ws.ClassCount, 2, 8);
  ProposalInputs inputs{std::vector<long double>(n), mean, deviation};
  for (int k = 1; k <= n; ++k) inputs.sorted[k - 1] = X(k);
  const std::vector<long double> limits = ProposeLimits(ws.Proposal, ws.NiceLimits, inputs, classes, d);
  ws.ProposedClasses = static_cast<int>(limits.size()) + 1;
  // Fields past the proposed limits are emptied, so no limit of an earlier, longer proposal
  // remains.
  for (int t = 0; t <= 6; ++t)
    ws.LimitDraft[t] = t < static_cast<int>(limits.size()) ? FixedText(limits[t], w, d) : std::string();

  // The sort has separated the values from their rows; reading the texts again puts each back
  // beside its area.
  RefreshValues(ws);
  return StatisticsReady;
}

int RefreshValues(Workspace& ws) {
  // Starts with the range reversed, so the first valid value sets both ends. Without one, ValueMin
  // stays above ValueMax.
  long double min = 1.7E38L, max = -1.6E38L;
  int count = 0;
  const int rows = TableRows(ws);
  for (int i = 1; i <= rows; ++i) {
    long double x = ValueOfText(ws.ValueText[i]);
    ws.Value[i] = x;
    if (x == InvalidValue) {
      ++count;
      continue;
    }
    const long double stored = ws.Value[i];
    if (stored < min) min = stored;
    if (stored > max) max = stored;
  }
  ws.ValueMin = min;
  ws.ValueMax = max;
  return count;
}

// Reading stops at the first text that is no number, and later limits are ignored. With 10 and 20
// followed by such a text, m is 2, count is 3 and the bounds are -1.6E38, 10, 20, 1.7E38.
ClassBounds ReadClassBounds(const std::array<std::string, 8>& limits) {
  ClassBounds b;
  // Bounds are kept as reals like the values, so a value typed as a limit lands on it exactly.
  b.bound[0] = RoundToReal48(-1.6E38L);
  int m = 0;
  for (int k = 1; k <= 7; ++k) {
    long double x = 0.0L;
    // Read in the form the choropleth stores the text back (cut at ";", blanks stripped), so
    // that a redraw of the stored texts finds the same classes as the first drawing.
    if (!ParseReal(TrimmedField(limits[k - 1]), &x)) break;
    b.bound[k] = RoundToReal48(x);
    m = k;
  }
  b.count = m + 1;
  b.bound[b.count] = RoundToReal48(1.7E38L);
  return b;
}

// Method 1 puts a value equal to a limit in the upper class, method 2 in the lower: with limits 10
// and 20, x = 20 gives index 2 or 1. Another method number gives NoClass. Both forms of the marker
// are tested, as x may not have passed through the table.
int ClassOf(const ClassBounds& bounds, int method, long double x) {
  if (IsInvalidValue(x) || x == InvalidValue) return NoClass;
  for (int j = 0; j < bounds.count; ++j) {
    const long double lo = bounds.bound[j], hi = bounds.bound[j + 1];
    if (method == 1 && lo <= x && x < hi) return j;
    if (method == 2 && lo < x && x <= hi) return j;
  }
  return NoClass;
}

// Parses all limits on each call; a loop over many values should read the bounds once, as
// CountClasses does.
int ClassOf(const Workspace& ws, long double x) {
  return ClassOf(ReadClassBounds(ws.ClassLimits), ws.ClassMethod, x);
}

ClassTally CountClasses(const Workspace& ws, const std::array<std::string, 8>& limits, int method) {
  const ClassBounds bounds = ReadClassBounds(limits);
  ClassTally tally;
  tally.classes = bounds.count;
  const int rows = TableRows(ws);
  for (int i = 1; i <= rows; ++i) {
    const long double x = ws.Value[i];
    // Invalid rows are left out altogether; unplaced counts only valid values that no class takes.
    if (IsInvalidValue(x)) continue;
    const int cls = ClassOf(bounds, method, x);
    if (cls == NoClass) ++tally.unplaced;
    else ++tally.count[cls];
  }
  return tally;
}

std::vector<int> EmptyClasses(const ClassTally& tally) {
  std::vector<int> empty;
  // Indexes count from 0, the reported class numbers from 1: counts of 2, 0, 5, 0 give 2 and 4.
  for (int k = 0; k < tally.classes; ++k)
    if (tally.count[k] == 0) empty.push_back(k + 1);
  return empty;
}

std::string EmptyClassesNote(const ClassTally& tally) {
  std::string list;
  for (int k : EmptyClasses(tally)) list += (list.empty() ? "区分" : ", 区分") + std::to_string(k);
  return list.empty() ? list : "区域のない区分があります: " + list;
}

}  // namespace core
