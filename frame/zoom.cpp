/*
 * Multiplies or divides the workspace's two drawing scales by a fixed step, and toggles a fit of
 * the map to the window. FitState links two uses of the fit: the second brings back the old scales
 * only while the workspace still holds the scales the first one set. No redraw is requested here.
 */
#include "frame/zoom.h"

#include <algorithm>

namespace frame {

namespace {
constexpr long double kZoomStep = 1.1L;
}

void ZoomIn(core::Workspace& ws) {
  ws.DrawScaleX = ws.DrawScaleX.value() * kZoomStep;
  ws.DrawScaleY = ws.DrawScaleY.value() * kZoomStep;
}

bool FitToWindow(core::Workspace& ws, FitState& state, int extentWidth, int extentHeight, int windowWidth,
                 int windowHeight) {
  const long double x = ws.DrawScaleX, y = ws.DrawScaleY;
  if (state.fitted && x == state.fitX && y == state.fitY) {
    ws.DrawScaleX = state.beforeX;
    ws.DrawScaleY = state.beforeY;
    state.fitted = false;
    return true;
  }
  if (extentWidth <= 0 || extentHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return false;
  const long double f = std::min(static_cast<long double>(windowWidth) / extentWidth,
                                 static_cast<long double>(windowHeight) / extentHeight);
  state.beforeX = x;
  state.beforeY = y;
  // The extent was measured at the current scales, so f multiplies them: 800 x 600 in a window of
  // 400 x 450 gives min(0.5, 0.75) = 0.5, and both scales are halved.
  ws.DrawScaleX = x * f;
  ws.DrawScaleY = y * f;
  // Compared as stored, so the next use knows the scales are still the fitted ones.
  state.fitX = ws.DrawScaleX;
  state.fitY = ws.DrawScaleY;
  state.fitted = true;
  return true;
}

void ZoomOut(core::Workspace& ws) {
  ws.DrawScaleX = ws.DrawScaleX.value() / kZoomStep;
  ws.DrawScaleY = ws.DrawScaleY.value() / kZoomStep;
}

}  // namespace frame
