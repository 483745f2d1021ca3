#pragma once
// The record numbers and fixed values of the Windows Metafile format that the recorder writes
// and the player reads. A record is a 32-bit size in 16-bit words (its own six bytes included),
// a 16-bit function number and the parameters, all little-endian.
#include <cstdint>
#include <string>

namespace platform::wmf {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::size_t PlaceableSize = 22;
constexpr std::size_t HeaderSize = 18;  // the metafile header record: nine words
constexpr std::uint16_t UnitsPerInch = 576;

enum Function : std::uint16_t {
  Eof = 0x0000,
  SaveDc = 0x001E,
  RealizePalette = 0x0035,
  CreatePalette = 0x00F7,
  SetBkMode = 0x0102,
  SetMapMode = 0x0103,
  SetRop2 = 0x0104,
  SetPolyFillMode = 0x0106,
  RestoreDc = 0x0127,
  SelectObject = 0x012D,
  SetTextAlign = 0x012E,
  DibCreatePatternBrush = 0x0142,
  DeleteObject = 0x01F0,
  CreatePatternBrush = 0x01F9,
  SetBkColor = 0x0201,
  SetTextColor = 0x0209,
  SetWindowOrg = 0x020B,
  SetWindowExt = 0x020C,
  SetViewportOrg = 0x020D,
  SetViewportExt = 0x020E,
  CreatePenIndirect = 0x02FA,
  CreateFontIndirect = 0x02FB,
  CreateBrushIndirect = 0x02FC,
  LineTo = 0x0213,
  MoveTo = 0x0214,
  Polygon = 0x0324,
  Polyline = 0x0325,
  Ellipse = 0x0418,
  Rectangle = 0x041B,
  TextOut = 0x0521,
  PolyPolygon = 0x0538,
  RoundRect = 0x061C,
  CreateRegion = 0x06FF,
  ExtTextOut = 0x0A32,
};

// Values of the state records.
enum : std::uint16_t {
  Transparent = 1,
  Opaque = 2,
  AlternateFill = 1,
  WindingFill = 2,
  R2NotXorPen = 10,
  R2CopyPen = 13,
  TaCenter = 6,
  PsSolid = 0,
  PsDot = 2,
  PsNull = 5,
  BsSolid = 0,
  BsNull = 1,
  BsHatched = 2,
  BsDibPattern = 5,
  MmAnisotropic = 8,
  ShiftJisCharset = 128,
  FaceSize = 32,  // bytes of a font's face name, the closing zero included
};

// 0xRRGGBB as the format's colour (0x00BBGGRR) and back.
inline std::uint32_t ColorRef(std::uint32_t rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
inline std::uint32_t FromColorRef(std::uint32_t ref) { return ColorRef(ref & 0xFFFFFF); }

inline void PutWord(std::string& out, std::uint16_t w) {
  out.push_back(static_cast<char>(w & 0xFF));
  out.push_back(static_cast<char>(w >> 8));
}
inline void PutLong(std::string& out, std::uint32_t v) {
  PutWord(out, static_cast<std::uint16_t>(v & 0xFFFF));
  PutWord(out, static_cast<std::uint16_t>(v >> 16));
}
inline std::uint16_t GetWord(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t GetLong(const unsigned char* p) {
  return GetWord(p) | (static_cast<std::uint32_t>(GetWord(p + 2)) << 16);
}

// The 22-byte placeable header: key, handle 0, the box, units per inch, reserved 0 and the
// XOR of the ten words before the checksum.
std::string PlaceableHeader(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                            std::uint16_t unitsPerInch = UnitsPerInch);

}  // namespace platform::wmf
