#pragma once
// From map units to device pixels. Sums and results are 32-bit, so a zoomed or moved map
// never wraps around; products are taken in double and rounded to nearest, halves to even.
#include <cmath>
#include <cstdint>

#include "core/workspace.h"
#include "platform/device.h"

namespace map {

// Coordinates stay well inside what the devices can take.
constexpr double CoordinateLimit = 1073741824.0;  // 2^30

inline std::int32_t RoundHalfEven(double v) {
  if (!(v > -CoordinateLimit)) return static_cast<std::int32_t>(-CoordinateLimit);  // also NaN
  if (v > CoordinateLimit) return static_cast<std::int32_t>(CoordinateLimit);
  return static_cast<std::int32_t>(std::nearbyint(v));  // the default rounding: ties to even
}

// The transform of map points of one pass: outline points, label positions, circle centres
// and the legend origin (offsets added, drawing factors and scale applied, origin taken off).
struct MapTransform {
  std::int32_t offsetX = 0, offsetY = 0;
  double factorX = 1.0, factorY = 1.0, scale = 1.0;
  std::int32_t orgX = 0, orgY = 0;

  std::int32_t X(std::int32_t px) const { return RoundHalfEven((px + offsetX) * factorX * scale) - orgX; }
  std::int32_t Y(std::int32_t py) const { return RoundHalfEven((py + offsetY) * factorY * scale) - orgY; }
  platform::DevicePoint operator()(std::int32_t px, std::int32_t py) const { return {X(px), Y(py)}; }
};

MapTransform TransformFor(const core::Workspace& ws, double scale, std::int32_t orgX, std::int32_t orgY);

platform::DevicePoint MapToDevice(const core::Workspace& ws, std::int32_t px, std::int32_t py, double scale,
                                  std::int32_t orgX, std::int32_t orgY);

// Decorations were placed in window pixels at scale 1: only the pass's scale and origin apply.
inline platform::DevicePoint DecorationToDevice(std::int32_t x, std::int32_t y, double scale, std::int32_t orgX,
                                                std::int32_t orgY) {
  return {RoundHalfEven(x * scale) - orgX, RoundHalfEven(y * scale) - orgY};
}

struct Extent {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The size a whole map needs at scale 1: the map resolution with offsets and factors, widened
// by the decorations and the background picture (title and legend do not count).
Extent MapExtent(const core::Workspace& ws);

}  // namespace map
