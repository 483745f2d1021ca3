/*
 * Turns the bitmap inside a brush record into a brush. Header fields are checked first, then the
 * palette and rows are measured against the record, and only then are pixels read. A bitmap that
 * fails a check, or has a depth not handled here, gives a plain grey brush, so the caller has
 * something to store in either case.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/wmf_record_player.h"

namespace platform::wmf {

BrushSpec DibBrush(Params a) {
  // Style, colour use, then a device-independent bitmap.
  BrushSpec solid{BrushKind::Solid, 0x808080};
  // Two words of style and colour use plus the 40-byte bitmap header, so the fixed fields below
  // can be read.
  if (!a.Has(2 + 20)) return solid;
  const unsigned char* dib = a.p + 4;
  const std::size_t bytes = 2 * a.words - 4;
  const std::uint32_t headerSize = wmf::GetLong(dib);
  const auto width = static_cast<std::int32_t>(wmf::GetLong(dib + 4));
  const auto height = static_cast<std::int32_t>(wmf::GetLong(dib + 8));
  const std::uint16_t bits = wmf::GetWord(dib + 14);
  const std::uint32_t compression = wmf::GetLong(dib + 16);
  std::uint32_t colours = wmf::GetLong(dib + 32);
  if (headerSize < 40 || headerSize > bytes || width <= 0 || width > 4096 || height == 0 || std::abs(height) > 4096 ||
      compression != 0 || a.U(1) != 0)
    return solid;
  if (bits <= 8 && colours == 0) colours = 1u << bits;
  if (bits > 8) colours = 0;
  // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  const std::size_t table = headerSize;
  const std::size_t pixels = table + 4 * static_cast<std::size_t>(colours);
  const std::size_t rows = static_cast<std::size_t>(std::abs(height));
  // The pixel reads below have no checks of their own and rest on this one.
  if (colours > 256 || pixels + stride * rows > bytes) return solid;
  auto paletteColour = [&](std::uint32_t i) -> Rgb {
    if (i >= colours) return 0;
    const unsigned char* q = dib + table + 4 * i;
    return (Rgb(q[2]) << 16) | (Rgb(q[1]) << 8) | q[0];
  };
  // Row r from the top of the picture.
  auto row = [&](std::size_t r) { return dib + pixels + stride * (height > 0 ? rows - 1 - r : r); };
  if (bits == 1) {
    BrushSpec tile{BrushKind::Pattern, paletteColour(1)};
    tile.clearColour = paletteColour(0);
    for (int r = 0; r < 8; ++r) {
      const unsigned char* q = row(static_cast<std::size_t>(r) % rows);
      std::uint8_t byte = 0;
      for (int c = 0; c < 8; ++c) {
        // Narrow bitmaps repeat across the tile: width 3 gives columns 0 1 2 0 1 2 0 1.
        const int x = c % width;
        if (q[x / 8] & (0x80 >> (x % 8))) byte |= static_cast<std::uint8_t>(0x80 >> c);
      }
      tile.rows[r] = byte;
    }
    return tile;
  }
  if (bits != 4 && bits != 8 && bits != 24 && bits != 32) return solid;
  std::uint64_t sum[3] = {0, 0, 0};
  const std::size_t w = static_cast<std::size_t>(std::min(width, 64)), h = std::min<std::size_t>(rows, 64);
  for (std::size_t r = 0; r < h; ++r) {
    const unsigned char* q = row(r);
    for (std::size_t x = 0; x < w; ++x) {
      // The left pixel of a four-bit pair sits in the high half of the byte.
      Rgb c = bits == 4   ? paletteColour((q[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F)
              : bits == 8 ? paletteColour(q[x])
                          : (Rgb(q[x * bits / 8 + 2]) << 16) | (Rgb(q[x * bits / 8 + 1]) << 8) | q[x * bits / 8];
      sum[0] += c >> 16;
      sum[1] += (c >> 8) & 0xFF;
      sum[2] += c & 0xFF;
    }
  }
  const std::uint64_t n = w * h;
  return BrushSpec{BrushKind::Solid, Rgb((sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n))};
}

}  // namespace platform::wmf
