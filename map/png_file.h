#pragma once
// PNG pictures of the map, lossless and quick to write: a picture of at most 256 colours (as
// maps mostly are) goes out as a palette image, one byte a pixel instead of three, and the
// compression level trades a few per cent of size for a third of the time.
#include <QIODevice>
#include <QImage>

namespace map {

// Writes `image` (any opaque format) as PNG; false when it cannot be written. Read back, the
// file gives the image's pixels exactly.
bool WritePng(const QImage& image, QIODevice* out);

// The image as an 8-bit palette image with the same pixels, or a null image when it has more
// than 256 colours.
QImage PaletteImage(const QImage& image);

}  // namespace map
