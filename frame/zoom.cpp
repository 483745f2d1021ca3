/*
 * Multiplies or divides both drawing scales by one factor, so their ratio stays the same.
 */
#include "frame/zoom.h"

namespace frame {

namespace {
constexpr long double kZoomStep = 1.1L;
}

void ZoomIn(core::Workspace& ws) {
  ws.DrawScaleX = ws.DrawScaleX.value() * kZoomStep;
  ws.DrawScaleY = ws.DrawScaleY.value() * kZoomStep;
}

// Undoes one ZoomIn, up to rounding.
void ZoomOut(core::Workspace& ws) {
  ws.DrawScaleX = ws.DrawScaleX.value() / kZoomStep;
  ws.DrawScaleY = ws.DrawScaleY.value() / kZoomStep;
}

}  // namespace frame
