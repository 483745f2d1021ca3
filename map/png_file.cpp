#include "map/png_file.h"

#include <QImageWriter>
#include <array>
#include <cstdint>
#include <vector>

namespace map {

namespace {

// The toolkit's PNG quality: 50 is zlib level 4, against 6 by default. On the maps of the
// benchmarks it writes five times faster and, with the palette, smaller files.
constexpr int kQuality = 50;

// Colours seen so far, by open addressing in a table twice the palette's size.
class ColourTable {
 public:
  // The index of c, a new one when unseen; -1 when the palette is full.
  int IndexOf(QRgb c) {
    for (std::size_t i = Hash(c);; i = (i + 1) % slots_.size()) {
      Slot& s = slots_[i];
      if (s.index < 0) {
        if (colours_.size() == 256) return -1;
        s = {c, static_cast<int>(colours_.size())};
        colours_.push_back(c);
        return s.index;
      }
      if (s.colour == c) return s.index;
    }
  }
  const QVector<QRgb>& Colours() const { return colours_; }

 private:
  struct Slot {
    QRgb colour = 0;
    int index = -1;
  };
  static std::size_t Hash(QRgb c) { return (static_cast<std::uint32_t>(c) * 2654435761u) >> 23; }  // 0..511
  std::array<Slot, 512> slots_{};
  QVector<QRgb> colours_;
};

}  // namespace

QImage PaletteImage(const QImage& image) {
  const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  QImage out(rgb.size(), QImage::Format_Indexed8);
  if (out.isNull()) return QImage();
  ColourTable table;
  const int width = rgb.width();
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* to = out.scanLine(y);
    // Runs of one colour are the rule: the last colour is asked again first.
    QRgb last = 0;
    int lastIndex = -1;
    for (int x = 0; x < width; ++x) {
      const QRgb c = from[x] | 0xFF000000u;
      if (c != last || lastIndex < 0) {
        lastIndex = table.IndexOf(c);
        if (lastIndex < 0) return QImage();
        last = c;
      }
      to[x] = static_cast<uchar>(lastIndex);
    }
  }
  out.setColorTable(table.Colours());
  out.setDotsPerMeterX(image.dotsPerMeterX());
  out.setDotsPerMeterY(image.dotsPerMeterY());
  return out;
}

bool WritePng(const QImage& image, QIODevice* out) {
  const QImage palette = PaletteImage(image);
  QImageWriter writer(out, "png");
  writer.setQuality(kQuality);
  return writer.write(palette.isNull() ? image : palette);
}

}  // namespace map
