/*
 * Parses the bytes of a metafile into a picture with a size, and plays such a picture onto a
 * device. Reading walks the records to check their lengths and find the window they set, then
 * settles which logical box (frame_) is shown on which pixel box (pixels_). Playing walks the same
 * bytes again and hands the records to a Player, relying on the lengths checked before. Where no
 * size is stated, reading itself plays the picture once to measure it.
 */
#include "platform/wmf_player.h"

#include <algorithm>
#include <cstdlib>

#include "platform/null_device.h"
#include "platform/wmf_format.h"
#include "platform/wmf_record_player.h"

namespace platform {
namespace {

std::int16_t S16(const unsigned char* p) { return static_cast<std::int16_t>(wmf::GetWord(p)); }

// The reach of a picture's drawing, for files that state no size.
class BoundsDevice : public NullDevice {
 public:
  void MoveTo(std::int32_t x, std::int32_t y) override { Add(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { Add(x, y); }
  void Polygon(const DevicePoint* p, int n) override { for (int i = 0; i < n; ++i) Add(p[i].x, p[i].y); }
  void Polyline(const DevicePoint* p, int n) override { Polygon(p, n); }
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Add(l, t), Add(r, b); }
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override { Add(l, t), Add(r, b); }
  void TextOut(std::int32_t x, std::int32_t y, const std::string&) override { Add(x, y); }
  std::int32_t right = 0, bottom = 0;

 private:
  void Add(std::int32_t x, std::int32_t y) {
    // The reach starts at 0 and only grows, so drawing left of or above the origin does not add to
    // the size.
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
};

std::uint16_t Size16(std::int32_t v) { return static_cast<std::uint16_t>(std::clamp(v, 0, 65535)); }

}  // namespace

struct WmfReader {
  static WmfRead Read(std::string bytes);
};

void WmfPicture::Play(Device& dev, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const {
  wmf::Player player(dev, frame_, pixels_, WmfBox{left, top, right, bottom}, width_, height_);
  player.Start();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
  // Every record was checked to lie inside the bytes when they were read.
  for (std::size_t at = first_; at + 6 <= bytes_.size();) {
    const std::size_t size = 2 * std::size_t(wmf::GetLong(data + at));
    const std::uint16_t function = wmf::GetWord(data + at + 4);
    if (function == wmf::Eof) break;
    // The parameters are counted in words without the three of the record's head: a record of 5
    // words has 2. Reading refused lengths under 3, so the difference cannot wrap.
    player.Record(function, wmf::Params{data + at + 6, size / 2 - 3});
    at += size;
  }
  player.End();
}

WmfRead WmfReader::Read(std::string bytes) {
  WmfRead result;
  WmfPicture pic;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t at = 0;
  if (size >= 4 && wmf::GetLong(data) == wmf::PlaceableKey) {
    if (size < wmf::PlaceableSize) return {std::nullopt, "見出しが途中で切れています", size};
    pic.placeable_ = true;
    pic.frame_ = WmfBox{S16(data + 6), S16(data + 8), S16(data + 10), S16(data + 12)};
    at = wmf::PlaceableSize;
  }
  if (size < at + wmf::HeaderSize) return {std::nullopt, "メタファイルの見出しがありません", at};
  const std::uint16_t type = wmf::GetWord(data + at);
  if ((type != 1 && type != 2) || wmf::GetWord(data + at + 2) != wmf::HeaderSize / 2)
    return {std::nullopt, "メタファイルの見出しがありません", at};
  at += wmf::HeaderSize;
  pic.first_ = at;
  bool windowOrg = false, windowExt = false;
  WmfBox window;
  while (at + 6 <= size) {
    // Held in 64 bits so that doubling the largest 32-bit count does not overflow before it is
    // compared.
    const std::uint64_t words = wmf::GetLong(data + at);
    // A length of 0 would keep both walks on the same record for ever.
    if (words < 3) return {std::nullopt, "記録の長さが正しくありません", at};
    if (words * 2 > size - at) return {std::nullopt, "記録がファイルの終わりを越えています", at};
    const std::uint16_t function = wmf::GetWord(data + at + 4);
    if (function == wmf::Eof) break;
    // Without a placeable header the first window the picture sets is its frame.
    if (words >= 5 && function == wmf::SetWindowOrg && !windowOrg) {
      windowOrg = true;
      window.top = S16(data + at + 6);
      window.left = S16(data + at + 8);
    }
    // The record holds the height before the width. Until the frame is built below, right and
    // bottom hold this extent, not a corner.
    if (words >= 5 && function == wmf::SetWindowExt && !windowExt && S16(data + at + 6) && S16(data + at + 8)) {
      windowExt = true;
      window.bottom = S16(data + at + 6);
      window.right = S16(data + at + 8);
    }
    at += static_cast<std::size_t>(words * 2);
  }
  // data points into bytes, so nothing may be read through it after this move. The measuring play
  // below needs bytes_ and first_ already set.
  pic.bytes_ = std::move(bytes);
  if (pic.placeable_) {
    // The bounds are signed: a box reaching left of or above 0 (as clip art often does) is
    // moved to 0, so the whole picture shows; a box right of and below 0 keeps its margin.
    const WmfBox& f = pic.frame_;
    // A box from -100 to 300 gives x0 = -100, pixels 0 to 400 and width 400; one from 50 to 350
    // gives x0 = 0, pixels 50 to 350 and width 350.
    const std::int32_t x0 = std::min({f.left, f.right, 0}), y0 = std::min({f.top, f.bottom, 0});
    pic.pixels_ = WmfBox{f.left - x0, f.top - y0, f.right - x0, f.bottom - y0};
    pic.width_ = Size16(std::max(f.left, f.right) - x0);
    pic.height_ = Size16(std::max(f.top, f.bottom) - y0);
  } else if (windowExt) {
    pic.frame_ = WmfBox{window.left, window.top, window.left + window.right, window.top + window.bottom};
    pic.width_ = Size16(std::abs(window.right));
    pic.height_ = Size16(std::abs(window.bottom));
    pic.pixels_ = WmfBox{0, 0, pic.width_, pic.height_};
  } else {
    // No size stated: the drawing in its own units, as far as it reaches.
    pic.frame_ = pic.pixels_ = WmfBox{0, 0, 1, 1};
    // With frame, pixels and target box all the same unit square, coordinates reach the bounds
    // device unscaled. A farthest point at 299 then needs a width of 300.
    pic.width_ = pic.height_ = 1;
    BoundsDevice bounds;
    pic.Play(bounds);
    pic.width_ = Size16(bounds.right + 1);
    pic.height_ = Size16(bounds.bottom + 1);
    pic.frame_ = pic.pixels_ = WmfBox{0, 0, pic.width_, pic.height_};
  }
  result.picture = std::move(pic);
  return result;
}

WmfRead ReadWmf(std::string bytes) { return WmfReader::Read(std::move(bytes)); }

}  // namespace platform
