/*
 * Draws the map in the forms a paste may ask for and packs them into QMimeData objects that the
 * caller owns. The metafile copy runs the same drawing with the same flags for each of its forms,
 * and takes its PNG from MapBitmap, which also makes the image for the bitmap copy. Sizes are
 * checked before any drawing, and a picture that cannot be made comes back as a null pointer or a
 * null image, which callers must test.
 */
#include "map/map_clipboard.h"

#include <QBuffer>
#include <QPainter>

#include "map/map_transform.h"
#include "map/metafile_export.h"
#include "map/png_file.h"
#include "map/render_pass.h"
#include "map/render_pipeline.h"
#include "platform/painter_device.h"
#include "platform/qt_text.h"
#include "platform/serial_fills.h"
#include "platform/svg_device.h"

namespace map {
namespace {

// The limit on the sides alone would allow nearly 2^30 pixels. At the 4 bytes a pixel of
// Format_RGB32, 2^28 pixels make 1 GiB; 16384 by 16384 just passes.
constexpr std::int64_t MaxPixels = std::int64_t(1) << 28;

bool Drawable(Extent e) {
  return e.width > 0 && e.height > 0 && e.width <= 32767 && e.height <= 32767 &&
         std::int64_t(e.width) * e.height <= MaxPixels;
}

// The map drawn onto an image of the extent already filled.
void DrawOnto(QImage& image, const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags) {
  platform::DrawWithSerialFills([&] {
    // The painter lives only inside this lambda, so painting on the image has ended before anyone
    // encodes or copies it. The device refers to the painter and is declared after it, hence
    // destroyed first.
    QPainter painter(&image);
    platform::PainterDevice dev(painter);
    DrawMapToDC(ws, res, dev, 1.0, flags, 0, 0);
  });
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  // The buffer writes straight into bytes, which therefore has to outlive it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  WritePng(image, &buffer);
  return bytes;
}

}  // namespace

std::unique_ptr<QMimeData> MetafileMime(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags) {
  const Extent extent = MapExtent(ws);
  if (!Drawable(extent)) return nullptr;
  auto mime = std::make_unique<QMimeData>();
  // All three flavours carry the metafile's physical size: one map pixel is 0.1 mm.
  const std::string wmf = ClipboardMetafileBytes(ws, res, flags);
  mime->setData(WmfMimeType, QByteArray(wmf.data(), static_cast<qsizetype>(wmf.size())));

  platform::SvgDevice svg;
  DrawMapToDC(ws, res, svg, 1.0, flags, 0, 0);
  const std::string doc = svg.Finish(extent.width, extent.height, false, ClipboardMillimetresPerPixel);
  mime->setData("image/svg+xml", QByteArray(doc.data(), static_cast<qsizetype>(doc.size())));

  // The bitmap copy's picture: a program that pastes the PNG sees what the window shows.
  QImage image = MapBitmap(ws, res, flags);
  // An image may fail to be allocated even at a permitted size. The whole copy is then given up,
  // rather than offered without its PNG.
  if (image.isNull()) return nullptr;
  // Set here and not in MapBitmap, so the bitmap copy keeps the image's default resolution. It
  // must precede the encoding: 10000 dots per metre is 0.1 mm a pixel.
  image.setDotsPerMeterX(ClipboardDotsPerMetre);
  image.setDotsPerMeterY(ClipboardDotsPerMetre);
  mime->setData("image/png", Png(image));
  return mime;
}

QImage MapBitmap(const core::Workspace& ws, const DrawingResources& res, std::uint8_t flags) {
  const Extent extent = MapExtent(ws);
  if (!Drawable(extent)) return QImage();
  QImage image(extent.width, extent.height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  const platform::Rgb fill = (flags & Monochrome) ? 0xFFFFFF : ws.WindowColour;
  image.fill(QColor::fromRgb(static_cast<QRgb>(fill & 0xFFFFFF)));
  DrawOnto(image, ws, res, flags);
  return image;
}

std::unique_ptr<QMimeData> BitmapMime(const QImage& image) {
  auto mime = std::make_unique<QMimeData>();
  // Qt offers the image itself in the formats of the platform; the next line adds PNG bytes
  // encoded by our own writer.
  mime->setImageData(image);
  mime->setData("image/png", Png(image));
  return mime;
}

std::unique_ptr<QMimeData> TextMime(const std::string& sjis) {
  auto mime = std::make_unique<QMimeData>();
  mime->setText(platform::ToUnicode(sjis));
  return mime;
}

}  // namespace map
