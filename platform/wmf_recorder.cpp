/*
 * Turns drawing calls into a growing string of metafile records, which Finish frames with a header
 * and an end record. The Select calls only store the wanted pen, brush or font; a drawing call
 * compares them with its object table and first writes the create and select records it lacks.
 * That table mirrors the slots a reader fills during playback, so both must see the same creates
 * and deletes in the same order. The remembered state values work likewise: they stand for what a
 * reader has set after the records so far.
 */
#include "platform/wmf_recorder.h"

#include <algorithm>
#include <cstdlib>

#include "platform/wmf_format.h"

namespace platform {
namespace {

// Live objects kept for reuse before the unselected ones are deleted: far more than a map
// uses (36 brushes, 8 pens, a few fonts), few enough for any reader's table.
constexpr int MaxLiveObjects = 64;
// The largest value a signed 16-bit count can hold. Polygon thins its outline to fit it, Polyline
// splits its line.
constexpr int MaxPointsPerRecord = 32767;

// Saturates where a plain cast would wrap: 40000 becomes 32767, not -25536 on the opposite side of
// the picture.
std::int16_t Clamp16(std::int32_t v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// The lead byte ranges of Shift_JIS. The half-width katakana, 0xA1 to 0xDF, lie between them and
// are single bytes.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The face name cut to the format's field without splitting a double-byte character.
std::string FaceField(const std::string& face) {
  // Walks from the start, since a byte taken from the middle could be a lead or a trail byte.
  std::size_t n = 0;
  while (n < face.size()) {
    // A lead byte at the very end has no partner and counts as one byte, so n cannot step past the
    // string.
    std::size_t step = IsLeadByte(static_cast<unsigned char>(face[n])) && n + 1 < face.size() ? 2 : 1;
    // The last byte of the field is kept for the terminating zero; a character that would reach
    // into it is dropped whole.
    if (n + step > wmf::FaceSize - 1) break;
    n += step;
  }
  std::string field = face.substr(0, n);
  // Zero padding gives the field the fixed length that WriteCreate has already declared in the
  // record size.
  field.resize(wmf::FaceSize, '\0');
  return field;
}

// A plain cast, so the enumerators of HatchStyle must keep the metafile's own hatch numbers.
std::uint16_t HatchNumber(HatchStyle h) { return static_cast<std::uint16_t>(h); }

}  // namespace

// These must be the values a reader starts with: State writes no record while a value equals the
// remembered one.
WmfRecorder::WmfRecorder()
    : bkMode_(wmf::Opaque), align_(0), fill_(wmf::AlternateFill), rop_(wmf::R2CopyPen) {}

// Opens a record. The size counts 16-bit words and includes the three written here, so one
// parameter word gives 4. The caller must append exactly paramWords words next, or a reader would
// look for the following record in the wrong place.
void WmfRecorder::Begin(std::uint16_t function, std::size_t paramWords) {
  const std::uint32_t size = static_cast<std::uint32_t>(3 + paramWords);
  maxRecord_ = std::max(maxRecord_, size);
  wmf::PutLong(records_, size);
  wmf::PutWord(records_, function);
}

// For signed quantities such as coordinates. Flags, counts and packed bytes go through PutWord
// directly, because a value above 32767 would be clamped here.
void WmfRecorder::Word(std::int32_t w) { wmf::PutWord(records_, static_cast<std::uint16_t>(Clamp16(w))); }

// last points at the member that remembers this setting; it changes only together with a written
// record.
void WmfRecorder::State(std::uint16_t function, std::uint16_t value, std::uint16_t* last) {
  if (value == *last) return;
  *last = value;
  Begin(function, 1);
  wmf::PutWord(records_, value);
}

void WmfRecorder::Colour(std::uint16_t function, Rgb colour, Rgb* last) {
  if (colour == *last) return;
  *last = colour;
  Begin(function, 2);
  wmf::PutLong(records_, wmf::ColorRef(colour));
}

void WmfRecorder::RecordWindow(std::int32_t width, std::int32_t height) {
  Begin(wmf::SetMapMode, 1);
  wmf::PutWord(records_, wmf::MmAnisotropic);
  Begin(wmf::SetWindowExt, 2);
  // Parameters stand in the reverse order of the Windows call: height before width, y before x,
  // bottom before left.
  Word(height);
  Word(width);
  Begin(wmf::SetWindowOrg, 2);
  Word(0);
  Word(0);
}

void WmfRecorder::SetBackMode(BackMode mode) {
  State(wmf::SetBkMode, mode == BackMode::Opaque ? wmf::Opaque : wmf::Transparent, &bkMode_);
}
void WmfRecorder::SetBackColour(Rgb colour) { Colour(wmf::SetBkColor, colour, &bkColour_); }
void WmfRecorder::SetTextColour(Rgb colour) { Colour(wmf::SetTextColor, colour, &textColour_); }
void WmfRecorder::SetTextAlign(TextAlign align) {
  State(wmf::SetTextAlign, align == TextAlign::CenterTop ? wmf::TaCenter : 0, &align_);
}
void WmfRecorder::SetFillMode(FillMode mode) {
  State(wmf::SetPolyFillMode, mode == FillMode::Winding ? wmf::WindingFill : wmf::AlternateFill, &fill_);
}
void WmfRecorder::SetRasterOp(RasterOp op) {
  State(wmf::SetRop2, op == RasterOp::NotXor ? wmf::R2NotXorPen : wmf::R2CopyPen, &rop_);
}

// Compares only the spec that belongs to the kind, because Realize stores all three in each
// object. A freed slot keeps its old specs but matches nothing.
bool WmfRecorder::Matches(const Object& o, Kind kind) const {
  if (o.kind != kind) return false;
  switch (kind) {
    case Kind::Pen:
      return o.pen == pen_;
    case Kind::Brush:
      return o.brush == brush_;
    case Kind::Font:
      return o.font == font_;
    default:
      return false;
  }
}

// Readers differ in the pen a device context starts with: every line selects its own.
void WmfRecorder::NeedPen() { Realize(Kind::Pen, &selPen_); }

// The device context's own brush is white, this device's hollow: a fill always selects one.
void WmfRecorder::NeedBrush() { Realize(Kind::Brush, &selBrush_); }

// Only TextOut comes here, so a drawing without text holds no font object.
void WmfRecorder::NeedFont() { Realize(Kind::Font, &selFont_); }

// Keeps the selected object if it still fits, else selects an equal one from the table, else
// creates one. Lines drawn with pen A, then B, then A again give two creates and three selects.
void WmfRecorder::Realize(Kind kind, int* selected) {
  // The index is tested first: it is -1 until something of this kind has been selected.
  if (*selected >= 0 && Matches(objects_[*selected], kind)) return;
  int index = -1;
  for (std::size_t i = 0; i < objects_.size() && index < 0; ++i) {
    if (Matches(objects_[i], kind)) index = static_cast<int>(i);
  }
  if (index < 0) {
    const int live = static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                                    [](const Object& o) { return o.kind != Kind::Free; }));
    if (live >= MaxLiveObjects) {
      // The up to three selected objects stay, as the device context still uses them. With 64 live
      // objects at least 61 slots come free.
      for (std::size_t i = 0; i < objects_.size(); ++i) {
        const int n = static_cast<int>(i);
        if (objects_[i].kind == Kind::Free || n == selPen_ || n == selBrush_ || n == selFont_) continue;
        Begin(wmf::DeleteObject, 1);
        wmf::PutWord(records_, static_cast<std::uint16_t>(n));
        // The slot is marked, not erased: erasing would shift the later indices away from those in
        // the reader's table.
        objects_[i].kind = Kind::Free;
      }
    }
    // A reader puts a new object into the lowest free slot of its table.
    auto free = std::find_if(objects_.begin(), objects_.end(), [](const Object& o) { return o.kind == Kind::Free; });
    // Without a free slot this is the old table size, the index of the element appended next. It
    // is taken before the table grows, since growing may invalidate the iterator.
    index = static_cast<int>(free - objects_.begin());
    if (free == objects_.end()) objects_.emplace_back();
    Object& o = objects_[index];
    o.kind = kind;
    o.pen = pen_;
    o.brush = brush_;
    o.font = font_;
    WriteCreate(kind);
  }
  Begin(wmf::SelectObject, 1);
  wmf::PutWord(records_, static_cast<std::uint16_t>(index));
  *selected = index;
}

// Each branch must write just the words it declares in Begin. For a pen that is 1 for the style, 2
// for the width and 2 for the colour, 5 in all.
void WmfRecorder::WriteCreate(Kind kind) {
  if (kind == Kind::Pen) {
    const std::uint16_t style =
        pen_.style == PenStyle::Dot ? wmf::PsDot : pen_.style == PenStyle::Null ? wmf::PsNull : wmf::PsSolid;
    Begin(wmf::CreatePenIndirect, 5);
    wmf::PutWord(records_, style);
    // A negative width draws as its magnitude, as on the other devices.
    Word(static_cast<std::int32_t>(std::min<std::int64_t>(std::llabs(pen_.width), 32767)));
    // The format holds the pen width as a point; its y is written as zero.
    Word(0);
    wmf::PutLong(records_, wmf::ColorRef(pen_.colour));
  } else if (kind == Kind::Brush && brush_.kind == BrushKind::Pattern) {
    // An 8 x 8 two-colour device-independent bitmap, bottom row first, rows padded to 4 bytes.
    Begin(wmf::DibCreatePatternBrush, 2 + 20 + 4 + 16);
    // The declared words are 2 for style and colour usage, 20 for the 40-byte bitmap header, 4 for
    // two palette entries and 16 for eight rows of 4 bytes.
    wmf::PutWord(records_, wmf::BsDibPattern);
    wmf::PutWord(records_, 0);  // colours given as RGB
    // Header size, width and height. The positive height is what tells a reader that the bottom
    // row comes first.
    for (std::uint32_t v : {40u, 8u, 8u}) wmf::PutLong(records_, v);
    wmf::PutWord(records_, 1);  // planes
    wmf::PutWord(records_, 1);  // bits per pixel
    for (std::uint32_t v : {0u, 32u, 0u, 0u, 2u, 0u}) wmf::PutLong(records_, v);
    // Clear pixels use palette entry 0 and set bits entry 1, so this order must stay. Entries run
    // blue, green, red, zero: 0x112233 is stored as 33 22 11 00.
    for (Rgb c : {brush_.clearColour, brush_.colour}) {
      records_.push_back(static_cast<char>(c & 0xFF));
      records_.push_back(static_cast<char>((c >> 8) & 0xFF));
      records_.push_back(static_cast<char>((c >> 16) & 0xFF));
      records_.push_back('\0');
    }
    for (int r = 7; r >= 0; --r) {
      records_.push_back(static_cast<char>(brush_.rows[r]));
      records_.append(3, '\0');
    }
  } else if (kind == Kind::Brush) {
    // Patterns were taken above, so what is neither solid nor hatched becomes the hollow brush.
    const std::uint16_t style = brush_.kind == BrushKind::Solid   ? wmf::BsSolid
                                : brush_.kind == BrushKind::Hatch ? wmf::BsHatched
                                                                  : wmf::BsNull;
    Begin(wmf::CreateBrushIndirect, 4);
    wmf::PutWord(records_, style);
    wmf::PutLong(records_, wmf::ColorRef(brush_.colour));
    wmf::PutWord(records_, brush_.kind == BrushKind::Hatch ? HatchNumber(brush_.hatch) : 0);
  } else {
    // Nine words precede the face: five numbers, then four pairs of bytes. FaceSize has to be even
    // for its half to cover the whole field.
    Begin(wmf::CreateFontIndirect, 9 + wmf::FaceSize / 2);
    Word(font_.height);
    Word(0);  // width: the face's own
    Word(0);  // escapement
    Word(0);  // orientation
    Word(font_.weight);
    // Byte fields travel in pairs with the first in the low byte: italic and underline together
    // give 0x0101.
    wmf::PutWord(records_, static_cast<std::uint16_t>((font_.italic ? 1 : 0) | (font_.underline ? 1 << 8 : 0)));
    wmf::PutWord(records_, static_cast<std::uint16_t>((font_.strikeOut ? 1 : 0) | (wmf::ShiftJisCharset << 8)));
    wmf::PutWord(records_, 0);  // output and clip precision
    wmf::PutWord(records_, static_cast<std::uint16_t>(font_.pitchAndFamily << 8));  // quality 0, pitch and family
    records_ += FaceField(font_.face);
  }
}

void WmfRecorder::MoveTo(std::int32_t x, std::int32_t y) {
  Begin(wmf::MoveTo, 2);
  Word(y);
  Word(x);
}

void WmfRecorder::LineTo(std::int32_t x, std::int32_t y) {
  // Must come before Begin: it may write create and select records, which would otherwise land
  // inside this one. The same holds for the other drawing calls.
  NeedPen();
  Begin(wmf::LineTo, 2);
  Word(y);
  Word(x);
}

// Expects points already limited to 16 bits, as the cast below keeps just the low half of each
// coordinate.
void WmfRecorder::PointsRecord(std::uint16_t function, const std::vector<DevicePoint>& points) {
  Begin(function, 1 + 2 * points.size());
  wmf::PutWord(records_, static_cast<std::uint16_t>(points.size()));
  const std::size_t at = records_.size();
  records_.resize(at + 4 * points.size());
  char* p = &records_[at];
  for (const DevicePoint& pt : points) {
    // Point lists hold x before y, unlike the single coordinates of the other records.
    for (std::int32_t v : {pt.x, pt.y}) {
      const auto w = static_cast<std::uint16_t>(v);
      *p++ = static_cast<char>(w & 0xFF);
      *p++ = static_cast<char>(w >> 8);
    }
  }
}

void WmfRecorder::Polygon(const DevicePoint* points, int count) {
  if (count < 2) return;
  // Points that fall together in 16-bit device units add nothing to the outline.
  scratch_.clear();
  for (int i = 0; i < count; ++i) {
    // Clamped before the comparison, so neighbours beyond the range merge too: (40000, 5) and
    // (50000, 5) both become (32767, 5).
    DevicePoint p{Clamp16(points[i].x), Clamp16(points[i].y)};
    if (scratch_.empty() || p.x != scratch_.back().x || p.y != scratch_.back().y) scratch_.push_back(p);
  }
  if (scratch_.size() > MaxPointsPerRecord) {
    // The format counts a polygon's points in 15 bits: a longer outline keeps every k-th point.
    const std::size_t k = (scratch_.size() + MaxPointsPerRecord - 1) / MaxPointsPerRecord;
    // k is rounded up: 40000 points give k = 2 and keep 20000. Copying in place works because n
    // never runs ahead of i.
    std::size_t n = 0;
    for (std::size_t i = 0; i < scratch_.size(); i += k) scratch_[n++] = scratch_[i];
    scratch_.resize(n);
  }
  NeedPen();
  NeedBrush();
  PointsRecord(wmf::Polygon, scratch_);
}

void WmfRecorder::Polyline(const DevicePoint* points, int count) {
  if (count < 2) return;
  // An open line is not filled, so no brush is realized.
  NeedPen();
  // A long line is cut into records that share their end points.
  for (int start = 0; start + 1 < count; start += MaxPointsPerRecord - 1) {
    // 40000 points give one record with points 0 to 32766 and a second with the 7234 points from
    // 32766 on. The loop condition stops before a piece of a single point.
    const int n = std::min(count - start, MaxPointsPerRecord);
    scratch_.clear();
    for (int i = 0; i < n; ++i) scratch_.push_back({Clamp16(points[start + i].x), Clamp16(points[start + i].y)});
    PointsRecord(wmf::Polyline, scratch_);
  }
}

void WmfRecorder::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  NeedPen();
  NeedBrush();
  Begin(wmf::Ellipse, 4);
  for (std::int32_t v : {bottom, right, top, left}) Word(v);
}

void WmfRecorder::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  NeedPen();
  NeedBrush();
  Begin(wmf::Rectangle, 4);
  for (std::int32_t v : {bottom, right, top, left}) Word(v);
}

void WmfRecorder::TextOut(std::int32_t x, std::int32_t y, const std::string& sjis) {
  if (sjis.empty()) return;
  NeedFont();
  const std::string text = sjis.substr(0, 32767);
  // Records consist of whole words: 5 bytes of text occupy 6, while the count written below stays
  // 5.
  const std::size_t padded = text.size() + (text.size() & 1);
  Begin(wmf::TextOut, 1 + padded / 2 + 2);
  wmf::PutWord(records_, static_cast<std::uint16_t>(text.size()));
  records_ += text;
  if (padded != text.size()) records_.push_back('\0');
  Word(y);
  Word(x);
}

std::string WmfRecorder::Finish() const {
  std::string out;
  // Half the header, half the records' bytes and the 3 words of the end record. This relies on
  // each record having an even length.
  const std::uint32_t words = static_cast<std::uint32_t>(wmf::HeaderSize / 2 + records_.size() / 2 + 3);
  out.reserve(words * 2);
  wmf::PutWord(out, 1);  // a metafile held in memory
  wmf::PutWord(out, wmf::HeaderSize / 2);
  wmf::PutWord(out, 0x0300);
  wmf::PutLong(out, words);
  // Freed slots stay in objects_, so its size is the largest table a reader ever needs.
  wmf::PutWord(out, static_cast<std::uint16_t>(std::max<std::size_t>(objects_.size(), 1)));
  // The end record does not pass through Begin, so its 3 words are the lower limit here.
  wmf::PutLong(out, std::max<std::uint32_t>(maxRecord_, 3));
  wmf::PutWord(out, 0);
  out += records_;
  wmf::PutLong(out, 3);
  wmf::PutWord(out, wmf::Eof);
  return out;
}

}  // namespace platform
