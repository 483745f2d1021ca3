#pragma once
// From map units to device pixels. Sums and results are 32-bit, so a zoomed or moved map
// never wraps around; each product is held as a 6-byte real, then rounded to nearest, halves
// to even (15 at 1.1 is 16.5 as a 6-byte real, so 16, where double precision gives 17).
#include <cmath>
#include <cstdint>
#include <cstring>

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

// x / 2^s rounded to nearest, halves to even; s from 1 to the width of the type less one,
// x far enough below the top that adding 2^s does not wrap.
template <class Unsigned>
Unsigned ShiftHalfEven(Unsigned x, int s) {
  return (x + ((Unsigned{1} << (s - 1)) - 1) + ((x >> s) & 1)) >> s;
}

// The transform of map points of one pass: outline points, label positions, circle centres
// and the legend origin (offsets added, drawing factors and scale applied, origin taken off).
struct MapTransform {
  std::int32_t offsetX = 0, offsetY = 0;
  double factorX = 1.0, factorY = 1.0, scale = 1.0;  // a drawing factor is a 6-byte real
  std::int32_t orgX = 0, orgY = 0;

  // At scale 1 and factor 1 (the window's passes, pictures at scale 1) points are only moved.
  bool MovesOnly() const { return scale == 1.0 && factorX == 1.0 && factorY == 1.0; }
  std::int32_t X(std::int32_t px) const { return Scaled(px + offsetX, factorX) - orgX; }
  std::int32_t Y(std::int32_t py) const { return Scaled(py + offsetY, factorY) - orgY; }
  platform::DevicePoint operator()(std::int32_t px, std::int32_t py) const { return {X(px), Y(py)}; }

 private:
  std::int32_t Scaled(std::int32_t v, double factor) const {
    if (scale == 1.0) return factor == 1.0 ? v : Unscaled(v, factor);  // the window's passes
    // Holding the products as 6-byte reals moves them by less than 2^-38 of their size, which
    // changes the rounded coordinate only next to a half: there the products are worked out
    // bit for bit (ScaledExactly); everywhere else the double product gives the same coordinate.
    const double q = v * factor * scale;
    if (!(std::fabs(q) < CoordinateLimit)) return ScaledExactly(v, factor, scale);
    // Adding and taking off 1.5 * 2^52 rounds to the nearest integer, halves to even, as
    // nearbyint does, without a library call on every coordinate.
    const double r = (q + 0x1.8p52) - 0x1.8p52;
    if (std::fabs(0.5 - std::fabs(q - r)) > std::fabs(q) * 0x1p-36) return static_cast<std::int32_t>(r);
    return ScaledExactly(v, factor, scale);
  }

  // A pass at scale 1 on the bits, its branches going the same way for nearly every point: v
  // times the factor's 40-bit significand, cut to 40 bits, then rounded to an integer.
  static std::int32_t Unscaled(std::int32_t v, double factor) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &factor, sizeof bits);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1062;  // of the 40-bit integer
    const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    // Anything else (a factor of more bits or of 2^39 and more, a coordinate of 2^23 and more,
    // a factor of 0) takes the general path.
    if ((bits & 0x1FFF) != 0 || exponent >= 0 || exponent < -1000 || magnitude >= (1u << 23))
      return ScaledExactly(v, factor, 1.0);
    std::uint64_t p = magnitude * (((bits & 0xFFFFFFFFFFFFFull) | (std::uint64_t{1} << 52)) >> 13);
    int e = exponent;
    const int extra = p != 0 ? 24 - __builtin_clzll(p) : 0;  // bits beyond 40
    if (extra > 0) {
      p = ShiftHalfEven(p, extra);
      e += extra;
    }
    std::uint64_t r = 0;
    if (e >= 0) r = static_cast<std::uint64_t>(CoordinateLimit);
    else if (e > -64) r = ShiftHalfEven(p, -e);
    if (r > static_cast<std::uint64_t>(CoordinateLimit)) r = static_cast<std::uint64_t>(CoordinateLimit);
    const bool negative = (v < 0) != ((bits >> 63) != 0);
    return negative ? -static_cast<std::int32_t>(r) : static_cast<std::int32_t>(r);
  }

  static std::int32_t ScaledExactly(std::int32_t v, double factor, double scale);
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

// The map's own size at scale 1, without the decorations: the map resolution with offsets and
// factors, and the background picture.
Extent MapBounds(const core::Workspace& ws);

// The view scale that shows `bounds` whole in a window of that size, keeping its proportions;
// 1 when there is nothing to fit.
double FitScale(const Extent& bounds, std::int32_t windowWidth, std::int32_t windowHeight);

}  // namespace map
