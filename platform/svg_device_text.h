#pragma once
// Texts of the SVG device are measured with the font the painter device builds for the same
// description, on an image as a PNG is drawn, so an SVG lays out its legend columns and text
// cells as the picture files do. The font is named with a list that other machines resolve:
// the configured face, the face installed in its stead, then a generic family.
#include <QFont>
#include <QFontMetrics>
#include <string>

#include "platform/device.h"

namespace platform {

class SvgTextMetrics {
 public:
  explicit SvgTextMetrics(const FontSpec& spec);

  TextSize Extent(const std::string& sjis) const;
  int Ascent() const { return metrics_.ascent(); }
  int PixelSize() const { return font_.pixelSize(); }
  // The CSS font-family value (UTF-8, not yet escaped for XML).
  const std::string& Families() const { return families_; }

 private:
  QFont font_;
  QFontMetrics metrics_;
  std::string families_;
};

// "'configured', 'substitute', generic" for a toolkit font.
std::string FontFamilyList(const QFont& font);

}  // namespace platform
