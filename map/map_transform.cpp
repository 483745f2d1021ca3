/*
 * Works out map coordinates whose rounding is too close to call in double precision, and measures
 * how large a map is. The inline transform in the header handles most points itself and calls
 * ScaledExactly for the rest, which multiplies integer significands in 128 bits and rounds where a
 * 6-byte real would. TransformFor gathers the workspace's offsets and factors, and the size
 * functions use that same transform, so a measured size agrees with the drawn points.
 */
#include "map/map_transform.h"

#include <algorithm>
#include <cstring>

#include "map/decoration_drawing.h"

namespace map {

namespace {

using Wide = unsigned __int128;

// A normal double as m * 2^e with a 53-bit integer m; false for 0, subnormals, inf and NaN.
bool Split(double x, std::uint64_t& m, int& e) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0 || biased == 0x7FF) return false;
  m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  // The bias of 1023 plus the 52 fraction bits that m holds as an integer. For 1.0 the biased
  // exponent is 1023, so m = 2^52 and e = -52.
  e = biased - 1075;
  return true;
}

int BitLength(Wide m) {
  const auto high = static_cast<std::uint64_t>(m >> 64), low = static_cast<std::uint64_t>(m);
  // __builtin_clzll is undefined for 0, so each half is tested before it is counted; a zero has
  // length 0.
  if (high != 0) return 128 - __builtin_clzll(high);
  return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

// Drops the low `shift` bits of m (at most 94 bits), rounding to nearest with halves to even.
Wide ShiftRounded(Wide m, int shift) {
  if (shift <= 0) return m;
  if (shift >= 127) return 0;  // far below one half
  return ShiftHalfEven(m, shift);
}

// m * 2^e held as a 6-byte real: 40 significant bits. Its exponent range plays no part, as
// such products lie far outside the coordinate limit either way.
void HoldAsReal48(Wide& m, int& e) {
  const int shift = BitLength(m) - 40;
  if (shift <= 0) return;
  // Rounding up can carry into a 41st bit, but the result is then exactly 2^40, which still fits a
  // 40-bit significand. A product of 85 bits loses 45.
  m = ShiftRounded(m, shift);
  e += shift;
}

}  // namespace

std::int32_t MapTransform::ScaledExactly(std::int32_t v, double factor, double scale) {
  std::uint64_t mf = 0, ms = 0;
  int ef = 0, es = 0;
  // Zero, subnormal and non-finite factors have no significand to work with. The double product
  // serves for them, and RoundHalfEven turns NaN and infinities into limits.
  if (v == 0 || !Split(factor, mf, ef) || !Split(scale, ms, es)) return RoundHalfEven(v * factor * scale);
  const bool negative = ((v < 0) != (factor < 0)) != (scale < 0);
  // v is widened before it is negated, because the negative of the smallest 32-bit integer does
  // not fit in 32 bits. The sign is kept apart, as rounding halves to even is the same on both
  // sides of zero.
  Wide m = Wide{static_cast<std::uint32_t>(v < 0 ? -static_cast<std::int64_t>(v) : v)} * mf;  // below 2^85
  int e = ef;
  // Rounded once after the factor and again after the scale. A single rounding at the end could
  // give another coordinate next to a half.
  HoldAsReal48(m, e);
  m *= ms;  // below 2^94
  e += es;
  HoldAsReal48(m, e);
  std::int64_t r = 0;
  if (e >= 0) {
    // The length is tested before shifting, so that a large exponent cannot push bits out of the
    // type. What passes has at most 31 bits and is cut to the limit below.
    r = BitLength(m) + e > 31 ? static_cast<std::int64_t>(CoordinateLimit) : static_cast<std::int64_t>(m << e);
  } else {
    r = static_cast<std::int64_t>(ShiftRounded(m, -e));
  }
  r = std::min(r, static_cast<std::int64_t>(CoordinateLimit));
  return static_cast<std::int32_t>(negative ? -r : r);
}

MapTransform TransformFor(const core::Workspace& ws, double scale, std::int32_t orgX, std::int32_t orgY) {
  MapTransform t;
  t.offsetX = ws.DrawOffsetX;
  t.offsetY = ws.DrawOffsetY;
  t.factorX = static_cast<double>(static_cast<long double>(ws.DrawScaleX));  // exact: 40 bits
  t.factorY = static_cast<double>(static_cast<long double>(ws.DrawScaleY));
  t.scale = scale;
  t.orgX = orgX;
  t.orgY = orgY;
  return t;
}

platform::DevicePoint MapToDevice(const core::Workspace& ws, std::int32_t px, std::int32_t py, double scale,
                                  std::int32_t orgX, std::int32_t orgY) {
  return TransformFor(ws, scale, orgX, orgY)(px, py);
}

Extent MapBounds(const core::Workspace& ws) {
  Extent e;
  // Without a map only the background counts, so the result can be 0 by 0, which FitScale answers
  // with 1. MapExtent makes no such test and measures the resolution in any case.
  if (ws.MapKind != core::MapNone) {
    MapTransform t = TransformFor(ws, 1.0, 0, 0);
    e = {t.X(ws.MapResolution.x), t.Y(ws.MapResolution.y)};
  }
  if (ws.BackgroundLoaded) {
    e.width = std::max<std::int32_t>(e.width, ws.BackgroundWidth);
    e.height = std::max<std::int32_t>(e.height, ws.BackgroundHeight);
  }
  return e;
}

Extent MapExtent(const core::Workspace& ws) {
  MapTransform t = TransformFor(ws, 1.0, 0, 0);
  Extent e{t.X(ws.MapResolution.x), t.Y(ws.MapResolution.y)};
  platform::DevicePoint d = DecorationExtent(ws);
  e.width = std::max(e.width, d.x);
  e.height = std::max(e.height, d.y);
  if (ws.BackgroundLoaded) {
    e.width = std::max<std::int32_t>(e.width, ws.BackgroundWidth);
    e.height = std::max<std::int32_t>(e.height, ws.BackgroundHeight);
  }
  return e;
}

double FitScale(const Extent& bounds, std::int32_t windowWidth, std::int32_t windowHeight) {
  if (bounds.width <= 0 || bounds.height <= 0 || windowWidth <= 0 || windowHeight <= 0) return 1.0;
  // The smaller ratio lets both sides fit: 800 by 400 in a window of 400 by 300 gives 0.5 and
  // 0.75, so 0.5. A map smaller than the window gets a scale above 1.
  return std::min(static_cast<double>(windowWidth) / bounds.width, static_cast<double>(windowHeight) / bounds.height);
}

}  // namespace map
