#include "core/circle_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/statistics.h"
#include "core/text_utils.h"

namespace core {

using platform::RoundToReal48;

CircleStatistics ComputeCircleStatistics(Workspace& ws) {
  CircleStatistics stats;
  ws.IntWidth = 0;
  ws.FracDigits = 0;
  const int rows = TableRows(ws);
  for (int i = 1; i <= rows; ++i) {
    const std::string& text = ws.ValueText[i];
    long double x = ValueOfText(text);
    ws.Value[i] = x;
    if (x == InvalidValue) continue;
    const Real48 a = std::fabs(static_cast<long double>(ws.Value[i]));
    if (!stats.found) {
      ws.ValueMax = a;
      ws.ValueMin = a;
      stats.found = true;
    } else {
      if (a > ws.ValueMax) ws.ValueMax = a;
      if (a < ws.ValueMin) ws.ValueMin = a;
    }
    ++stats.count;
    int intWidth = 0, fracDigits = 0;
    MeasureValueText(text, &intWidth, &fracDigits);
    ws.IntWidth = static_cast<std::int16_t>(std::max<int>(ws.IntWidth, intWidth));
    ws.FracDigits = static_cast<std::int16_t>(std::max<int>(ws.FracDigits, fracDigits));
  }
  ws.NumberWidth = static_cast<std::int16_t>(ws.IntWidth + ws.FracDigits + 1);
  return stats;
}

namespace {

// Powers of ten are taken as exp(k ln 10); the results differ from exact powers in the last
// bits, and the roundings below are chosen for these values, so the proposal stays the same.
long double PowerOfTen(long double k) { return std::exp(k * std::log(10.0L)); }

std::string TrimLeadingBlanks(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : text.substr(i);
}

}  // namespace

std::string ProposedReferenceText(long double max, long double min, int width, int decimals) {
  const long double mid = RoundToReal48((max + min) / 2.0L);
  const long double ln10 = std::log(10.0L);
  const long double e1 = std::trunc(std::log(mid) / ln10);
  const long double e2 = max == min ? 0.0L : std::trunc(std::log(max - min) / ln10);
  long double y = RoundToReal48(mid / PowerOfTen(e1));
  const long double z = std::trunc(y * PowerOfTen(e1 - e2 + 1));
  y = RoundToReal48(z / PowerOfTen(e1 - e2 + 1));
  const long double ref = RoundToReal48(y * PowerOfTen(e1));

  std::string text = FixedText(ref, width + 1, decimals + 1);
  if (text.find('.') != std::string::npos && !text.empty() && text.back() == '0') {
    text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return TrimLeadingBlanks(text);
}

bool PrepareCircleDialog(const Workspace& ws, const CircleStatistics& stats, CircleDialogTexts* out) {
  if (!stats.found || static_cast<long double>(ws.ValueMax) == 0.0L) return false;
  const int w = ws.NumberWidth, d = ws.FracDigits;
  out->max = FixedText(ws.ValueMax, w, d);
  out->min = FixedText(ws.ValueMin, w, d);
  out->radius = CountText(ws.CircleRadius);
  out->base = TrimLeadingBlanks(FixedText(ws.CircleBase, w, d));
  out->reference = ProposedReferenceText(ws.ValueMax, ws.ValueMin, w, d);
  return true;
}

namespace {

// The integer of a radius field: 0 when the text is not an integer; false when it is one that
// a 16-bit radius cannot hold.
bool ReadRadius(const std::string& text, std::int16_t* out) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) {
    *out = 0;
    return true;
  }
  std::size_t j = i;
  if (text[j] == '+' || text[j] == '-') ++j;
  if (j == text.size()) {
    *out = 0;
    return true;
  }
  for (std::size_t k = j; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') {
      *out = 0;
      return true;
    }
  }
  long long v = 0;
  for (std::size_t k = j; k < text.size(); ++k) {
    v = v * 10 + (text[k] - '0');
    if (v > 32768) return false;
  }
  if (text[i] == '-') v = -v;
  if (v < -32768 || v > 32767) return false;
  *out = static_cast<std::int16_t>(v);
  return true;
}

}  // namespace

int ApplyCircleDialog(Workspace& ws, const CircleDialogResult& result) {
  const long double ref = ReadReal(result.reference);
  if (ref == 0.0L) return MsgBadSettingValue;
  // A radius beyond the 16-bit field is refused like any other wrong entry, before anything
  // is stored.
  std::int16_t radius = 0;
  if (!ReadRadius(result.radius, &radius)) return MsgBadSettingValue;
  ws.CircleRadius = radius;
  ws.CircleBase = ReadReal(result.base);
  // Compared as stored: the reference is kept as typed and read back into a real when drawn.
  if (static_cast<long double>(ws.CircleBase) == RoundToReal48(ref)) return MsgBadSettingValue;
  ws.CircleRefText = CutBytes(result.reference, CircleRefTextBytes);
  ws.PlusColour = static_cast<std::int16_t>(std::clamp(result.plusColour, 0, 8));
  ws.MinusColour = static_cast<std::int16_t>(std::clamp(result.minusColour, 0, 8));
  return 0;
}

}  // namespace core
