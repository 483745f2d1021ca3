/*
 * Turns margins in millimetres into printer dots and tests what they leave of the sheet.
 */
#include "frame/print_job.h"

namespace frame {

MarginDots MarginsInDots(std::int32_t dotsPerInch, const std::array<std::int16_t, 4>& mm) {
  // 600 dpi gives 236, so 25 mm becomes 590 dots.
  const std::int32_t perCm = dotsPerInch * 100 / 254;
  return {perCm * mm[0] / 10, perCm * mm[1] / 10, perCm * mm[2] / 10, perCm * mm[3] / 10};
}

bool LeavesPrintableArea(const PageMetrics& page, const MarginDots& m) {
  return page.width - m.left - m.right > 0 && page.height - m.top - m.bottom > 0;
}

}  // namespace frame
