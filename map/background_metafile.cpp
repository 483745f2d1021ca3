#include "map/background_metafile.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/file_io.h"
#include "platform/painter_device.h"
#include "platform/paths.h"

namespace map {

bool DrawsSomethingVisible(const platform::WmfPicture& picture) {
  if (picture.Width() == 0 || picture.Height() == 0) return false;
  // Fitted into a small image: every drawing call still colours a pixel or more there.
  constexpr int Side = 256;
  const double fit = std::min(1.0, double(Side) / std::max(picture.Width(), picture.Height()));
  const int w = std::max(1, int(std::ceil(picture.Width() * fit))), h = std::max(1, int(std::ceil(picture.Height() * fit)));
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    platform::PainterDevice dev(painter);
    picture.Play(dev, 0, 0, w, h);
  }
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (qAlpha(line[x]) != 0) return true;
  }
  return false;
}

bool LoadMetafileBytes(core::Workspace& ws, DrawingResources& res, std::string bytes, bool* nothingVisible) {
  platform::WmfRead read = platform::ReadWmf(std::move(bytes));
  if (!read.picture) return false;
  if (nothingVisible && !DrawsSomethingVisible(*read.picture)) {
    *nothingVisible = true;
    return false;
  }
  ws.BackgroundWidth = read.picture->Width();
  ws.BackgroundHeight = read.picture->Height();
  res.Background = std::make_unique<MetafilePicture>(std::move(*read.picture));
  ws.BackgroundLoaded = true;
  return true;
}

bool ReadMetafile(core::Workspace& ws, DrawingResources& res, const std::string& named, bool* nothingVisible) {
  // Names from DOS come in upper case: a file of the name in another case is the one meant.
  const std::string path = platform::ExistingPath(named);
  // A picture this large is no picture to draw under a map; it is refused before it is read.
  constexpr std::uintmax_t MaxBytes = std::uintmax_t(256) << 20;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > MaxBytes) return false;
  std::optional<std::string> bytes = platform::ReadFileBytes(path);
  return bytes && LoadMetafileBytes(ws, res, std::move(*bytes), nothingVisible);
}

}  // namespace map
