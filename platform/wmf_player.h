#pragma once
// Windows Metafiles played onto a Device: the files this program writes and the common drawing
// records of other programs, with or without a placeable header. Reading checks that every
// record lies inside the bytes; playing skips records it does not know and any record whose
// parameters do not fit it, so a damaged picture is drawn partly but never read outside.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/device.h"

namespace platform {

struct WmfBox {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class WmfPicture {
 public:
  // The size the picture takes under a map: the placeable header's right and bottom (counted
  // from its left and top where those are negative, the signed values they are); for a file
  // without that header the window extent it sets, else the reach of its drawing.
  std::uint16_t Width() const { return width_; }
  std::uint16_t Height() const { return height_; }
  bool Placeable() const { return placeable_; }

  // Draws the picture with its Width x Height units fitted into the box; afterwards the
  // device's state is that of a fresh device context again.
  void Play(Device& dev, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) const;
  void Play(Device& dev) const { Play(dev, 0, 0, width_, height_); }

 private:
  friend struct WmfReader;
  std::string bytes_;
  std::size_t first_ = 0;  // offset of the first record after the header
  bool placeable_ = false;
  WmfBox frame_;   // logical units that the pixel box `pixels_` shows
  WmfBox pixels_;  // within 0..Width x 0..Height
  std::uint16_t width_ = 0, height_ = 0;
};

struct WmfRead {
  std::optional<WmfPicture> picture;
  std::string error;  // why the bytes are no metafile (UTF-8)
  std::size_t position = 0;
};

WmfRead ReadWmf(std::string bytes);

}  // namespace platform
