/*
 * Brings the accepted class limit texts into one aligned form, in place, and derives a sample text
 * as long as the longest of them. The sample is taken after tidying, so the blanks put in front
 * count towards its length.
 */
#include "core/class_limits.h"

#include <algorithm>

#include "core/statistics.h"
#include "core/text_utils.h"

namespace core {

std::string TidyClassTexts(std::array<std::string, 8>& limits, int n) {
  for (int k = 0; k < n; ++k) {
    std::string& text = limits[k];
    TrimField(text);
    if (text.empty() || (text[0] != ' ' && text[0] != '-')) text.insert(text.begin(), ' ');
  }
  return ClassTextSample(limits, n);
}

std::string ClassTextSample(const std::array<std::string, 8>& limits, int n) {
  std::size_t maxlen = 0;
  for (int k = 0; k < n; ++k) maxlen = std::max(maxlen, limits[k].size());
  const bool point = limits[n - 1].find('.') != std::string::npos;
  // The limits " 5" and " 12.5" give ".9999": five bytes, with the point because the last limit
  // has one.
  return std::string(1, point ? '.' : ' ') + std::string(maxlen > 0 ? maxlen - 1 : 0, '9');
}

void TidyClassLimits(Workspace& ws) {
  ws.ClassLimits[7].clear();
  TidyClassTexts(ws.ClassLimits, ReadClassBounds(ws.ClassLimits).count);
}

}  // namespace core
